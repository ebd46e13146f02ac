#include "features/search/search_command.h"
#include "features/search/search_page.h"
#include "features/viewer/viewer_window.h"
#include "platform/app_folder.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "windows/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBlock>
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

// A search as the reader window runs it.
int runSearch(const QString& text) {
    const search::SearchRun run = search::WriteSearchPage(text, kParagraphs, kCount);
    if (!run.written) return -1;
    search::PresentSearchPage(text, run.matches);
    return run.matches;
}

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
    void doubleClickingAHitNamesItsParagraph();

private:
    TempAppFolder* folder_ = nullptr;
};

void SearchCommandTest::init() {
    folder_ = new TempAppFolder;
    QDir().mkpath(logFolder());
}

void SearchCommandTest::cleanup() {
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete folder_;
}

void SearchCommandTest::nothingFoundSaysSoAndOpensNoViewer() {
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::Ok);
    QCOMPARE(runSearch(QStringLiteral("introuvable")), 0);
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
    QCOMPARE(runSearch(QStringLiteral("PAIX")), 2);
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
    QCOMPARE(runSearch(QStringLiteral("priez")), 1);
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
    boxes.expectInput(QStringLiteral("a/b"));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QStringLiteral("CON"));
    boxes.expectMessage(dialogs::Answer::Ok);
    boxes.expectInput(QStringLiteral("x"));
    runSearch(QStringLiteral("paix"));

    QCOMPARE(boxes.prompts.size(), 4);
    QCOMPARE(boxes.prompts[1].defaultText, QStringLiteral("../x")); // the name to correct is proposed again
    QCOMPARE(boxes.messages.size(), 4);
    const char* refused[] = {"../x", "a/b", "CON"};
    for (int i = 1; i <= 3; ++i) {
        QVERIFY2(boxes.messages[i].text.contains(QString::fromLatin1(refused[i - 1])),
                 qPrintable(boxes.messages[i].text));
        QCOMPARE(boxes.messages[i].icon, dialogs::Icon::Exclamation);
    }
    QCOMPARE(logs(), QStringList({QStringLiteral("x.html")}));
    QVERIFY(!QFile::exists(appfolder::file(QStringLiteral("x.html"))));
    QVERIFY(!QFile::exists(QDir(folder_->path()).filePath(QStringLiteral("../x.html"))));
    QVERIFY(!QFile::exists(logFile(QStringLiteral("a/b.html"))));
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
    QCOMPARE(runSearch(QStringLiteral("1984")), -1);
    QCOMPARE(boxes.messages.size(), 3);
    QVERIFY2(boxes.messages[2].text.contains(QDir::toNativeSeparators(searchPage())),
             qPrintable(boxes.messages[2].text));
    QVERIFY(!browser()->toPlainText().contains(QStringLiteral("1984")));
    QCOMPARE(boxes.unexpected, 0);
}

QTEST_MAIN(SearchCommandTest)
#include "search_command_test.moc"

void SearchCommandTest::doubleClickingAHitNamesItsParagraph() {
    QStringList shown;
    viewer::SetMessageOpener([&shown](const QString& text) { shown << text; });
    ScriptedDialogs boxes;
    boxes.expectMessage(dialogs::Answer::No);
    QCOMPARE(runSearch(QStringLiteral("pain")), 2);
    const QByteArray page = bytesOf(searchPage());

    // On the word "vin" of the first hit, as the user sees it, and on the page's count line.
    BrowserControl* b = browser();
    const QTextCursor hit = b->document()->find(QStringLiteral("vin"));
    QVERIFY(!hit.isNull());
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(hit).center());
    const QTextCursor count = b->document()->find(QStringLiteral("Found in"));
    QTest::mouseDClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, b->cursorRect(count).center());
    viewer::SetMessageOpener({});

    QCOMPARE(shown.size(), 2);
    // The first hit is entry 6, whose TAB, line feed and double space the page shows as single spaces.
    QCOMPARE(search::FindShownParagraph(shown[0], kParagraphs, kCount), 6);
    QCOMPARE(search::FindShownParagraph(shown[1], kParagraphs, kCount), 0);
    QCOMPARE(bytesOf(searchPage()), page); // the page is only read
    QCOMPARE(boxes.unexpected, 0);
}
