#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/reader_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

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

// Clicks row `row` of the page, as the user selects a line.
void clickRow(Form1* f, int row) {
    const QPoint p(twips::toPixelsX(1500), twips::toPixelsY((row + 0.5) * f->pageState().lineHeight));
    QTest::mousePress(f->PictureMessages, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(f->PictureMessages, Qt::LeftButton, Qt::NoModifier, p);
}

void showFrom(Form1* f, int top) {
    f->ShowLineAtTop(top);
    f->DrawPage();
}

void clickItem(Form1* f, int row) {
    QListWidgetItem* item = f->List2->item(row);
    QVERIFY(item);
    f->List2->scrollToItem(item);
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f->List2->visualItemRect(item).center());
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

QStringList items(const Form1* f) {
    QStringList texts;
    for (int i = 0; i < f->List2->count(); ++i)
        texts.append(f->List2->item(i)->text());
    return texts;
}

// Chooses an entry of the delete popup with the mouse.
void chooseFromDeleteMenu(Form1* f, const char* action) {
    click(f->CommandDelete);
    QMenu* menu = f->findChild<QMenu*>(QStringLiteral("mDelete"));
    QVERIFY(menu && menu->isVisible());
    QAction* a = menu->findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY(a);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
    QVERIFY(!menu->isVisible());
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

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    Form1* f = nullptr;
    QString file() const { return reader_->folder().file(QStringLiteral("Bookmarks.dat")); }
    // Adds a bookmark for the paragraph at display line `line` by selecting its row and clicking Add.
    void addBookmark(int line);
};

void BookmarksPanelTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
}

void BookmarksPanelTest::cleanup() {
    QCOMPARE(dialogs_->unexpected, 0);
    dialogs_.reset();
    reader_.reset();
}

void BookmarksPanelTest::addBookmark(int line) {
    showFrom(f, line);
    clickRow(f, 0);
    click(f->CommandBookmark);
}

void BookmarksPanelTest::aBookmarkOnAContinuationLineKeepsItsParagraphAcrossARestart() {
    const MessageStore& store = messageStore();
    const int start = wrappedParagraph(3, 200);
    QVERIFY(start > 0);
    const QString firstLine = store.line(start);
    const QStringList displayBefore = store.displayLines;

    // The third line of the paragraph is selected.
    showFrom(f, start);
    clickRow(f, 2);
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, start + 2);
    click(f->CommandBookmark);
    QCOMPARE(items(f), QStringList({pad(firstLine) + u'~' + pad(firstLine)}));
    QCOMPARE(f->List2->item(0)->text().size(), 201);
    QCOMPARE(f->selectedBookmark(), -1);
    // The selection and the display lines stay as they were.
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, start + 2);
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(store.displayLines, displayBefore);

    // Elsewhere in the text, a click on the bookmark brings the paragraph to the top, marked.
    showFrom(f, 40);
    clickItem(f, 0);
    QCOMPARE(f->pageState().topLine, start);
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(twips::top(f->Shape1), 0.0);
    QVERIFY(!f->pageState().searchLogFlag);
    QCOMPARE(f->pageState().clickedLine, 1);

    reader_->restart();
    f = reader_->form();
    const QByteArray line = pad(firstLine).toLatin1() + '~' + pad(firstLine).toLatin1() + "\r\n";
    QCOMPARE(bytesOf(file()), line);
    QCOMPARE(items(f).size(), 1);
    showFrom(f, 700);
    clickItem(f, 0);
    QCOMPARE(f->pageState().topLine, start);

    // Clicking the bookmark that is already selected goes back to it.
    showFrom(f, 900);
    clickItem(f, 0);
    QCOMPARE(f->pageState().topLine, start);
}

void BookmarksPanelTest::addingNeedsALineOfText() {
    // Nothing selected yet.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(f->CommandBookmark);
    QCOMPARE(dialogs_->messages.last().text, QStringLiteral("Click Text First"));
    QCOMPARE(dialogs_->messages.last().buttons, dialogs::Buttons::Ok);

    // A blank line between messages.
    const MessageStore& store = messageStore();
    int blank = 300;
    while (!store.line(blank).isEmpty())
        ++blank;
    showFrom(f, blank);
    clickRow(f, 0);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(f->CommandBookmark);
    QCOMPARE(dialogs_->messages.size(), 2);

    // A selection hidden by a change of the search text.
    showFrom(f, blank + 1);
    clickRow(f, 0);
    QTest::keyClicks(f->Text1, QStringLiteral("x"));
    QVERIFY(f->Shape1->isHidden());
    dialogs_->expectMessage(dialogs::Answer::Ok);
    click(f->CommandBookmark);
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(f->List2->count(), 0);
}

void BookmarksPanelTest::aKeyMadeAtAnotherWidthOpensTheSameParagraph() {
    const MessageStore& store = messageStore();
    const int start = wrappedParagraph(2, 100);
    // A narrower window wrapped the paragraph's first line earlier; a wider one later.
    const QString narrow = store.paragraphs[start].left(store.line(start).size() / 2).trimmed();
    const QString wide = store.paragraphs[start].left(store.line(start).size() + 10);
    const QString name = pad(QStringLiteral("Fatima ~ 13 mai"));
    reader_->restart([&] {
        writeFile(file(),
                  (pad(narrow) + u'~' + pad(narrow) + QStringLiteral("\r\n") + name + u'~' + pad(wide) +
                   QStringLiteral("\r\n") + pad(QStringLiteral("x")) + QStringLiteral("~Not in the text\r\n"))
                      .toLatin1());
    });
    f = reader_->form();
    QCOMPARE(f->List2->count(), 3);
    for (int row : {0, 1}) {
        showFrom(f, 10);
        clickItem(f, row);
        QCOMPARE(f->pageState().topLine, start);
    }

    // A key found nowhere: the reason, and the page stays where it is.
    showFrom(f, 10);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    clickItem(f, 2);
    QCOMPARE(dialogs_->messages.size(), 1);
    QVERIFY(dialogs_->messages[0].text.contains(QStringLiteral("Not in the text")));
    QCOMPARE(f->pageState().topLine, 10);
}

void BookmarksPanelTest::renameKeepsTheKeyAndAnEmptyNameCancels() {
    const int start = wrappedParagraph(2, 300);
    addBookmark(start);
    const QString key = pad(messageStore().line(start));
    clickItem(f, 0);

    click(f->CommandRename);
    QVERIFY(f->Text3->isVisible());
    QVERIFY(!f->List2->isEnabled());
    QCOMPARE(f->Text3->text(), messageStore().line(start).left(100).trimmed());
    QCOMPARE(f->Text3->maxLength(), 100);
    f->Text3->selectAll();
    QTest::keyClicks(f->Text3, QStringLiteral("Fatima ~ 13 mai"));
    click(f->CommandRename);
    QVERIFY(f->Text3->isHidden());
    QVERIFY(f->List2->isEnabled());
    QCOMPARE(items(f), QStringList({pad(QStringLiteral("Fatima ~ 13 mai")) + u'~' + key}));
    QCOMPARE(f->List2->currentRow(), 0);
    QCOMPARE(f->pageState().topLine, start); // renaming opens nothing

    // An emptied rename box leaves the bookmark as it is.
    click(f->CommandRename);
    QCOMPARE(f->Text3->text(), QStringLiteral("Fatima ~ 13 mai"));
    f->Text3->clear();
    click(f->CommandRename);
    QVERIFY(f->Text3->isHidden());
    QCOMPARE(items(f), QStringList({pad(QStringLiteral("Fatima ~ 13 mai")) + u'~' + key}));

    // The renamed bookmark still opens its paragraph, also after a restart.
    reader_->restart();
    f = reader_->form();
    showFrom(f, 5);
    clickItem(f, 0);
    QCOMPARE(f->pageState().topLine, start);
}

void BookmarksPanelTest::movesReorderAndShowTheMovedBookmark() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    const int c = wrappedParagraph(2, b + 5);
    for (int line : {a, b, c})
        addBookmark(line);
    const QStringList added = items(f);
    ImageControl* up = f->PictureList2Move[1];
    ImageControl* down = f->PictureList2Move[2];

    clickItem(f, 1);
    showFrom(f, 5);
    click(up);
    QCOMPARE(items(f), QStringList({added[1], added[0], added[2]}));
    QCOMPARE(f->List2->currentRow(), 0);
    QCOMPARE(f->pageState().topLine, b);
    click(up); // already first
    QCOMPARE(items(f), QStringList({added[1], added[0], added[2]}));

    clickItem(f, 1);
    click(down);
    QCOMPARE(items(f), QStringList({added[1], added[2], added[0]}));
    QCOMPARE(f->List2->currentRow(), 2);
    QCOMPARE(f->pageState().topLine, a);
    click(down); // already last
    QCOMPARE(items(f), QStringList({added[1], added[2], added[0]}));

    reader_->restart();
    f = reader_->form();
    QCOMPARE(items(f), QStringList({added[1], added[2], added[0]}));
}

void BookmarksPanelTest::deleteAndClearThroughThePopup() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    addBookmark(a);
    addBookmark(b);
    addBookmark(a); // the same paragraph twice: two identical items
    const QStringList added = items(f);
    QCOMPARE(added[0], added[2]);

    chooseFromDeleteMenu(f, "mDeleteSelected"); // nothing selected: nothing happens
    QCOMPARE(f->List2->count(), 3);
    clickItem(f, 1);
    showFrom(f, 5);
    chooseFromDeleteMenu(f, "mDeleteSelected");
    QCOMPARE(items(f), QStringList({added[0], added[2]}));
    // No neighbour is selected or opened by the removal.
    QCOMPARE(f->selectedBookmark(), -1);
    QCOMPARE(f->pageState().topLine, 5);

    dialogs_->expectMessage(dialogs::Answer::No);
    chooseFromDeleteMenu(f, "mClearList");
    QCOMPARE(dialogs_->messages.last().text, QStringLiteral("Are you sure you want to Clear Bookmarks List"));
    QCOMPARE(dialogs_->messages.last().buttons, dialogs::Buttons::YesNo);
    QCOMPARE(dialogs_->messages.last().title, dialogs::applicationTitle());
    QCOMPARE(f->List2->count(), 2);
    dialogs_->expectMessage(dialogs::Answer::Yes);
    chooseFromDeleteMenu(f, "mClearList");
    QCOMPARE(f->List2->count(), 0);
    chooseFromDeleteMenu(f, "mClearList"); // an empty list asks nothing
    QCOMPARE(dialogs_->messages.size(), 2);

    // Closed with an empty list: no file; the next start shows an empty list.
    reader_->restart();
    f = reader_->form();
    QVERIFY(!QFile::exists(file()));
    QCOMPARE(f->List2->count(), 0);
}

void BookmarksPanelTest::aRenameInProgressEndsWithItsItem() {
    const int a = wrappedParagraph(2, 100);
    const int b = wrappedParagraph(2, a + 5);
    addBookmark(a);
    addBookmark(b);
    const QStringList added = items(f);

    clickItem(f, 1);
    click(f->CommandRename);
    QVERIFY(f->Text3->isVisible());
    chooseFromDeleteMenu(f, "mDeleteSelected");
    QVERIFY(f->Text3->isHidden());
    QVERIFY(f->List2->isEnabled());
    QCOMPARE(items(f), QStringList({added[0]}));

    clickItem(f, 0);
    click(f->CommandRename);
    dialogs_->expectMessage(dialogs::Answer::Yes);
    chooseFromDeleteMenu(f, "mClearList");
    QVERIFY(f->Text3->isHidden());
    QVERIFY(f->List2->isEnabled());
    // A second click on Rename now has nothing to apply.
    click(f->CommandRename);
    QVERIFY(f->Text3->isHidden());
    QCOMPARE(f->List2->count(), 0);
}

void BookmarksPanelTest::aFileThatCannotBeReadIsLeftAlone() {
    // Far too large to be a bookmark list: not read, and not replaced at the end.
    reader_->restart([&] {
        QFile big(file());
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(17 * 1024 * 1024));
    });
    f = reader_->form();
    QCOMPARE(f->List2->count(), 0);
    reader_->restart();
    f = reader_->form();
    QCOMPARE(QFileInfo(file()).size(), 17 * 1024 * 1024);

    // Once the user changes the list, it is written if the user agrees to replace the file.
    addBookmark(wrappedParagraph(2, 100));
    dialogs_->expectMessage(dialogs::Answer::No);
    reader_->restart();
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages[0].buttons, dialogs::Buttons::YesNo);
    QVERIFY2(dialogs_->messages[0].text.contains(QDir::toNativeSeparators(file())),
             qPrintable(dialogs_->messages[0].text));
    f = reader_->form();
    QCOMPARE(QFileInfo(file()).size(), 17 * 1024 * 1024);
    addBookmark(wrappedParagraph(2, 100));
    dialogs_->expectMessage(dialogs::Answer::Yes);
    reader_->restart();
    QCOMPARE(QFileInfo(file()).size(), 203);
}

void BookmarksPanelTest::aRenameEndsByAClickOnRenameByEnterOrByEscape() {
    const int start = wrappedParagraph(2, 300);
    addBookmark(start);
    const QString key = pad(messageStore().line(start));
    auto* list = f->findChild<QListWidget*>(QStringLiteral("List2"));
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text3"));
    auto* rename = f->findChild<QPushButton*>(QStringLiteral("CommandRename"));
    auto* add = f->findChild<QPushButton*>(QStringLiteral("CommandBookmark"));
    QVERIFY(list && box && rename && add);
    clickItem(f, 0);

    struct Case {
        const char* typed;
        std::function<void()> finish;
        const char* name; // the bookmark's name afterwards
    } cases[] = {
        {"Par la souris", [&] { clickWhereShown(rename); }, "Par la souris"},
        {"Par Entree", [&] { QTest::keyClick(box, Qt::Key_Return); }, "Par Entree"},
        {"Abandon", [&] { QTest::keyClick(box, Qt::Key_Escape); }, "Par Entree"},
    };
    for (const Case& c : cases) {
        clickWhereShown(rename);
        QVERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        // While the box is open, Rename and Add are still where the user sees them.
        for (QWidget* button : {static_cast<QWidget*>(rename), static_cast<QWidget*>(add)}) {
            QWidget* top = f->childAt(button->mapTo(f, button->rect().center()));
            QVERIFY2(top == button, qPrintable(button->objectName() + QStringLiteral(" lies under ") +
                                               (top ? top->objectName() : QStringLiteral("nothing"))));
        }
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        c.finish();
        QVERIFY2(box->isHidden(), c.typed);
        QVERIFY2(list->isEnabled(), c.typed);
        QCOMPARE(items(f), QStringList({pad(QString::fromUtf8(c.name)) + u'~' + key}));
    }
    QCOMPARE(list->count(), 1); // no key pressed a button by the way
}

QTEST_MAIN(BookmarksPanelTest)
#include "bookmarks_panel_test.moc"
