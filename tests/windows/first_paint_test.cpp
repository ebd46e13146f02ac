// The first-paint mark of the start-up measures: the marked widget still paints, also the viewport of a
// scroll area (the reference window of the measures is a text browser), and the mark is printed after
// its picture has been drawn.
#include "platform/first_paint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

class FirstPaintTest : public QObject {
    Q_OBJECT
private slots:
    void aMarkedTextBrowserDrawsItsText();
};

namespace {
// Pixels of the window's picture on the screen (the platform's copy, not a new rendering) dark enough
// to be text.
int darkPixels(QWidget* w) {
    const QImage shown = w->screen()->grabWindow(w->winId()).toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 96) ++dark;
    return dark;
}
} // namespace

void FirstPaintTest::aMarkedTextBrowserDrawsItsText() {
    qputenv("KESTRAVA_MARK_FIRST_PAINT", "1");
    QTextBrowser browser;
    browser.setPlainText(
        QStringLiteral("Chers enfants, aujourd'hui je vous appelle à la paix.\n").repeated(30));
    browser.resize(500, 300);
    firstpaint::markOnce(browser.viewport(), "test");
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // The mark has been taken once the marker is gone.
    QTRY_VERIFY(browser.viewport()->findChildren<QObject*>(Qt::FindDirectChildrenOnly).isEmpty());
    QCoreApplication::processEvents();
    QVERIFY2(darkPixels(&browser) > 2000, "the text browser's first picture shows no text");
    qunsetenv("KESTRAVA_MARK_FIRST_PAINT");
}

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
