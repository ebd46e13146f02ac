// The bookmarks panel as the user meets it: the controls found by their names, driven by the mouse and
// the keys, and judged by what the list, the page, the message boxes and Bookmarks.dat show.
#include "features/viewer/viewer_window.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/reader_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

constexpr int kView = 1;
constexpr int kSearchLogsRow = 3;

QString pad(const QString& text) {
    return text.left(100).leftJustified(100, u' ');
}

// The first paragraph of message text that is wrapped over at least `lines` display lines, from `from` on.
int wrappedParagraph(int lines, int from = 1) {
    const MessageStore& store = messageStore();
    for (int i = from; i + lines - 1 <= store.count; ++i) {
        if (store.paragraphs[i].isEmpty() || vbmath::isYearLine(store.line(i))) continue;
        bool wrapped = true;
        for (int j = i + 1; j < i + lines && wrapped; ++j)
            wrapped = !store.line(j).isEmpty() && store.paragraphs[j].isEmpty();
        if (wrapped) return i;
    }
    return -1;
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A click where the user sees `target`: it goes to whatever control lies on top at that point.
void clickWhereShown(QWidget* target) {
    QWidget* window = target->window();
    const QPoint inWindow = target->mapTo(window, target->rect().center());
    QWidget* top = window->childAt(inWindow);
    QVERIFY2(top, qPrintable(target->objectName()));
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(window, inWindow));
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class BookmarksPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aBookmarkOnAContinuationLineKeepsItsParagraphAcrossARestart();
    void addingNeedsALineOfText();
    void aKeyMadeAtAnotherWidthOpensTheSameParagraph();
    void renameKeepsTheKeyAndAnEmptyNameCancels();
    void movesReorderAndShowTheMovedBookmark();
    void deleteAndClearThroughThePopup();
    void aRenameInProgressEndsWithItsItem();
    void aFileThatCannotBeReadIsLeftAlone();
    void aRenameEndsByAClickOnRenameByEnterOrByEscape();
    void anOpenedBookmarkEndsTheSearchsHoldOnTheSearchLogsCommand();

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    Form1* f = nullptr;
    // The controls, found by their names in the window that runs now.
    QWidget* page = nullptr;
    QWidget* highlight = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* renameBox = nullptr;
    QPushButton* add = nullptr;
    QPushButton* rename = nullptr;
    QPushButton* remove = nullptr;
    QWidget* up = nullptr;
    QWidget* down = nullptr;

    QString file() const { return reader_->folder().file(QStringLiteral("Bookmarks.dat")); }
    void findControls();
    void restart(const std::function<void()>& whileClosed = {});
    // The page at display line `top`, with nothing marked, as the keys leave it.
    void scrollTo(int top);
    // Clicks row `row` of the page, as the user selects a line.
    void clickRow(int row);
    // Adds a bookmark for the paragraph at display line `line` by selecting its row and clicking Add.
    void addBookmark(int line);
    void clickItem(int row);
    QStringList items() const;
    // The first row the page shows, as a screen reader reads it.
    QString pageFirstRow() const;
    // Chooses an entry of the delete popup with the mouse.
    void chooseFromDeleteMenu(const char* action);
};

void BookmarksPanelTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    findControls();
}

void BookmarksPanelTest::cleanup() {
    QCOMPARE(dialogs_->unexpected, 0);
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs_.reset();
    reader_.reset();
}

void BookmarksPanelTest::findControls() {
    f = reader_->form();
    page = f->findChild<QWidget*>(QStringLiteral("PictureMessages"));
    highlight = f->findChild<QWidget*>(QStringLiteral("Shape1"));
    list = f->findChild<QListWidget*>(QStringLiteral("List2"));
    renameBox = f->findChild<QLineEdit*>(QStringLiteral("Text3"));
    add = f->findChild<QPushButton*>(QStringLiteral("CommandBookmark"));
    rename = f->findChild<QPushButton*>(QStringLiteral("CommandRename"));
    remove = f->findChild<QPushButton*>(QStringLiteral("CommandDelete"));
    up = f->findChild<QWidget*>(QStringLiteral("PictureList2Move1"));
    down = f->findChild<QWidget*>(QStringLiteral("PictureList2Move2"));
    QVERIFY(page && highlight && list && renameBox && add && rename && remove && up && down);
}

void BookmarksPanelTest::restart(const std::function<void()>& whileClosed) {
    reader_->restart(whileClosed);
    findControls();
}

void BookmarksPanelTest::scrollTo(int top) {
    f->ShowLineAtTop(top + 1);
    QTest::keyClick(page, Qt::Key_Up);
    QCOMPARE(f->pageState().topLine, top);
    QVERIFY(highlight->isHidden());
}

void BookmarksPanelTest::clickRow(int row) {
    const QPoint p(twips::toPixelsX(1500), twips::toPixelsY((row + 0.5) * f->pageState().lineHeight));
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, p);
}

void BookmarksPanelTest::addBookmark(int line) {
    scrollTo(line);
    clickRow(0);
    click(add);
}

void BookmarksPanelTest::clickItem(int row) {
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

QStringList BookmarksPanelTest::items() const {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

QString BookmarksPanelTest::pageFirstRow() const {
    return QAccessible::queryAccessibleInterface(page)->text(QAccessible::Value).section(u'\n', 0, 0);
}

void BookmarksPanelTest::chooseFromDeleteMenu(const char* action) {
    click(remove);
    QMenu* menu = f->findChild<QMenu*>(QStringLiteral("mDelete"));
    QVERIFY(menu && menu->isVisible());
    QAction* a = menu->findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY(a);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
    QVERIFY(!menu->isVisible());
}

void BookmarksPanelTest::aBookmarkOnAContinuationLineKeepsItsParagraphAcrossARestart() {
    const MessageStore& store = messageStore();
    const int start = wrappedParagraph(3, 200);
    QVERIFY(start > 0);
    const QString firstLine = store.line(start);
    const QStringList displayBefore = store.displayLines;

    // The third line of the paragraph is selected.
    scrollTo(start);
    clickRow(2);
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, start + 2);
    QCOMPARE(f->pageState().clickedLine, start + 2);
    click(add);
    QCOMPARE(items(), QStringList({pad(firstLine) + u'~' + pad(firstLine)}));
    QCOMPARE(list->item(0)->text().size(), 201);
    QVERIFY(list->selectedItems().isEmpty());
    // The selection and the display lines stay as they were; the page has the keyboard again.
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, start + 2);
    QVERIFY(!highlight->isHidden());
    QCOMPARE(store.displayLines, displayBefore);
    QCOMPARE(QApplication::focusWidget(), page);

    // Elsewhere in the text, a click on the bookmark brings the paragraph to the top, marked over the
    // first row from the text's left to the scroll bar.
    scrollTo(40);
    clickItem(0);
    QCOMPARE(f->pageState().topLine, start);
    QCOMPARE(pageFirstRow(), firstLine.trimmed());
    QVERIFY(!highlight->isHidden());
    const QWidget* scrollBar = f->findChild<QWidget*>(QStringLiteral("PictureScrollContainer"));
    QCOMPARE(twips::top(highlight), 0.0);
    QCOMPARE(twips::left(highlight), 50.0);
    QVERIFY(std::abs(twips::width(highlight) - twips::left(scrollBar)) < 16); // within a pixel
    QCOMPARE(twips::height(highlight), double(f->pageState().lineHeight));
    QCOMPARE(f->pageState().clickedLine, 1);

    restart();
    const QByteArray line = pad(firstLine).toLatin1() + '~' + pad(firstLine).toLatin1() + "\r\n";
    QCOMPARE(bytesOf(file()), line);
    QCOMPARE(items().size(), 1);
    scrollTo(700);
    clickItem(0);
    QCOMPARE(f->pageState().topLine, start);

    // Clicking the bookmark that is already selected goes back to it.
    scrollTo(900);
    clickItem(0);
    QCOMPARE(f->pageState().topLine, start);
    QCOMPARE(pageFirstRow(), firstLine.trimmed());
}

void BookmarksPanelTest::addingNeedsALineOfText() {
    // Nothing selected yet.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(add);
    QCOMPARE(dialogs_->messages.last().text, QStringLiteral("Click Text First"));
    QCOMPARE(dialogs_->messages.last().buttons, dialogs::Buttons::Ok);

    // A blank line between messages.
    const MessageStore& store = messageStore();
    int blank = 300;
    while (!store.line(blank).isEmpty())
        ++blank;
    scrollTo(blank);
    clickRow(0);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(add);
    QCOMPARE(dialogs_->messages.size(), 2);

    // A selection hidden by a change of the search text.
    scrollTo(blank + 1);
    clickRow(0);
    QVERIFY(!highlight->isHidden());
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("x"));
    QVERIFY(highlight->isHidden());
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(add);
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(list->count(), 0);
}

void BookmarksPanelTest::aKeyMadeAtAnotherWidthOpensTheSameParagraph() {
    const MessageStore& store = messageStore();
    const int start = wrappedParagraph(2, 100);
    // A narrower window wrapped the paragraph's first line earlier; a wider one later.
    const QString narrow = store.paragraphs[start].left(store.line(start).size() / 2).trimmed();
    const QString wide = store.paragraphs[start].left(store.line(start).size() + 10);
    const QString name = pad(QStringLiteral("Fatima ~ 13 mai"));
    restart([&] {
        writeFile(file(),
                  (pad(narrow) + u'~' + pad(narrow) + QStringLiteral("\r\n") + name + u'~' + pad(wide) +
                   QStringLiteral("\r\n") + pad(QStringLiteral("x")) + QStringLiteral("~Not in the text\r\n"))
                      .toLatin1());
    });
    QCOMPARE(list->count(), 3);
    for (int row : {0, 1}) {
        scrollTo(10);
        clickItem(row);
        QCOMPARE(f->pageState().topLine, start);
    }

    // A key found nowhere: the reason, and the page stays where it is with its selection; the clicked
    // line goes back to the first all the same.
    scrollTo(10);
    clickRow(1);
    QCOMPARE(f->pageState().clickedLine, 11);
    const QRect selected = highlight->geometry();
    dialogs_->expectMessage(dialogs::Answer::Ok);
    clickItem(2);
    QCOMPARE(dialogs_->messages.size(), 1);
    QVERIFY(dialogs_->messages[0].text.contains(QStringLiteral("Not in the text")));
    QCOMPARE(f->pageState().topLine, 10);
    QVERIFY(!highlight->isHidden());
    QCOMPARE(highlight->geometry(), selected);
    QCOMPARE(f->pageState().clickedLine, 1);
}

void BookmarksPanelTest::renameKeepsTheKeyAndAnEmptyNameCancels() {
    const int start = wrappedParagraph(2, 300);
    addBookmark(start);
    const QString key = pad(messageStore().line(start));
    clickItem(0);

    click(rename);
    QVERIFY(renameBox->isVisible());
    QVERIFY(!list->isEnabled());
    QCOMPARE(renameBox->text(), messageStore().line(start).left(100).trimmed());
    // The box takes 100 characters at most.
    QTest::keyClick(renameBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(renameBox, QString(120, u'n'));
    QCOMPARE(renameBox->text(), QString(100, u'n'));
    QTest::keyClick(renameBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(renameBox, QStringLiteral("Fatima ~ 13 mai"));
    click(rename);
    QVERIFY(renameBox->isHidden());
    QVERIFY(list->isEnabled());
    QCOMPARE(items(), QStringList({pad(QStringLiteral("Fatima ~ 13 mai")) + u'~' + key}));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    // Renaming opens nothing: the page stays where the click on the bookmark put it.
    scrollTo(20);
    click(rename);
    QCOMPARE(renameBox->text(), QStringLiteral("Fatima ~ 13 mai"));
    // An emptied rename box leaves the bookmark as it is.
    QTest::keyClick(renameBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(renameBox, Qt::Key_Delete);
    click(rename);
    QVERIFY(renameBox->isHidden());
    QCOMPARE(items(), QStringList({pad(QStringLiteral("Fatima ~ 13 mai")) + u'~' + key}));
    QCOMPARE(f->pageState().topLine, 20);

    // The renamed bookmark still opens its paragraph, also after a restart.
    restart();
    scrollTo(5);
    clickItem(0);
    QCOMPARE(f->pageState().topLine, start);
}

void BookmarksPanelTest::movesReorderAndShowTheMovedBookmark() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    const int c = wrappedParagraph(2, b + 5);
    for (int line : {a, b, c})
        addBookmark(line);
    const QStringList added = items();

    clickItem(1);
    scrollTo(5);
    click(up);
    QCOMPARE(items(), QStringList({added[1], added[0], added[2]}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(f->pageState().topLine, b);
    QVERIFY(!highlight->isHidden());
    scrollTo(5);
    click(up); // already first: nothing moves, nothing opens
    QCOMPARE(items(), QStringList({added[1], added[0], added[2]}));
    QCOMPARE(f->pageState().topLine, 5);

    clickItem(1);
    click(down);
    QCOMPARE(items(), QStringList({added[1], added[2], added[0]}));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(f->pageState().topLine, a);
    click(down); // already last
    QCOMPARE(items(), QStringList({added[1], added[2], added[0]}));

    restart();
    QCOMPARE(items(), QStringList({added[1], added[2], added[0]}));
}

void BookmarksPanelTest::deleteAndClearThroughThePopup() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    addBookmark(a);
    addBookmark(b);
    addBookmark(a); // the same paragraph twice: two identical items
    const QStringList added = items();
    QCOMPARE(added[0], added[2]);

    chooseFromDeleteMenu("mDeleteSelected"); // nothing selected: nothing happens
    QCOMPARE(list->count(), 3);
    clickItem(1);
    scrollTo(5);
    chooseFromDeleteMenu("mDeleteSelected");
    QCOMPARE(items(), QStringList({added[0], added[2]}));
    // No neighbour is selected or opened by the removal.
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(f->pageState().topLine, 5);

    dialogs_->expectMessage(dialogs::Answer::No);
    chooseFromDeleteMenu("mClearList");
    QCOMPARE(dialogs_->messages.last().text, QStringLiteral("Are you sure you want to Clear Bookmarks List"));
    QCOMPARE(dialogs_->messages.last().buttons, dialogs::Buttons::YesNo);
    QCOMPARE(dialogs_->messages.last().title, dialogs::applicationTitle());
    QCOMPARE(dialogs_->messages.last().defaultAnswer,
             std::optional(dialogs::Answer::No)); // Enter keeps the list
    QCOMPARE(list->count(), 2);
    dialogs_->expectMessage(dialogs::Answer::Yes);
    chooseFromDeleteMenu("mClearList");
    QCOMPARE(list->count(), 0);
    chooseFromDeleteMenu("mClearList"); // an empty list asks nothing
    QCOMPARE(dialogs_->messages.size(), 2);

    // Closed with an empty list: no file; the next start shows an empty list.
    restart();
    QVERIFY(!QFile::exists(file()));
    QCOMPARE(list->count(), 0);
}

void BookmarksPanelTest::aRenameInProgressEndsWithItsItem() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    addBookmark(a);
    addBookmark(b);
    const QStringList added = items();

    clickItem(1);
    click(rename);
    QVERIFY(renameBox->isVisible());
    chooseFromDeleteMenu("mDeleteSelected");
    QVERIFY(renameBox->isHidden());
    QVERIFY(list->isEnabled());
    QCOMPARE(items(), QStringList({added[0]}));

    clickItem(0);
    click(rename);
    dialogs_->expectMessage(dialogs::Answer::Yes);
    chooseFromDeleteMenu("mClearList");
    QVERIFY(renameBox->isHidden());
    QVERIFY(list->isEnabled());
    // A second click on Rename now has nothing to apply.
    click(rename);
    QVERIFY(renameBox->isHidden());
    QCOMPARE(list->count(), 0);
}

void BookmarksPanelTest::aFileThatCannotBeReadIsLeftAlone() {
    // Far too large to be a bookmark list: not read, and not replaced at the end.
    restart([&] {
        QFile big(file());
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(17 * 1024 * 1024));
    });
    QCOMPARE(list->count(), 0);
    restart();
    QCOMPARE(QFileInfo(file()).size(), 17 * 1024 * 1024);

    // Once the user changes the list, it is written if the user agrees to replace the file. The question
    // offers No to Enter: a file that could not be read may still hold bookmarks.
    addBookmark(wrappedParagraph(2, 100));
    dialogs_->expectMessage(dialogs::Answer::No);
    restart();
    QCOMPARE(dialogs_->messages.size(), 1);
    const dialogs::MessageRequest& asked = dialogs_->messages[0];
    QCOMPARE(asked.text,
             QStringLiteral("The bookmarks file\n%1\ncould not be read when the program started, so "
                            "the list began empty.\n\nReplace that file with the bookmarks of this "
                            "session?")
                 .arg(QDir::toNativeSeparators(file())));
    QCOMPARE(asked.buttons, dialogs::Buttons::YesNo);
    QCOMPARE(asked.icon, dialogs::Icon::Exclamation);
    QCOMPARE(asked.defaultAnswer, dialogs::Answer::No);
    QCOMPARE(QFileInfo(file()).size(), 17 * 1024 * 1024);
    addBookmark(wrappedParagraph(2, 100));
    dialogs_->expectMessage(dialogs::Answer::Yes);
    restart();
    QCOMPARE(dialogs_->messages.size(), 2);
    QCOMPARE(QFileInfo(file()).size(), 203);
    QCOMPARE(list->count(), 1);
}

void BookmarksPanelTest::aRenameEndsByAClickOnRenameByEnterOrByEscape() {
    const int start = wrappedParagraph(2, 300);
    addBookmark(start);
    const QString key = pad(messageStore().line(start));
    clickItem(0);

    struct Case {
        const char* typed;
        std::function<void()> finish;
        const char* name; // the bookmark's name afterwards
    } cases[] = {
        {"Par la souris", [&] { clickWhereShown(rename); }, "Par la souris"},
        {"Par Entree", [&] { QTest::keyClick(renameBox, Qt::Key_Return); }, "Par Entree"},
        {"Abandon", [&] { QTest::keyClick(renameBox, Qt::Key_Escape); }, "Par Entree"},
    };
    for (const Case& c : cases) {
        clickWhereShown(rename);
        QVERIFY(renameBox->isVisible());
        QVERIFY(renameBox->hasFocus());
        // While the box is open, Rename and Add are still where the user sees them.
        for (QWidget* button : {static_cast<QWidget*>(rename), static_cast<QWidget*>(add)}) {
            QWidget* top = f->childAt(button->mapTo(f, button->rect().center()));
            QVERIFY2(top == button, qPrintable(button->objectName() + QStringLiteral(" lies under ") +
                                               (top ? top->objectName() : QStringLiteral("nothing"))));
        }
        QTest::keyClick(renameBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(renameBox, QString::fromUtf8(c.typed));
        c.finish();
        QVERIFY2(renameBox->isHidden(), c.typed);
        QVERIFY2(list->isEnabled(), c.typed);
        QCOMPARE(items(), QStringList({pad(QString::fromUtf8(c.name)) + u'~' + key}));
        // The keyboard is back on the page.
        QCOMPARE(QApplication::focusWidget(), page);
    }
    QCOMPARE(list->count(), 1); // no key pressed a button by the way
}

// After a search, View > Search Logs turns the "Search" caption black; a bookmark opened since has taken
// the page away from the search, and the caption keeps its colour.
void BookmarksPanelTest::anOpenedBookmarkEndsTheSearchsHoldOnTheSearchLogsCommand() {
    addBookmark(wrappedParagraph(2, 100));
    auto* caption = f->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* searchBox = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(caption && searchBox);
    for (const bool openBookmark : {true, false}) {
        QCOMPARE(caption->palette().color(QPalette::WindowText), design::kInk);
        QTest::keyClick(searchBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(searchBox, QStringLiteral("paix"));
        dialogs_->expectMessage(dialogs::Answer::No); // the search page is not saved
        click(f->findChild<QPushButton*>(QStringLiteral("Command2")));
        QVERIFY(viewer::viewerWindow());
        viewer::viewerWindow()->close();
        if (openBookmark) clickItem(0);
        dialogs_->expectMessage(dialogs::Answer::Ok); // no saved search logs yet
        reader_->chooseMenuRow(kView, kSearchLogsRow);
        QCOMPARE(dialogs_->messages.last().text,
                 QStringLiteral("No Search Logs Found. Make a Search then Save it first."));
        QCOMPARE(caption->palette().color(QPalette::WindowText),
                 openBookmark ? design::kInk : QColor(Qt::black));
    }
}

QTEST_MAIN(BookmarksPanelTest)
#include "bookmarks_panel_test.moc"
