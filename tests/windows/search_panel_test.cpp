#include "features/viewer/viewer_window.h"
#include "platform/auto_label.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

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

using testsupport::click;

namespace {

constexpr int kView = 1;
constexpr int kSearchLogsRow = 3;

QLineEdit* searchBox(Form1* f) {
    return control<QLineEdit>(f, "Text1");
}
QPlainTextEdit* history(Form1* f) {
    return control<QPlainTextEdit>(f, "Text2");
}
QWidget* highlight(Form1* f) {
    return control<QWidget>(f, "Shape1");
}

// Types a search text into the box, replacing what it held, and clicks the search button.
void runSearch(Form1* f, const QString& text) {
    searchBox(f)->selectAll();
    QTest::keyClick(searchBox(f), Qt::Key_Delete);
    QTest::keyClicks(searchBox(f), text);
    click(control<QPushButton>(f, "Command2"));
}

// The colour the "Search" caption is written in, as its pixels show it: the darkest pixel of its
// letters (black letters have pixels near black; letters in the design's ink #51517D none darker than it).
QColor captionInk(Form1* f) {
    // The window's pixels where the caption lies: it is drawn over the panel's background.
    const QLabel* label = control<QLabel>(f, "Label1");
    const QImage shot = f->grab(QRect(label->mapTo(f, QPoint(0, 0)), label->size()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QColor darkest = Qt::white;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                darkest = c;
        }
    return darkest;
}
bool captionIsBlack(Form1* f) {
    const QColor c = captionInk(f);
    return c.red() + c.green() + c.blue() < 120;
}
bool captionIsInk(Form1* f) {
    const QColor c = captionInk(f);
    return c.red() >= 0x51 - 2 && c.blue() >= c.red() + 30;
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
    void aDoubleClickInALogOpenedFromTheMenuOpensItsMessage();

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
    for (const char* name :
         {"Text1", "Command2", "Text2", "List2", "CommandBookmark", "CommandRename", "CommandDelete"}) {
        QWidget* w = control<QWidget>(f, name);
        QWidget* found = f->childAt(w->mapTo(f, w->rect().center()));
        QVERIFY2(found == w || w->isAncestorOf(found),
                 qPrintable(w->objectName() + QStringLiteral(" lies under ") +
                            (found ? found->objectName() : QStringLiteral("nothing"))));
    }
}

void SearchPanelTest::anEmptySearchBoxDoesNothing() {
    click(control<QPushButton>(f, "Command2"));
    QVERIFY(!QFile::exists(file("SearchLog.html")));
    QVERIFY(history(f)->toPlainText().isEmpty());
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
    QCOMPARE(history(f)->toPlainText(), QStringLiteral("PAIX\n"));
    QCOMPARE(history(f)->textCursor().position(), history(f)->document()->characterCount() - 1);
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
    QCOMPARE(history(f)->toPlainText(), QStringLiteral("PAIX\npaix\n"));
    QCOMPARE(viewer::viewerWindow(), w);
}

void SearchPanelTest::aTextFoundNowhereIsSaidAndStillRecorded() {
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("introuvable xyz"));
    QCOMPARE(dialogs_->messages.size(), 1);
    QCOMPARE(dialogs_->messages[0].text, QStringLiteral("No Match Found for your Search"));
    QVERIFY(bytesOf(file("SearchLog.html")).contains("Search Text Found in 0 Messages"));
    QCOMPARE(history(f)->toPlainText(), QStringLiteral("introuvable xyz\n"));
    QCOMPARE(viewer::viewerWindow(), nullptr);
}

void SearchPanelTest::theSearchLogsCommandListsSavedLogs() {
    // No log saved yet: the message, and the "Search" caption turns black after a search.
    QVERIFY(captionIsInk(f));
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    viewer::viewerWindow()->close();
    QVERIFY(f->pageState().searchLogFlag);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    reader_->chooseMenuRow(kView, kSearchLogsRow);
    QCOMPARE(dialogs_->messages.last().text,
             QStringLiteral("No Search Logs Found. Make a Search then Save it first."));
    QVERIFY(!f->pageState().searchLogFlag);
    QVERIFY(captionIsBlack(f));
    QCOMPARE(viewer::viewerWindow(), nullptr);

    // A saved log is listed.
    dialogs_->expectMessage(dialogs::Answer::Yes);
    dialogs_->expectInput(QStringLiteral("ma paix"));
    runSearch(f, QStringLiteral("paix"));
    QVERIFY(QFile::exists(file("SearchLogsKesv/ma paix.html")));
    viewer::viewerWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reader_->chooseMenuRow(kView, kSearchLogsRow);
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
    QCOMPARE(history(f)->toPlainText(), QStringLiteral("paix\nPaix\n\"Ave\"\n"));
    viewer::viewerWindow()->close();

    reader_->restart();
    f = reader_->form();
    QCOMPARE(bytesOf(file("Search.dat")), QByteArray("\"paix\r\nPaix\r\n\"\"Ave\"\"\r\n\"\r\n"));
    QCOMPARE(history(f)->toPlainText(), QStringLiteral("paix\nPaix\n\"Ave\"\n"));

    // Emptied by hand, the history leaves no file.
    history(f)->setFocus();
    QTest::keyClick(history(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(history(f), Qt::Key_Delete);
    reader_->restart();
    f = reader_->form();
    QVERIFY(!QFile::exists(file("Search.dat")));
    QVERIFY(history(f)->toPlainText().isEmpty());
}

void SearchPanelTest::aHistoryFileThatCannotBeReadIsLeftAlone() {
    reader_->restart([&] { QVERIFY(QDir(reader_->folder().path()).mkdir(QStringLiteral("Search.dat"))); });
    f = reader_->form();
    QVERIFY(history(f)->toPlainText().isEmpty());
    reader_->restart();
    f = reader_->form();
    QVERIFY(QFileInfo(file("Search.dat")).isDir());
    QVERIFY(dialogs_->messages.isEmpty());

    // A history the user then changes replaces the file only when the user says so, and the question's
    // default is No, so that one Enter keeps the file.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("introuvable xyz"));
    dialogs_->expectMessage(dialogs::Answer::No);
    reader_->restart();
    f = reader_->form();
    QCOMPARE(dialogs_->messages.size(), 2);
    const dialogs::MessageRequest question = dialogs_->messages[1];
    QCOMPARE(question.text,
             QStringLiteral("The search history file\n%1\ncould not be read when the program started, so the "
                            "history began empty.\n\nReplace that file with the searches of this session?")
                 .arg(QDir::toNativeSeparators(file("Search.dat"))));
    QCOMPARE(question.buttons, dialogs::Buttons::YesNo);
    QCOMPARE(question.defaultAnswer, std::optional<dialogs::Answer>(dialogs::Answer::No));
    QVERIFY(QFileInfo(file("Search.dat")).isDir());

    // Yes: here the file cannot be written there, and the reason is shown at the end.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("introuvable xyz"));
    dialogs_->expectMessage(dialogs::Answer::Yes);
    dialogs_->expectMessage(dialogs::Answer::Ok);
    reader_->restart();
    QCOMPARE(dialogs_->messages.size(), 5);
    QCOMPARE(dialogs_->messages[3].text, question.text);
    QVERIFY2(dialogs_->messages[4].text.contains(QDir::toNativeSeparators(file("Search.dat"))),
             qPrintable(dialogs_->messages[4].text));
}

void SearchPanelTest::changingTheSearchTextDropsTheSelection() {
    // A search first: the page was last reached through it.
    dialogs_->expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    viewer::viewerWindow()->close();
    QVERIFY(f->pageState().searchLogFlag);

    f->ShowLineAtTop(30);
    auto* page = control<QWidget>(f, "PictureMessages");
    const QPoint row(twips::toPixelsX(1500), twips::toPixelsY(3.5 * f->pageState().lineHeight));
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, row);
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, row);
    QVERIFY(!highlight(f)->isHidden());
    QCOMPARE(f->pageState().clickedLine, 33);

    QTest::keyClicks(searchBox(f), QStringLiteral("a"));
    QVERIFY(highlight(f)->isHidden());
    for (const char* tool : {"ImageCopy", "ImageHandout", "ImagePaste"})
        QVERIFY2(control<QWidget>(f, tool)->isHidden(), tool);
    QCOMPARE(f->pageState().clickedLine, 1);
    QVERIFY(!f->pageState().searchLogFlag);
    // What the user sees of it: the Search Logs command leaves the "Search" caption in its ink.
    dialogs_->expectMessage(dialogs::Answer::Ok); // "No Search Logs Found..."
    reader_->chooseMenuRow(kView, kSearchLogsRow);
    QVERIFY(captionIsInk(f));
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
    QVERIFY(!highlight(f)->isHidden());
    QCOMPARE(twips::top(highlight(f)),
             static_cast<double>((selected - holding[2]) * f->pageState().lineHeight));
    QVERIFY(f->pageState().searchLogFlag); // the search stays the current one
    QCOMPARE(bytesOf(file("SearchLog.html")), page);

    // A double click on the page's count line leaves the reader where it is.
    f->ShowLineAtTop(1);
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
    QVERIFY(!highlight(f)->isHidden());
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
        QLineEdit* box = searchBox(f);
        QPlainTextEdit* history = ::history(f);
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
    QLineEdit* box = searchBox(f);
    QPlainTextEdit* history = ::history(f);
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
    QPlainTextEdit* history = ::history(f);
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

// The viewer opened from the View menu on a saved log: a double click on a message of that log brings
// it to the top of the reader page, also when the last search holds no hit in it.
void SearchPanelTest::aDoubleClickInALogOpenedFromTheMenuOpensItsMessage() {
    const MessageStore& store = messageStore();
    int first = 0; // the first paragraph that holds "rosaire"
    for (int i = 1; i <= store.count && !first; ++i)
        if (store.paragraphs[i].contains(QStringLiteral("rosaire"), Qt::CaseInsensitive)) first = i;
    QVERIFY(first > 0);
    QVERIFY(!store.paragraphs[first].contains(QStringLiteral("xyzzy"), Qt::CaseInsensitive));
    dialogs_->expectMessage(dialogs::Answer::Yes);
    dialogs_->expectInput(QStringLiteral("rosaire"));
    runSearch(f, QStringLiteral("rosaire"));
    delete viewer::viewerWindow();
    // Another search, which finds nothing, takes the place of the last one.
    dialogs_->expectMessage(dialogs::Answer::Ok);
    runSearch(f, QStringLiteral("xyzzy"));

    f->ShowLineAtTop(1);
    reader_->chooseMenuRow(kView, kSearchLogsRow);
    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    auto* list = w->findChild<FileListBox*>(QStringLiteral("File1"));
    QCOMPARE(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    BrowserControl* b = viewerBrowser();
    QVERIFY(b->isVisible());
    QTRY_VERIFY(b->toPlainText().contains(QStringLiteral("Search Text Found in")));
    QTextCursor hit = b->document()->find(QStringLiteral("Search Text: rosaire"));
    do
        hit = b->document()->find(QStringLiteral("rosaire"), hit, QTextDocument::FindFlags());
    while (!hit.isNull() && !hit.charFormat().font().bold());
    QVERIFY(!hit.isNull());
    b->setTextCursor(hit);
    b->ensureCursorVisible();
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(hit).center());
    QCOMPARE(f->pageState().topLine, first);
    QVERIFY(!highlight(f)->isHidden());
    QCOMPARE(twips::top(highlight(f)), 0.0); // the message's first row is marked
}

QTEST_MAIN(SearchPanelTest)
#include "search_panel_test.moc"
