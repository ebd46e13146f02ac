// The drawing surface and the dialog seam, as every window relies on them.
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "windows/test_support.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QTest>

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void twipsAreFifteenToAPixelAtNinetySixDpi();
    void printMovesTheCurrentPoint();
    void linesAndBoxesLeaveTheCurrentPointAtTheirEnd();
    void clsKeepsTheBackgroundPicture();
    void transparentPartsShowEachNewBackColour();
    void paintPictureMirrorsOnANegativeWidth();
    void maskPenIsABitwiseAnd();
    void aSurfaceKeepingItsCallsShowsWhatAnImageWould();
    void savePictureWritesABmp();
    void dialogsGoThroughTheSeam();
    void anUnscriptedBoxFailsTheTest();
    void respondersNest();
};

namespace {
struct Surface {
    Surface() {
        box.resize(200, 100);
        box.setBackColor(QColor(0xED, 0xED, 0xFF));
        box.Cls();
    }
    PictureBox box;
};
} // namespace

void PictureBoxTest::twipsAreFifteenToAPixelAtNinetySixDpi() {
    QCOMPARE(twips::perPixelX(), 15.0);
    QCOMPARE(twips::toPixelsX(280), 19);
    QCOMPARE(twips::fromPixelsY(4), 60.0);
    QWidget w;
    twips::setGeometry(&w, 280, 70, 192, 204);
    QCOMPARE(twips::top(&w), 70.0); // read back as set, not as the pixel it landed on
    QCOMPARE(w.geometry(), QRect(19, 5, 13, 14));
}

void PictureBoxTest::printMovesTheCurrentPoint() {
    Surface s;
    s.box.setFontName(QStringLiteral("Times New Roman"));
    s.box.setFontSize(12);
    const double line = twips::fromPixelsY(QFontMetrics(s.box.drawFont()).height());
    s.box.currentX = 100;
    s.box.Print(QStringLiteral("Kestrava"));
    QCOMPARE(s.box.currentX, 0.0);
    QCOMPARE(s.box.currentY, line);
    s.box.Print(QString()); // an empty text still moves down a line
    QCOMPARE(s.box.currentY, 2 * line);
    s.box.Print(QStringLiteral("a\r\nb"));
    QCOMPARE(s.box.currentY, 4 * line);
    s.box.currentX = 50;
    s.box.PrintStay(QStringLiteral("abc"));
    QCOMPARE(s.box.currentY, 4 * line);
    QCOMPARE(s.box.currentX, 50 + s.box.TextWidth(QStringLiteral("abc")));
}

void PictureBoxTest::linesAndBoxesLeaveTheCurrentPointAtTheirEnd() {
    Surface s;
    s.box.Line(150, 300, 1500, 300, Qt::red);
    QCOMPARE(s.box.currentX, 1500.0);
    QCOMPARE(s.box.currentY, 300.0);
    QCOMPARE(s.box.Point(600, 300), QColor(Qt::red));
    s.box.Line(300, 600, 900, 1200, Qt::blue, PictureBox::LineKind::Box);
    QCOMPARE(s.box.Point(300, 900), QColor(Qt::blue));         // the box's edge
    QCOMPARE(s.box.Point(600, 900), QColor(0xED, 0xED, 0xFF)); // its inside stays
    QCOMPARE(s.box.currentY, 1200.0);
}

void PictureBoxTest::clsKeepsTheBackgroundPicture() {
    Surface s;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    s.box.setPicture(picture);
    s.box.Line(0, 150, 3000, 150, Qt::red);
    s.box.Cls();
    QCOMPARE(s.box.Point(600, 150), QColor(10, 20, 30));
    QCOMPARE(s.box.currentX, 0.0);
    s.box.clearPicture();
    s.box.Cls();
    QCOMPARE(s.box.Point(600, 150), QColor(0xED, 0xED, 0xFF));
}

// A picture with transparent parts, over a surface of its size: every change of back colour shows
// through, while a copy of the picture taken before keeps the colour it was taken with.
void PictureBoxTest::transparentPartsShowEachNewBackColour() {
    QImage half(40, 20, QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            half.setPixelColor(x, y, Qt::red);
    PictureBox box;
    box.resize(40, 20);
    box.setPicture(half);
    const QColor first(0x10, 0x20, 0x30), second(0xA0, 0xB0, 0xC0);
    box.setBackColor(first);
    const QImage taken = box.picture();
    for (const QColor& back : {second, first, second}) {
        box.setBackColor(back);
        QCOMPARE(box.image().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(box.image().pixelColor(30, 5), back);
        QCOMPARE(box.picture().pixelColor(30, 15), back);
    }
    QCOMPARE(taken.pixelColor(30, 5), first);
}

void PictureBoxTest::paintPictureMirrorsOnANegativeWidth() {
    Surface s;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Qt::green);
    s.box.PaintPicture(picture, 0, 0);
    QCOMPARE(s.box.Point(0, 0), QColor(Qt::red));
    s.box.PaintPicture(picture, 300, 150, -30, 15); // drawn leftwards from x = 300, mirrored
    QCOMPARE(s.box.Point(270, 150), QColor(Qt::green));
    QCOMPARE(s.box.Point(285, 150), QColor(Qt::red));
}

void PictureBoxTest::maskPenIsABitwiseAnd() {
    Surface s;
    s.box.MaskRect(0, 0, 300, 300, QColor(210, 223, 242));
    QCOMPARE(s.box.Point(150, 150), QColor(0xED & 210, 0xED & 223, 0xFF & 242));
}

// The same drawing on a surface that keeps a persistent image and on one that keeps its drawing calls:
// the pixels read back, the pixels on the screen and a part under a highlight agree, through a
// background picture made of the drawing, a Cls that keeps it and a resize.
void PictureBoxTest::aSurfaceKeepingItsCallsShowsWhatAnImageWould() {
    Surface image;
    Surface calls;
    calls.box.setKeepsDrawingCalls(true);
    QImage emblem(20, 12, QImage::Format_ARGB32);
    emblem.fill(QColor(0, 90, 200, 120)); // half transparent: blends with what lies beneath
    auto drawAll = [&emblem](PictureBox& b) {
        b.setFontName(QStringLiteral("Times New Roman"));
        b.setFontSize(12);
        b.PaintPicture(emblem, 900, 300);
        b.setDrawWidth(2);
        b.keepDrawingAsPicture(); // the emblem becomes the background
        b.GradientLines(false, 0, 250, 0, 1500, [](int k) { return QColor(k % 256, 100, 200); });
        b.GradientLines(true, 1500, 1000, 0, 3000, [](int k) { return QColor(200, k % 256, 50); });
        b.setForeColor(QColor(0, 0, 0x40));
        b.currentX = 100;
        b.Print(QStringLiteral("Mes chers enfants ! \u00e9t\u00e9"));
        b.Line(100, 500, 2500, 500, QColor(0xC7, 0xC4, 0xEE));
        b.Line(300, 600, 900, 1200, Qt::blue, PictureBox::LineKind::Box);
        b.PaintPicture(emblem, 2000, 600, -300, 300);
        b.MaskRect(600, 0, 900, 900, QColor(210, 223, 242));
    };
    auto compare = [&](const char* when) {
        QCOMPARE(calls.box.image(), image.box.image());
        QCOMPARE(calls.box.grab().toImage(), image.box.grab().toImage());
        QVERIFY2(calls.box.hasPicture() && image.box.hasPicture(), when);
        QCOMPARE(calls.box.Point(915, 315), image.box.Point(915, 315));
    };
    drawAll(image.box);
    drawAll(calls.box);
    compare("drawn");
    // The drawing shows: not the back colour where the text and the emblem are.
    QVERIFY(image.box.Point(915, 315) != QColor(0xED, 0xED, 0xFF));
    image.box.Cls();
    calls.box.Cls();
    compare("cleared: the background picture stays");
    QVERIFY(calls.box.Point(915, 315) != QColor(0xED, 0xED, 0xFF));
    image.box.clearPicture();
    calls.box.clearPicture();
    image.box.Cls();
    calls.box.Cls();
    QCOMPARE(calls.box.image(), image.box.image());
    QCOMPARE(calls.box.Point(915, 315), QColor(0xED, 0xED, 0xFF));
}

void PictureBoxTest::savePictureWritesABmp() {
    Surface s;
    s.box.Line(0, 0, 3000, 0, Qt::red);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.bmp"));
    QVERIFY(s.box.SavePicture(path));
    QVERIFY(s.box.SavePicture(path)); // replacing an existing file
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage back = reader.read();
    QCOMPARE(back.size(), QSize(200, 100));
    QCOMPARE(back.pixelColor(5, 0), QColor(Qt::red));
    QString error;
    QVERIFY(!s.box.SavePicture(dir.filePath(QStringLiteral("missing/page.bmp")), &error));
    QVERIFY(!error.isEmpty());
}

void PictureBoxTest::dialogsGoThroughTheSeam() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("Mon signet"));
    QCOMPARE(dialogs::messageBox(QStringLiteral("Sure?"), dialogs::Buttons::YesNo, dialogs::Icon::Question),
             dialogs::Answer::Yes);
    QCOMPARE(dialogs::inputBox(QStringLiteral("Name"), QString(), QStringLiteral("x")),
             QStringLiteral("Mon signet"));
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].title, dialogs::applicationTitle()); // no title of its own
    QCOMPARE(boxes.messages[0].buttons, dialogs::Buttons::YesNo);
    QCOMPARE(boxes.prompts[0].defaultText, QStringLiteral("x"));
    QCOMPARE(boxes.unexpected, 0);
}

// No test may wait for a click that never comes: a box nobody scripted fails the test at once.
void PictureBoxTest::anUnscriptedBoxFailsTheTest() {
    QEXPECT_FAIL("", "the default responder fails on a box nobody scripted", Abort);
    dialogs::messageBox(QStringLiteral("Nobody expects this box"));
}

void PictureBoxTest::respondersNest() {
    ScriptedDialogs outer;
    outer.expectMessage(dialogs::Answer::Ok);
    {
        ScriptedDialogs inner;
        inner.expectMessage(dialogs::Answer::No);
        QCOMPARE(dialogs::messageBox(QStringLiteral("inner")), dialogs::Answer::No);
    }
    QCOMPARE(dialogs::messageBox(QStringLiteral("outer")), dialogs::Answer::Ok);
    QCOMPARE(outer.messages.size(), 1);
    QCOMPARE(outer.messages[0].text, QStringLiteral("outer"));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
