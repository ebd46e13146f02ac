// The page by keyboard and wheel, the text sizes by Ctrl+wheel and the zoom keys, and what a screen
// reader sees of the page and the drawn menu bar.
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

namespace {

void wheel(QWidget* target, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// Clicks the page (which gives it the keyboard), then presses a key there.
void key(Form1* f, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(control<PictureBox>(f, "PictureMessages"), static_cast<Qt::Key>(k), modifiers);
}

QString iniText(const ReaderFixture& reader) {
    QFile f(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

class PageKeysTest : public QObject {
    Q_OBJECT
private slots:
    void clickingThePageGivesItTheKeyboard();
    void keysMoveThePage();
    void theWheelScrollsByTheDesktopsStep();
    void ctrlWheelAndZoomKeysStepThroughTheSizes();
    void ctrlCCopiesAndCtrlFGoesToTheSearchBox();
    void aScreenReaderReadsThePageAndTheMenus();
    void resizingClosesTheMenus();
    void thePanelsLieOverThePage();
};

void PageKeysTest::clickingThePageGivesItTheKeyboard() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->activateWindow();
    QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, {}, QPoint(200, 40));
    QTRY_VERIFY(control<PictureBox>(f, "PictureMessages")->hasFocus());
}

void PageKeysTest::keysMoveThePage() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const int perPage = f->pageState().linesPerPage;
    QVERIFY(perPage > 5);
    key(f, Qt::Key_Down);
    key(f, Qt::Key_Down);
    QCOMPARE(f->pageState().topLine, 3);
    key(f, Qt::Key_Up);
    QCOMPARE(f->pageState().topLine, 2);
    // A page step keeps the last line of one page as the first of the next, as the track does.
    key(f, Qt::Key_PageDown);
    QCOMPARE(f->pageState().topLine, 2 + perPage);
    key(f, Qt::Key_PageUp);
    QCOMPARE(f->pageState().topLine, 2);
    key(f, Qt::Key_PageUp);
    QCOMPARE(f->pageState().topLine, 1);
    key(f, Qt::Key_Up);
    QCOMPARE(f->pageState().topLine, 1);
    key(f, Qt::Key_End);
    QCOMPARE(f->pageState().topLine, messageStore().count);
    QVERIFY(f->pageState().endShown);
    key(f, Qt::Key_PageDown); // the end is on the page: nothing further
    key(f, Qt::Key_Down);
    QCOMPARE(f->pageState().topLine, messageStore().count);
    key(f, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(f->pageState().topLine, 1);
    key(f, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f->pageState().topLine, messageStore().count);
}

void PageKeysTest::theWheelScrollsByTheDesktopsStep() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const int step = QApplication::styleHints()->wheelScrollLines();
    QVERIFY(step > 0);
    wheel(control<PictureBox>(f, "PictureMessages"), -120); // one notch towards the user: down the text
    QCOMPARE(f->pageState().topLine, 1 + step);
    wheel(control<PictureBox>(f, "PictureMessages"), -120);
    wheel(control<PictureBox>(f, "PictureMessages"), 120);
    QCOMPARE(f->pageState().topLine, 1 + step);
    // A high-resolution wheel or a touchpad turns by parts of a notch; they add up.
    for (int i = 0; i < 4; ++i)
        wheel(control<PictureBox>(f, "PictureMessages"), -30);
    QCOMPARE(f->pageState().topLine, 1 + 2 * step);
    wheel(control<PictureBox>(f, "PictureMessages"), 120 * 50);
    QCOMPARE(f->pageState().topLine, 1);
    // Over the scroll bar too.
    wheel(control<PictureBox>(f, "PictureScrollContainer"), -120);
    QCOMPARE(f->pageState().topLine, 1 + step);
}

void PageKeysTest::ctrlWheelAndZoomKeysStepThroughTheSizes() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QCOMPARE(f->pageState().fontSize, 12);
    f->ShowLineAtTop(40);
    // Each size wraps the text anew: the top line is the one that holds where line 40 began.
    const TextPosition place = messageStore().positionOf(40);
    const auto top = [&] { return messageStore().lineAt(place); };
    wheel(control<PictureBox>(f, "PictureMessages"), 120, Qt::ControlModifier);
    QCOMPARE(f->pageState().fontSize, 13);
    QCOMPARE(menudriver::checkedSize(f), 1);
    QCOMPARE(f->pageState().topLine, top());
    QVERIFY(iniText(reader).contains(QStringLiteral("TxtSze=Medium")));
    key(f, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f->pageState().fontSize, 14);
    key(f, Qt::Key_Plus, Qt::ControlModifier); // Large is the largest
    QCOMPARE(f->pageState().fontSize, 14);
    QVERIFY(iniText(reader).contains(QStringLiteral("TxtSze=Large")));
    key(f, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f->pageState().fontSize, 13);
    wheel(control<PictureBox>(f, "PictureMessages"), -120, Qt::ControlModifier);
    wheel(control<PictureBox>(f, "PictureMessages"), -120, Qt::ControlModifier);
    QCOMPARE(f->pageState().fontSize, 12);
    QVERIFY(iniText(reader).contains(QStringLiteral("TxtSze=Small")));
    QCOMPARE(f->pageState().topLine, top());
    // The check mark follows, as when the size is chosen on the panel.
    QWidget* mark = menudriver::named(f, QStringLiteral("Image30"));
    QLabel* small = menudriver::sizeCaption(f, 0);
    QCOMPARE(twips::top(mark), twips::top(small) + twips::height(small) / 2 - twips::height(mark) / 2);
}

void PageKeysTest::ctrlCCopiesAndCtrlFGoesToTheSearchBox() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->show();
    f->activateWindow();
    QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, {},
                      QPoint(200, twips::toPixelsY(f->pageState().lineHeight) / 2));
    clipboard::clear();
    key(f, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard::text(), messageStore().line(1).trimmed());
    key(f, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(control<QLineEdit>(f, "Text1")->hasFocus());
}

void PageKeysTest::aScreenReaderReadsThePageAndTheMenus() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Messages de Kestrava"));

    f->ShowLineAtTop(5);
    QAccessibleInterface* page =
        QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"));
    QVERIFY(page);
    QAccessibleTextInterface* text = page->textInterface();
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    const QStringList rows = all.split(u'\n');
    QCOMPARE(rows.size(), f->pageState().linesPerPage + 1);
    QCOMPARE(rows.first(), messageStore().line(5).trimmed());
    QCOMPARE(rows.last(), messageStore().line(5 + f->pageState().linesPerPage).trimmed());
    QVERIFY(!all.contains(QChar(0)));

    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(menudriver::named(f, QStringLiteral("PictureMenu")));
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->childCount(), 3);
    QAccessibleInterface* file = bar->child(0);
    QCOMPARE(file->role(), QAccessible::MenuItem);
    QCOMPARE(file->text(QAccessible::Name), QStringLiteral("File"));
    QCOMPARE(file->childCount(), 6); // Copy, the two saves, Print…, Notes, About
    QAccessibleInterface* view = bar->child(1);
    QCOMPARE(view->childCount(), 4);
    QAccessibleInterface* hide = view->child(1);
    QCOMPARE(hide->text(QAccessible::Name), QStringLiteral("Hide/Show Picture"));
    QVERIFY(hide->actionInterface());
    QVERIFY(control<PictureBox>(f, "PictureMessages")->hasPicture());
    hide->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!control<PictureBox>(f, "PictureMessages")->hasPicture()); // the row's command ran
    QVERIFY(!menudriver::menuShown(f)); // and the menu closed, as after a click
}

void PageKeysTest::resizingClosesTheMenus() {
    ReaderFixture reader;
    Form1* f = reader.form();
    menudriver::openMenu(f, menudriver::kView);
    QTRY_VERIFY(menudriver::menuShown(f));
    menudriver::hoverRow(f, 0); // the Text Size panel opens beside it
    QVERIFY(menudriver::sizesShown(f));
    f->resize(f->width() + 40, f->height() + 30);
    for (const char* panel : {"Picture4", "Picture6", "Picture5", "Picture7"})
        QVERIFY2(menudriver::named(f, QString::fromLatin1(panel))->isHidden(), panel);
}

// The page runs on under the scroll bar and the right-hand panel: what lies there must be on top.
void PageKeysTest::thePanelsLieOverThePage() {
    ReaderFixture reader;
    Form1* f = reader.form();
    for (QWidget* w :
         std::initializer_list<QWidget*>{control<QLineEdit>(f, "Text1"), control<QPlainTextEdit>(f, "Text2"),
                                         control<QListWidget>(f, "List2"), control<PictureBox>(f, "Picture2"),
                                         control<ImageControl>(f, "PictureScroll", 2)}) {
        const QPoint centre = w->mapTo(f, w->rect().center());
        QWidget* top = f->childAt(centre);
        QVERIFY2(top == w || w->isAncestorOf(top), qPrintable(w->objectName()));
    }
}

QTEST_MAIN(PageKeysTest)
#include "page_keys_test.moc"
