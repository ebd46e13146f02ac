// The About window, opened from the File menu of a running reader window.
#include "app/module1.h"
#include "app/splash_window.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "reader/reader_window.h"
#include "shared/web_site.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int kFile = 0;
constexpr int kAboutRow = 5;

Form4* openAbout(ReaderFixture& reader) {
    reader.chooseMenuRow(kFile, kAboutRow);
    if (!Module1::splashLoaded()) return nullptr;
    Form4* about = Module1::splashWindow();
    if (!QTest::qWaitForWindowExposed(about)) return nullptr;
    return about;
}
// A mouse move sent to the window that holds the control. (Moving the cursor alone would reach the first
// window under it that the offscreen platform finds, which may be the reader window beneath.)
void moveOnto(QWidget* control, QPoint at) {
    QTest::mouseMove(control->window()->windowHandle(), control->mapTo(control->window(), at));
}
} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheSplashContentOverADisabledReader();
    void theLinkIsBoldOnlyUnderTheMouseAndOpensTheSite();
    void theReaderTakesInputAgainHoweverAboutGoesAway();
    void theDisabledReaderPassesItsActivationToAboutAndCannotBeClosed();
    void aboutRestoredFromMinimisedDisablesTheReaderAgain();
};

void AboutWindowTest::showsTheSplashContentOverADisabledReader() {
    ReaderFixture reader;
    const auto* linesBefore = messageStore().displayLines.constData();
    const int countBefore = messageStore().count;
    QVERIFY(!Module1::splashLoaded());

    QList<QImage> backgrounds;
    for (int opening = 0; opening < 2; ++opening) {
        Form4* about = openAbout(reader);
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("Messages de Kestrava"));
        QCOMPARE(about->Label10->text(), QStringLiteral("Notre Dame Messages - Kestrava"));
        QCOMPARE(about->Label2->text(), QStringLiteral("Dédié pour"));
        QCOMPARE(about->Label6->text(), QStringLiteral("Le Coeur Sacré de Jésus"));
        QCOMPARE(about->Label8->text(), QStringLiteral("Le Coeur Immaculé de Marie"));
        QCOMPARE(about->Label7->text(), QStringLiteral("Le Second Avènement de Jésus Christ"));
        QVERIFY(about->Label1->text().startsWith(QStringLiteral("V 2022.1")));
        QCOMPARE(about->Label9->text(), website::hostName());
        backgrounds << about->Surface->image();

        // The reader takes no input while About is open; About stays above it.
        QVERIFY(!reader.form()->isEnabled());
        QVERIFY(about->isEnabled());
        QCOMPARE(about->windowHandle()->transientParent(), reader.form()->windowHandle());

        // The store is not built again: the timer is off, and after more than two of its intervals the
        // store is the one built at start and no second reader window was made.
        QVERIFY(Module1::splashDone);
        QVERIFY(!about->Timer1->isActive());
        QTest::qWait(1200);
        QCOMPARE(messageStore().displayLines.constData(), linesBefore);
        QCOMPARE(messageStore().count, countBefore);
        int readers = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form1*>(w)) ++readers;
        QCOMPARE(readers, 1);

        about->close();
        QVERIFY(reader.form()->isEnabled());
        QTRY_VERIFY(!Module1::splashLoaded()); // unloaded: the next About loads it afresh
    }
    QCOMPARE(backgrounds[0], backgrounds[1]);
}

void AboutWindowTest::theLinkIsBoldOnlyUnderTheMouseAndOpensTheSite() {
    ReaderFixture reader;
    QStringList opened;
    shell::setOpener([&opened](const QString& target) {
        opened << target;
        return true;
    });
    Form4* about = openAbout(reader);
    QVERIFY(about);
    QVERIFY(!about->Label9->font().bold());
    struct Move {
        QWidget* onto;
        bool bold;
    };
    const Move moves[] = {
        {about->Label9, true},  {about->Surface, false}, {about->Label9, true},
        {about->Label1, false}, {about->Label9, true},   {about->Picture2, false},
    };
    for (const Move& m : moves) {
        moveOnto(m.onto, m.onto == about->Surface ? QPoint(10, 10) : m.onto->rect().center());
        QTRY_COMPARE(about->Label9->font().bold(), m.bold);
    }
    QCOMPARE(about->Label9->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(about->Label9, Qt::LeftButton);
    QCOMPARE(opened, QStringList{website::home()});
    QVERIFY(about->isVisible());
    about->close();
    shell::setOpener({});
}

void AboutWindowTest::theReaderTakesInputAgainHoweverAboutGoesAway() {
    ReaderFixture reader;
    struct Way {
        const char* name;
        void (*goAway)(Form4*);
    };
    const Way ways[] = {
        {"close box or window manager", [](Form4* w) { w->close(); }},
        {"Esc", [](Form4* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"hidden", [](Form4* w) { w->hide(); }},
        {"destroyed", [](Form4* w) { delete w; }},
    };
    for (const Way& way : ways) {
        Form4* about = openAbout(reader);
        QVERIFY2(about, way.name);
        QVERIFY2(!reader.form()->isEnabled(), way.name);
        way.goAway(about);
        QVERIFY2(reader.form()->isEnabled(), way.name);
        QTRY_VERIFY2(!Module1::splashLoaded() || !Module1::splashWindow()->isVisible(), way.name);
        if (Module1::splashLoaded()) delete Module1::splashWindow();
    }
}

void AboutWindowTest::theDisabledReaderPassesItsActivationToAboutAndCannotBeClosed() {
    ReaderFixture reader;
    Form4* about = openAbout(reader);
    QVERIFY(about);
    QWindow* readerWindow = reader.form()->windowHandle();

    // A click on the reader activates it; the activation goes on to About, which takes the keys.
    readerWindow->requestActivate();
    QTest::qWait(200); // the platform's activation of the reader is delivered meanwhile
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(QGuiApplication::focusWindow(), about->windowHandle());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
    QTRY_VERIFY(!Module1::splashLoaded());
    QVERIFY(reader.form()->isEnabled());

    // The disabled reader refuses to close while About is open.
    about = openAbout(reader);
    QVERIFY(about);
    readerWindow->close();
    QVERIFY(reader.form()->isVisible());
    QVERIFY(about->isVisible());
    about->close();
    QTRY_VERIFY(!Module1::splashLoaded());
    // Once About has gone, the reader closes as before.
    readerWindow->close();
    QVERIFY(!reader.form()->isVisible());
}

// The window manager minimises About and restores it: while it shows again, the reader takes no input
// (hovering the File title opens no menu), and closing it gives the reader back. The About command with
// About minimised brings it back over a disabled reader.
void AboutWindowTest::aboutRestoredFromMinimisedDisablesTheReaderAgain() {
    ReaderFixture reader;
    Form1* f = reader.form();
    Form4* about = openAbout(reader);
    QVERIFY(about);
    QVERIFY(!f->isEnabled());

    about->windowHandle()->showMinimized();
    QTRY_VERIFY(about->isMinimized());
    QTRY_VERIFY(f->isEnabled()); // About is out of sight: the reader is usable meanwhile
    about->windowHandle()->showNormal();
    QTRY_VERIFY(!about->isMinimized());
    QVERIFY(about->isVisible());
    QTRY_VERIFY(!f->isEnabled());
    QTest::mouseMove(f->windowHandle(), menudriver::title(f, kFile)->mapTo(f, QPoint(3, 3)));
    QTest::qWait(100);
    QVERIFY(!menudriver::menuShown(f));

    // Minimised again, then the About command from the File menu.
    about->windowHandle()->showMinimized();
    QTRY_VERIFY(f->isEnabled());
    QCOMPARE(openAbout(reader), about);
    QTRY_VERIFY(!about->isMinimized());
    QVERIFY(!f->isEnabled());

    about->close();
    QVERIFY(f->isEnabled());
    QTRY_VERIFY(!Module1::splashLoaded());
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
