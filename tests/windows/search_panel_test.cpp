#include "app/message_store.h"
#include "features/viewer/viewer_window.h"
#include "platform/auto_label.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kView = 1;
constexpr int kSearchLogsRow = 3;

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Types a search text into the box, replacing what it held, and clicks the search button.
void runSearch(Form1* f, const QString& text) {
    f->Text1->selectAll();
    QTest::keyClick(f->Text1, Qt::Key_Delete);
    QTest::keyClicks(f->Text1, text);
    click(f->Command2);
}

// A mouse move onto a control, routed as the window system routes it.
void hover(QWidget* w, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    if (QCursor::pos() == w->mapToGlobal(at)) {
        const QPoint outside = w->window()->geometry().bottomRight() + QPoint(20, 20);
        QTest::mouseMove(w, w->mapFromGlobal(outside));
    }
    QTest::mouseMove(w, at);
}

// View > Search Logs, with the mouse.
void searchLogsCommand(Form1* f) {
    hover(menudriver::title(f, kView));
    ImageControl* row = menudriver::row(f, kSearchLogsRow);
    hover(row, QPoint(4, row->height() / 2));
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(4, row->height() / 2));
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Paragraphs of the collection that hold a text, letter case ignored (counted here with Qt's own search).
int paragraphsHolding(const QString& text) {
    const MessageStore& store = messageStore();
    int n = 0;
    for (int i = 1; i <= store.count; ++i)
        if (store.paragraphs[i].contains(text, Qt::CaseInsensitive)) ++n;
    return n;
}

BrowserControl* viewerBrowser() {
    Form7* w = viewer::viewerWindow();
    return w ? w->findChild<BrowserControl*>(QStringLiteral("WebBrowser1")) : nullptr;
}

} // namespace

class SearchPanelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void thePanelsControlsAreOnTop();
    void anEmptySearchBoxDoesNothing();
    void aSearchShowsEveryMatchingMessageAndRecordsTheText();
    void aTextFoundNowhereIsSaidAndStillRecorded();
    void theSearchLogsCommandListsSavedLogs();
    void theHistorySurvivesARestartAndAnEmptiedHistoryRemovesItsFile();
    void aHistoryFileThatCannotBeReadIsLeftAlone();
    void changingTheSearchTextDropsTheSelection();
    void doubleClickingAHitOpensItsMessageInTheReader();
    void theLastMessageShowsWithoutItsNulAndOpensOnADoubleClick();
    void enterSearchesAndEachSearchGetsALineOfItsOwn();
    void aPastedTextWithLineBreaksIsSearchedOnOneLine();
    void tabLeavesTheHistoryBoxWithoutWritingATab();

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    Form1* f = nullptr;
    QString file(const char* name) const { return reader_->folder().file(QString::fromLatin1(name)); }
};

void SearchPanelTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
}

void SearchPanelTest::cleanup() {
    QCOMPARE(dialogs_->unexpected, 0);
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs_.reset();
    reader_.reset();
}

void SearchPanelTest::thePanelsControlsAreOnTop() {
    // What the mouse finds at the middle of each control of the right-hand panel is that control.
    const QList<QWidget*> controls = {f->Text1,           f->Command2,      f->Text2,        f->List2,
                                      f->CommandBookmark, f->CommandRename, f->CommandDelete};
    for (QWidget* w : controls) {
        QWidget* found = f->childAt(w->mapTo(f, w->rect().center()));
        QVERIFY2(found == w || w->isAncestorOf(found),
                 qPrintable(w->objectName() + QStringLiteral(" lies under ") +
                            (found ? found->objectName() : QStringLiteral("nothing"))));
    }
}

void SearchPanelTest::anEmptySearchBoxDoesNothing() {
    click(f->Command2);
    QVERIFY(!QFile::exists(file("SearchLog.html")));
    QVERIFY(f->Text2->toPlainText().isEmpty());
    QVERIFY(!f->pageState().searchLogFlag);
    QCOMPARE(viewer::viewerWindow(), nullptr);
    QVERIFY(dialogs_->messages.isEmpty());
}

void SearchPanelTest::aSearchShowsEveryMatchingMessageAndRecordsTheText() {
    const int expected = paragraphsHolding(QStringLiteral("paix"));
    QVERIFY(expected > 1);
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("PAIX"));

    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages[0].text,
             QStringLiteral("Search Completed. Do you want to Save it to a File?"));
    const QByteArray page = bytesOf(file("SearchLog.html"));
    QVERIFY(page.endsWith(
        QStringLiteral("<p><b>Search Text Found in %1 Messages</b></p>\r\n</body>\r\n</html>\r\n")
            .arg(expected)
            .toLatin1()));
    QCOMPARE(page.count("<hr color=\"#C7C4EE\">"), expected);
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("PAIX\n"));
    QCOMPARE(f->Text2->textCursor().position(), f->Text2->document()->characterCount() - 1);
    QVERIFY(f->pageState().searchLogFlag);
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);

    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(viewerBrowser()->LocationPath(), QDir::toNativeSeparators(file("SearchLog.html")));
    QVERIFY(viewerBrowser()->toPlainText().contains(
        QStringLiteral("Search Text Found in %1 Messages").arg(expected)));

    // The same text again leaves the history as it is; other capitals add a line.
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("PAIX"));
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("PAIX\npaix\n"));
    QCOMPARE(viewer::viewerWindow(), w);
}

void SearchPanelTest::aTextFoundNowhereIsSaidAndStillRecorded() {
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("introuvable xyz"));
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages[0].text, QStringLiteral("No Match Found for your Search"));
    QVERIFY(bytesOf(file("SearchLog.html")).contains("Search Text Found in 0 Messages"));
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("introuvable xyz\n"));
    QCOMPARE(viewer::viewerWindow(), nullptr);
}

void SearchPanelTest::theSearchLogsCommandListsSavedLogs() {
    // No log saved yet: the message, and the "Search" caption turns black after a search.
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    viewer::viewerWindow()->close();
    QVERIFY(f->pageState().searchLogFlag);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    searchLogsCommand(f);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("No Search Logs Found. Make a Search then Save it first."));
    QVERIFY(!f->pageState().searchLogFlag);
    QCOMPARE(f->Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(viewer::viewerWindow(), nullptr);

    // A saved log is listed.
    dialogs_->expectMessage(dialogs::Answer::Yes);
    dialogs_->expectInput(QStringLiteral("ma paix"));
    runSearch(f, QStringLiteral("paix"));
    QVERIFY(QFile::exists(file("SearchLogsKesv/ma paix.html")));
    viewer::viewerWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    searchLogsCommand(f);
    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->findChild<FileListBox*>(QStringLiteral("File1"))->item(0)->text(),
             QStringLiteral("ma paix.html"));
}

void SearchPanelTest::theHistorySurvivesARestartAndAnEmptiedHistoryRemovesItsFile() {
    for (const char* text : {"paix", "Paix", "ai", "\"Ave\""}) {
        dialogs_->expectMessage(dialogs::Answer::No);
        runSearch(f, QString::fromLatin1(text));
    }
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("paix\nPaix\n\"Ave\"\n"));
    viewer::viewerWindow()->close();

    reader_->restart();
    f = reader_->form();
    QCOMPARE(bytesOf(file("Search.dat")), QByteArray("\"paix\r\nPaix\r\n\"\"Ave\"\"\r\n\"\r\n"));
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("paix\nPaix\n\"Ave\"\n"));

    // Emptied by hand, the history leaves no file.
    f->Text2->setFocus();
    QTest::keyClick(f->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->Text2, Qt::Key_Delete);
    reader_->restart();
    f = reader_->form();
    QVERIFY(!QFile::exists(file("Search.dat")));
    QVERIFY(f->Text2->toPlainText().isEmpty());
}

void SearchPanelTest::aHistoryFileThatCannotBeReadIsLeftAlone() {
    reader_->restart([&] { QVERIFY(QDir(reader_->folder().path()).mkdir(QStringLiteral("Search.dat"))); });
    f = reader_->form();
    QVERIFY(f->Text2->toPlainText().isEmpty());
    reader_->restart();
    f = reader_->form();
    QVERIFY(QFileInfo(file("Search.dat")).isDir());
    QVERIFY(dialogs_->messages.isEmpty());

    // A history the user then changes replaces the file only when the user says so; here it cannot be
    // written there: the reason is shown at the end.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("introuvable xyz"));
    dialogs_->expectMessage(dialogs::Answer::Yes);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    reader_->restart();
    QCOMPARE(dialogs_->messages.size(), 3);
    QCOMPARE(dialogs_->messages[1].buttons, dialogs::Buttons::YesNo);
    QVERIFY2(dialogs_->messages[2].text.contains(QDir::toNativeSeparators(file("Search.dat"))),
             qPrintable(dialogs_->messages[2].text));
}

void SearchPanelTest::changingTheSearchTextDropsTheSelection() {
    f->ShowLineAtTop(30);
    f->DrawPage();
    const QPoint row(twips::toPixelsX(1500), twips::toPixelsY(3.5 * f->pageState().lineHeight));
    QTest::mousePress(f->PictureMessages, Qt::LeftButton, Qt::NoModifier, row);
    QTest::mouseRelease(f->PictureMessages, Qt::LeftButton, Qt::NoModifier, row);
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(f->pageState().clickedLine, 33);

    QTest::keyClicks(f->Text1, QStringLiteral("a"));
    QVERIFY(f->Shape1->isHidden());
    QVERIFY(f->ImageCopy->isHidden() && f->ImageHandout->isHidden() && f->ImagePaste->isHidden());
    QCOMPARE(f->pageState().clickedLine, 1);
    QVERIFY(!f->pageState().searchLogFlag);
}

void SearchPanelTest::doubleClickingAHitOpensItsMessageInTheReader() {
    // The display lines where paragraphs holding "paix" begin, in the order of the text.
    const MessageStore& store = messageStore();
    QList<int> holding;
    for (int i = 1; i <= store.count; ++i)
        if (store.paragraphs[i].contains(QStringLiteral("paix"), Qt::CaseInsensitive)) holding << i;
    QVERIFY(holding.size() > 2);
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    const QByteArray page = bytesOf(file("SearchLog.html"));

    // A double click on the third hit's marked word, as the viewer shows it.
    BrowserControl* b = viewerBrowser();
    QTextCursor hit = b->document()->find(QStringLiteral("Search Text: paix")); // the heading
    for (int n = 0; n < 3; ++n) {
        do
            hit = b->document()->find(QStringLiteral("paix"), hit);
        while (!hit.isNull() && !hit.charFormat().font().bold());
    }
    QVERIFY(!hit.isNull());
    b->setTextCursor(hit);
    b->ensureCursorVisible();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(hit).center());

    // The message heads the page; the row holding the hit is the selection.
    QCOMPARE(f->pageState().topLine, holding[2]);
    const int selected = f->pageState().pPic4LineNoStartSelect;
    QVERIFY(store.line(selected).contains(QStringLiteral("paix"), Qt::CaseInsensitive));
    QVERIFY(selected >= holding[2] && (selected == holding[2] || store.paragraphs[selected].isEmpty()));
    QVERIFY(!f->Shape1->isHidden());
    QCOMPARE(twips::top(f->Shape1), static_cast<double>((selected - holding[2]) * f->pageState().lineHeight));
    QVERIFY(f->pageState().searchLogFlag); // the search stays the current one
    QCOMPARE(bytesOf(file("SearchLog.html")), page);

    // A double click on the page's count line leaves the reader where it is.
    f->ShowLineAtTop(1);
    f->DrawPage();
    const QTextCursor count = b->document()->find(QStringLiteral("Found in"));
    b->setTextCursor(count);
    b->ensureCursorVisible();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(count).center());
    QCOMPARE(f->pageState().topLine, 1);
}

// The last message ends with the text's NUL: the viewer shows it without a box after its last word, and a
// double click on it still opens it in the reader.
void SearchPanelTest::theLastMessageShowsWithoutItsNulAndOpensOnADoubleClick() {
    const MessageStore& store = messageStore();
    int last = store.count;
    while (last > 1 && store.paragraphs[last].isEmpty())
        --last;
    const QString message = store.paragraphs[last];
    QVERIFY2(message.endsWith(QChar(0)), "the text ends with a NUL");
    const QStringList words = message.chopped(1).split(u' ');
    QVERIFY(words.size() > 2);
    const QString word = words[words.size() - 2]; // the last whole word before the closing one
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, word);
    BrowserControl* b = viewerBrowser();
    QVERIFY(b);
    QVERIFY(!b->toPlainText().contains(QChar(0)));

    // The last hit on the page is in the last message.
    QTextCursor hit = b->document()->find(word, b->document()->characterCount(), QTextDocument::FindBackward);
    QVERIFY(!hit.isNull());
    QVERIFY(message.chopped(1).simplified().endsWith(hit.block().text().simplified()));
    b->setTextCursor(hit);
    b->ensureCursorVisible();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(hit).center());
    // The message is brought up, and its row that holds the hit is selected.
    QCOMPARE(f->pageState().topLine, last);
    const int selected = f->pageState().pPic4LineNoStartSelect;
    QVERIFY(selected >= last && selected <= store.count);
    QVERIFY(store.line(selected).contains(word));
    QVERIFY(!f->Shape1->isHidden());
}

void SearchPanelTest::enterSearchesAndEachSearchGetsALineOfItsOwn() {
    // A history file whose last line has no line break, in both forms the program reads.
    for (const QByteArray& old : {QByteArray("paix\r\nDieu"), QByteArray("\"paix\r\nDieu\"")}) {
        reader_->restart([&] {
            QFile out(file("Search.dat"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(old);
        });
        f = reader_->form();
        auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* history = f->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
        QVERIFY(box && history);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Marie"));
        dialogs_->expectMessage(dialogs::Answer::No); // "Do you want to Save it to a File?"
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(dialogs_->messages[0].title, QStringLiteral("Search"));
        QVERIFY(viewer::viewerWindow() && viewer::viewerWindow()->isVisible());
        QCOMPARE(history->toPlainText(), QStringLiteral("paix\nDieu\nMarie\n"));
        delete viewer::viewerWindow();
        dialogs_->messages.clear();

        reader_->restart();
        f = reader_->form();
        QCOMPARE(bytesOf(file("Search.dat")), QByteArray("\"paix\r\nDieu\r\nMarie\r\n\"\r\n"));
    }
}

void SearchPanelTest::aPastedTextWithLineBreaksIsSearchedOnOneLine() {
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* history = f->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QVERIFY(box && history);
    QGuiApplication::clipboard()->setText(QStringLiteral("paix\nDieu"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("paix Dieu"));
    QCOMPARE(box->cursorPosition(), 9);

    const int expected = paragraphsHolding(QStringLiteral("paix Dieu"));
    if (expected == 0)
        dialogs_->expectMessage(dialogs::Answer::Ok); // "No Match Found for your Search"
    else
        dialogs_->expectMessage(dialogs::Answer::No);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(history->toPlainText(), QStringLiteral("paix Dieu\n"));
    const QByteArray page = bytesOf(file("SearchLog.html"));
    QVERIFY2(page.contains("Search Text: <font color=\"#FF0000\">paix Dieu</font>\r\n"),
             page.left(600).constData());
    QVERIFY(page.contains(QByteArray("Search Text Found in ") + QByteArray::number(expected) + " Messages"));
}

void SearchPanelTest::tabLeavesTheHistoryBoxWithoutWritingATab() {
    auto* history = f->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    QVERIFY(history);
    history->setFocus();
    QVERIFY(history->hasFocus());
    QTest::keyClick(history, Qt::Key_Tab);
    QVERIFY(!history->hasFocus());
    history->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!history->toPlainText().contains(u'\t'));
    reader_->restart();
    QVERIFY(!bytesOf(file("Search.dat")).contains('\t'));
}

QTEST_MAIN(SearchPanelTest)
#include "search_panel_test.moc"
