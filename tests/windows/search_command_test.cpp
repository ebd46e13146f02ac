// The search panel on its own, over a small collection: the search as the user runs it from the search
// box, the save question and name, the viewer on the page, and what a double click in the viewer's page
// tells the reader.
#include "features/search/search_panel.h"
#include "features/viewer/viewer_window.h"
#include "platform/app_folder.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "store/message_store.h"
#include "windows/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>

namespace {

const QStringList kParagraphs = {QString(),
                                 QStringLiteral("1984"),
                                 QStringLiteral("Chers enfants, priez pour la paix."),
                                 QString(),
                                 QStringLiteral("La paix soit avec vous, la paix."),
                                 QStringLiteral("Rien ici."),
                                 QStringLiteral("Du  pain\tet <du> vin &\nde l'eau."),
                                 QStringLiteral("Du pain et <du> vin & de l'eau.")};
constexpr int kCount = 7;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString logFolder() {
    return appfolder::file(QStringLiteral("SearchLogsKesv"));
}
QString logFile(const QString& name) {
    return QDir(logFolder()).filePath(name);
}
QString searchPage() {
    return appfolder::file(QStringLiteral("SearchLog.html"));
}
QStringList logs() {
    return QDir(logFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

BrowserControl* browser() {
    Form7* w = viewer::viewerWindow();
    return w ? w->findChild<BrowserControl*>(QStringLiteral("WebBrowser1")) : nullptr;
}

// The count line of the search page now in the app folder, or -1 when there is none.
int pageCount() {
    const QByteArray page = bytesOf(searchPage());
    const QByteArray head = "<p><b>Search Text Found in ";
    const qsizetype at = page.lastIndexOf(head);
    if (at < 0) return -1;
    return page.mid(at + head.size(), page.indexOf(' ', at + head.size()) - at - head.size()).toInt();
}

// The reader's right-hand panel as far as the search needs it: a window with a panel, and the search
// panel's controls on it.
struct PanelWindow {
    QWidget window;
    QWidget* panel = new QWidget(&window);
    SearchPanel search{panel, &window};
    PanelWindow() {
        window.resize(400, 400);
        panel->setGeometry(window.rect());
        window.show();
    }
    // Types the text into the search box, replacing what it held, and clicks the search button.
    void runSearch(const QString& text) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        auto* button = window.findChild<QPushButton*>(QStringLiteral("Command2"));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
};

} // namespace

class SearchCommandTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingFoundSaysSoAndOpensNoViewer();
    void answeringNoShowsTheSearchPageInTheViewer();
    void savesUnderTheTypedNameWithHtmlAppendedAndReplacesALog();
    void refusesNamesThatLeaveTheFolderAndAsksAgain();
    void cancellingTheNameSavesNothing();
    void aPageOrALogThatCannotBeWrittenIsReported();
    void doubleClickingAMessageInTheViewerShowsItInTheReader();

private:
    TempAppFolder* folder_ = nullptr;
    PanelWindow* reader_ = nullptr;
    void runSearch(const QString& text) { reader_->runSearch(text); }
};

void SearchCommandTest::init() {
    folder_ = new TempAppFolder;
    QDir().mkpath(logFolder());
    // The collection the panel searches: the small one above.
    MessageStore& store = messageStore();
    store = MessageStore();
    store.paragraphs = kParagraphs;
    store.displayLines = kParagraphs;
    store.count = kCount;
    reader_ = new PanelWindow;
}

void SearchCommandTest::cleanup() {
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete reader_;
    delete folder_;
}

void SearchCommandTest::nothingFoundSaysSoAndOpensNoViewer() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Ok);
    runSearch(QStringLiteral("introuvable"));
    QCOMPARE(pageCount(), 0);
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("No Match Found for your Search"));
    QCOMPARE(boxes.messages[0].buttons, dialogs::Buttons::Ok);
    QCOMPARE(boxes.messages[0].title, dialogs::applicationTitle());
    QVERIFY(bytesOf(searchPage())
                .contains("<p><b>Search Text Found in 0 Messages</b></p>\r\n</body>\r\n</html>\r\n"));
    QCOMPARE(viewer::viewerWindow(), nullptr);
    QVERIFY(logs().isEmpty());
}

void SearchCommandTest::answeringNoShowsTheSearchPageInTheViewer() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::No);
    runSearch(QStringLiteral("PAIX"));
    QCOMPARE(pageCount(), 2);
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("Search Completed. Do you want to Save it to a File?"));
    QCOMPARE(boxes.messages[0].buttons, dialogs::Buttons::YesNo);
    QCOMPARE(boxes.messages[0].icon, dialogs::Icon::Information);
    QCOMPARE(boxes.messages[0].title, QStringLiteral("Search"));
    QVERIFY(boxes.prompts.isEmpty());
    QVERIFY(logs().isEmpty());

    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Search Logs"));
    QCOMPARE(browser()->LocationPath(), QDir::toNativeSeparators(searchPage()));
    QVERIFY(browser()->isVisible());

    // The first occurrence of each matching paragraph is red and bold on screen.
    const QTextDocument* page = browser()->document();
    QTextCursor hit = page->find(QStringLiteral("paix soit"));
    QVERIFY(!hit.isNull());
    hit = page->find(QStringLiteral("paix"), hit.selectionStart() - 1);
    QTextCursor one(hit.block());
    one.setPosition(hit.selectionStart() + 1);
    QCOMPARE(one.charFormat().foreground().color(), QColor(0xFF, 0, 0));
    QVERIFY(one.charFormat().font().bold());
    QTextCursor later = page->find(QStringLiteral("la paix."), hit.selectionEnd());
    later.setPosition(later.selectionEnd() - 2);
    QVERIFY(later.charFormat().foreground().color() != QColor(0xFF, 0, 0));
    QVERIFY(page->toPlainText().contains(QStringLiteral("Search Text Found in 2 Messages")));
}

void SearchCommandTest::savesUnderTheTypedNameWithHtmlAppendedAndReplacesALog() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("ma recherche"));
    runSearch(QStringLiteral("priez"));
    QCOMPARE(pageCount(), 1);
    QCOMPARE(boxes.prompts.size(), 1);
    QCOMPARE(boxes.prompts[0].prompt, QStringLiteral("Enter File Name"));
    QCOMPARE(boxes.prompts[0].title, QStringLiteral("Save"));
    QCOMPARE(boxes.prompts[0].defaultText, QStringLiteral("priez"));
    QCOMPARE(logs(), QStringList({QStringLiteral("ma recherche.html")}));
    QCOMPARE(bytesOf(logFile(QStringLiteral("ma recherche.html"))), bytesOf(searchPage()));
    QCOMPARE(browser()->LocationPath(),
             QDir::toNativeSeparators(logFile(QStringLiteral("ma recherche.html"))));
    Form7* w = viewer::viewerWindow();
    QCOMPARE(w->findChild<FileListBox*>(QStringLiteral("File1"))->count(), 1);

    // A name that already ends in ".html" gets another; the same name again replaces the log.
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("paix.html"));
    runSearch(QStringLiteral("paix"));
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("ma recherche"));
    runSearch(QStringLiteral("1984"));
    QCOMPARE(logs(), QStringList({QStringLiteral("ma recherche.html"), QStringLiteral("paix.html.html")}));
    QVERIFY(bytesOf(logFile(QStringLiteral("ma recherche.html")))
                .contains("<font color=\"#FF0000\">1984</font>"));
    QCOMPARE(viewer::viewerWindow(), w);
    QCOMPARE(w->findChild<FileListBox*>(QStringLiteral("File1"))->count(), 2);
    QCOMPARE(browser()->toPlainText().count(QStringLiteral("1984")), 2);
    QCOMPARE(boxes.unexpected, 0);
}

void SearchCommandTest::refusesNamesThatLeaveTheFolderAndAsksAgain() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("../x"));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QStringLiteral("ma recherche/b"));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QStringLiteral("CON"));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QStringLiteral("x"));
    runSearch(QStringLiteral("paix"));

    QCOMPARE(boxes.prompts.size(), 4);
    QCOMPARE(boxes.prompts[1].defaultText, QStringLiteral("../x")); // the name to correct is proposed again
    QCOMPARE(boxes.messages.size(), 4);
    const char* refused[] = {"../x", "ma recherche/b", "CON"};
    for (int i = 1; i <= 3; ++i) {
        const QString text = boxes.messages[i].text;
        // The name as typed, read as one piece: no line of the box breaks between its quotes.
        QString read = text;
        read.remove(QChar(0x2060)).replace(QChar(0x00A0), u' ');
        QVERIFY2(read.contains(u'"' + QString::fromLatin1(refused[i - 1]) + u'"'), qPrintable(text));
        const qsizetype open = text.indexOf(u'"');
        const qsizetype close = text.indexOf(u'"', open + 1);
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        for (qsizetype k = open + 2; k < close; ++k) {
            lines.setPosition(k);
            QVERIFY2(!lines.isAtBoundary(), qPrintable(text.left(k)));
        }
        QCOMPARE(boxes.messages[i].icon, dialogs::Icon::Exclamation);
    }
    QCOMPARE(logs(), QStringList({QStringLiteral("x.html")}));
    QVERIFY(!QFile::exists(appfolder::file(QStringLiteral("x.html"))));
    QVERIFY(!QFile::exists(QDir(folder_->path()).filePath(QStringLiteral("../x.html"))));
    QVERIFY(!QFile::exists(logFile(QStringLiteral("ma recherche/b.html"))));
    QCOMPARE(browser()->LocationPath(), QDir::toNativeSeparators(logFile(QStringLiteral("x.html"))));
    QCOMPARE(boxes.unexpected, 0);
}

void SearchCommandTest::cancellingTheNameSavesNothing() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QString());
    runSearch(QStringLiteral("paix"));
    QVERIFY(logs().isEmpty());
    QCOMPARE(browser()->LocationPath(), QDir::toNativeSeparators(searchPage()));

    // A refused name, then Cancel: still nothing saved, the search page shown.
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("   "));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QString());
    runSearch(QStringLiteral("ici"));
    QVERIFY(logs().isEmpty());
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Rien ici.")));
    QCOMPARE(boxes.unexpected, 0);
}

void SearchCommandTest::aPageOrALogThatCannotBeWrittenIsReported() {
    ScriptedDialogs boxes;
    // A log of the chosen name that is a folder cannot be replaced: the reason, then the search page.
    QVERIFY(QDir(logFolder()).mkdir(QStringLiteral("blocked.html")));
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("blocked"));
    boxes.expectMessage(dialogs::Answer::Ok);
    runSearch(QStringLiteral("paix"));
    QCOMPARE(boxes.messages.size(), 2);
    QVERIFY2(
        boxes.messages[1].text.contains(QDir::toNativeSeparators(logFile(QStringLiteral("blocked.html")))),
        qPrintable(boxes.messages[1].text));
    QCOMPARE(browser()->LocationPath(), QDir::toNativeSeparators(searchPage()));
    QVERIFY(browser()->toPlainText().contains(QStringLiteral("Search Text: paix")));

    // The search page itself cannot be written: the reason, and nothing shows an earlier search.
    QVERIFY(QFile::remove(searchPage()));
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("SearchLog.html")));
    boxes.expectMessage(dialogs::Answer::Ok);
    runSearch(QStringLiteral("1984"));
    QVERIFY(QFileInfo(searchPage()).isDir());
    QCOMPARE(boxes.messages.size(), 3);
    QVERIFY2(boxes.messages[2].text.contains(QDir::toNativeSeparators(searchPage())),
             qPrintable(boxes.messages[2].text));
    QVERIFY(!browser()->toPlainText().contains(QStringLiteral("1984")));
    QCOMPARE(boxes.unexpected, 0);
}

QTEST_MAIN(SearchCommandTest)
#include "search_command_test.moc"

// A double click on a message of the viewer's page: a hit of the last search is chosen as F3 would
// choose it; a message of an older page is shown by its first line; the page's count line is none.
void SearchCommandTest::doubleClickingAMessageInTheViewerShowsItInTheReader() {
    QList<int> hitEntries;
    QList<int> lines;
    QStringList captions;
    connect(&reader_->search, &SearchPanel::hitChosen, this,
            [&](const search::ParagraphHit& hit) { hitEntries << hit.entry; });
    connect(&reader_->search, &SearchPanel::lineChosen, this, [&](int line) { lines << line; });
    connect(&reader_->search, &SearchPanel::statusCaption, this, [&](const QString& c) { captions << c; });
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectInput(QStringLiteral("pain"));
    runSearch(QStringLiteral("pain"));
    QCOMPARE(pageCount(), 2);
    const QByteArray page = bytesOf(searchPage());

    // On the word "vin" of the first hit, as the user sees it, and on the page's count line. The first
    // hit is entry 6, whose TAB, line feed and double space the page shows as single spaces; entry 7
    // reads the same once those are single spaces, and is not the one chosen.
    auto doubleClick = [](const QString& text) {
        BrowserControl* b = browser();
        const QTextCursor at = b->document()->find(text);
        QVERIFY(!at.isNull());
        QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(at).center());
    };
    doubleClick(QStringLiteral("vin"));
    QCOMPARE(hitEntries, QList<int>({6}));
    QCOMPARE(captions, QStringList({QStringLiteral("Search hits: 1 of 2")}));
    doubleClick(QStringLiteral("Found in"));
    QCOMPARE(hitEntries, QList<int>({6}));
    QVERIFY(lines.isEmpty());
    QCOMPARE(bytesOf(searchPage()), page); // the page is only read

    // A search for another text; the viewer goes back to the saved page of the first, whose messages
    // hold no hit of this search.
    boxes.expectMessage(dialogs::Answer::No);
    runSearch(QStringLiteral("paix"));
    Form7* w = viewer::viewerWindow();
    QVERIFY(w);
    auto* back = w->findChild<QPushButton*>(QStringLiteral("CommandToolBar0"));
    QVERIFY(back && back->isVisible() && back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser()->LocationPath(), QDir::toNativeSeparators(logFile(QStringLiteral("pain.html"))));
    captions.clear();
    doubleClick(QStringLiteral("vin"));
    QCOMPARE(lines, QList<int>({6}));
    QCOMPARE(hitEntries, QList<int>({6}));
    QVERIFY(captions.isEmpty());
    QCOMPARE(boxes.unexpected, 0);
}
