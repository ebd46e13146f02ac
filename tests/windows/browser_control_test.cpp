/*
 * Drives a BrowserControl through real files in a temporary folder and checks what a user would
 * see: text decoded by character set, colours and pictures in a screen grab, web archives, history
 * with its back and forward state, link clicks, and files it refuses to read. Before each case,
 * init makes a fresh folder and a 500 x 400 control shown on screen. It also swaps the shell
 * opener for a lambda that records each target in opened_, so nothing reaches the system. cleanup
 * restores the default opener before deleting both. The helpers write files, build 12 x 12
 * pictures, grab the viewport and click a found text at its middle, so each case reads as a user's
 * steps.
 */
#include "platform/browser_control.h"
#include "platform/shell_open.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <sys/stat.h>

namespace {

// Creates any missing parent folders first, so a nested path such as pages/pics/square.bmp can be
// written in one call.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Encodes a 12 x 12 picture of one flat colour in the given format. Drawn unscaled, it covers
// exactly 144 pixels of that colour, which is the count the picture checks expect.
QByteArray pictureBytes(const QColor& colour, const char* format) {
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The control as it shows on screen, scrolled to its top.
QImage shot(BrowserControl* b) {
    // Lets pending layout and paint events run before the grab, so the picture shows the page just
    // navigated to. The conversion gives every grab the same pixel format for exact colour
    // comparison.
    QCoreApplication::processEvents();
    return b->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts exact colour matches only, so blended or antialiased edges in a nearby shade are not
// counted.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// Clicks the middle of a text of the page shown, as the user would.
void clickText(BrowserControl* b, const QString& text) {
    // find selects the first occurrence of the text in the document; a missing text fails with the
    // text as the message.
    QTextCursor c = b->document()->find(text);
    QVERIFY2(!c.isNull(), qPrintable(text));
    // Moves to the middle character so the click lands inside the link and not on its boundary:
    // for "web site", 8 characters, the cursor sits 4 past the start.
    c.setPosition(c.selectionStart() + text.size() / 2);
    const QPoint at = b->cursorRect(c).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Keeps the last state reported through CommandStateChange for each button. Command 1 sets forward
// and any other command sets back, and reports counts every signal. Both flags start false, so a
// case that gets no signal reads as both disabled.
struct StateLog {
    explicit StateLog(BrowserControl* b) {
        QObject::connect(b, &BrowserControl::CommandStateChange, b, [this](int command, bool on) {
            (command == 1 ? forward : back) = on;
            ++reports;
        });
    }
    bool back = false;
    bool forward = false;
    int reports = 0;
};

} // namespace

class BrowserControlTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pagesWithoutACharacterSetAreWindows1252AndDeclaredOnesAreHonoured();
    void drawsColouredRulesPicturesBesideThePageAndTheDefaultFont();
    void showsAWebArchiveWithItsPictures();
    void backAndForwardFollowTheHistoryAndReportTheirState();
    void navigatingToThePageShownReadsItAgain();
    void localPageLinksAreFollowedInsideAndWebAddressesGoToTheSystem();
    void readsOnlyRegularFilesOfABoundedSize();
    void controlCharactersDrawNothing();

private:
    // Owned per case: created in init and deleted in cleanup, which removes every file the case
    // wrote.
    QTemporaryDir* dir_ = nullptr;
    BrowserControl* browser_ = nullptr;
    // Targets handed to the shell opener, in click order; cleared in init so each case starts
    // empty.
    QStringList opened_;
    // Joins a name under the temporary folder; the name may include subfolders.
    QString file(const QString& name) const { return dir_->filePath(name); }
};

void BrowserControlTest::init() {
    dir_ = new QTemporaryDir;
    browser_ = new BrowserControl(nullptr, QStringLiteral("WebBrowser1"));
    // A fixed size on screen gives cursorRect and the viewport grab real geometry, so click points
    // and pixel counts do not vary between runs.
    browser_->resize(500, 400);
    browser_->show();
    opened_.clear();
    // The recording opener reports success for every target, so the control behaves as if the
    // system had opened it.
    shell::setOpener([this](const QString& target) {
        opened_.append(target);
        return true;
    });
}

void BrowserControlTest::cleanup() {
    // Reset before deleting, because the opener's lambda captures this test object.
    shell::setOpener({});
    delete browser_;
    delete dir_;
}

// The first page declares no character set, so its bytes must decode as windows-1252 to give the
// expected text. The second page declares utf-8 in a meta tag, and its multi-byte sequences must
// give the same letters.
void BrowserControlTest::pagesWithoutACharacterSetAreWindows1252AndDeclaredOnesAreHonoured() {
    writeFile(file(QStringLiteral("plain.html")), "<html><body><p>Pri\xE8re \x93"
                                                  "ave\x94 co\xFBt \x80</p></body></html>");
    browser_->Navigate(file(QStringLiteral("plain.html")));
    QCOMPARE(browser_->toPlainText(), QStringLiteral("Prière “ave” coût €"));
    // LocationPath reports the path with native separators, not as it was passed to Navigate.
    QCOMPARE(browser_->LocationPath(), QDir::toNativeSeparators(file(QStringLiteral("plain.html"))));

    writeFile(file(QStringLiteral("utf8.html")),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
              "<body><p>Pri\xC3\xA8re \xE2\x80\x9C"
              "ave\xE2\x80\x9D</p></body></html>");
    browser_->Navigate(file(QStringLiteral("utf8.html")));
    QCOMPARE(browser_->toPlainText(), QStringLiteral("Prière “ave”"));
}

// One page checks four things. The body colour reaches the bottom-right corner beyond the content.
// The rule is drawn in its colour. Both pictures are drawn whole. The page uses the default font.
// The picture sources are relative and must resolve against the page's own folder (pages/), not
// the working directory.
void BrowserControlTest::drawsColouredRulesPicturesBesideThePageAndTheDefaultFont() {
    const QColor rule(0xC7, 0xC4, 0xEE);
    const QColor bmp(0x12, 0xAB, 0x34);
    const QColor png(0xAA, 0x22, 0x99);
    writeFile(file(QStringLiteral("pages/pics/square.bmp")), pictureBytes(bmp, "BMP"));
    writeFile(file(QStringLiteral("pages/other.png")), pictureBytes(png, "PNG"));
    writeFile(file(QStringLiteral("pages/page.html")),
              "<html><body bgcolor=\"#EDEDFF\"><p>one</p><hr color=\"#C7C4EE\"><p>two</p>"
              "<img src=\"pics/square.bmp\"> <img src=\"other.png\"></body></html>");
    browser_->Navigate(file(QStringLiteral("pages/page.html")));
    const QImage image = shot(browser_);
    // A pixel 5 in from the corner lies below and beside all content, so it can only show the body
    // colour.
    QCOMPARE(image.pixelColor(image.width() - 5, image.height() - 5), QColor(0xED, 0xED, 0xFF));
    // At least half the width in the rule's exact colour means the rule is drawn across the page
    // and not as a short or recoloured line.
    QVERIFY2(pixelsOf(image, rule) >= image.width() / 2, "the rule is drawn across the page in its colour");
    // 144 = 12 x 12, so the picture is drawn once, whole and unscaled.
    QCOMPARE(pixelsOf(image, bmp), 144);
    QCOMPARE(pixelsOf(image, png), 144);
    // Both the document's default font and the first block's character font must be this family,
    // so the page's text uses it and not just the document setting.
    QCOMPARE(browser_->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(browser_->document()->firstBlock().charFormat().font().family(),
             QStringLiteral("Times New Roman"));
}

void BrowserControlTest::showsAWebArchiveWithItsPictures() {
    const QColor byLocation(0x10, 0x20, 0xF0);
    const QColor byId(0xF0, 0x80, 0x10);
    // A multipart/related archive whose parts are separated by "--" plus the boundary, that is
    // "----sep", and closed by "----sep--". The HTML part is quoted-printable. There, "=3D" stands
    // for "=", and a trailing "=" with a line break joins "espa" to the next line. One picture is
    // found through its Content-Location, which matches the HTML part's Content-Location folder.
    // The other is found through a cid: source matched against its Content-ID.
    const QByteArray archive = "MIME-Version: 1.0\r\n"
                               "Content-Type: multipart/related; boundary=\"--sep\"; type=\"text/html\"\r\n"
                               "\r\n"
                               "----sep\r\n"
                               "Content-Type: text/html; charset=\"windows-1252\"\r\n"
                               "Content-Transfer-Encoding: quoted-printable\r\n"
                               "Content-Location: file:///C:/Docs/Other.htm\r\n"
                               "\r\n"
                               "<html><body><p>Messages en d'autres langues, fran=E7ais et espa=\r\n"
                               "=F1ol</p><hr color=3D\"#00C000\">\r\n"
                               "<img src=3D\"Other_files/a.bmp\"><img src=3D\"cid:b@docs\"></body></html>\r\n"
                               "----sep\r\n"
                               "Content-Type: image/bmp\r\n"
                               "Content-Transfer-Encoding: base64\r\n"
                               "Content-Location: file:///C:/Docs/Other_files/a.bmp\r\n"
                               "\r\n" +
                               pictureBytes(byLocation, "BMP").toBase64() +
                               "\r\n"
                               "----sep\r\n"
                               "Content-Type: image/png\r\n"
                               "Content-Transfer-Encoding: base64\r\n"
                               "Content-ID: <b@docs>\r\n"
                               "\r\n" +
                               pictureBytes(byId, "PNG").toBase64() + "\r\n----sep--\r\n";
    writeFile(file(QStringLiteral("Other.mht")), archive);
    browser_->Navigate(file(QStringLiteral("Other.mht")));
    // Only the first line is compared, since the rule and pictures follow it; the joined word
    // shows that the soft line break was removed.
    QCOMPARE(browser_->toPlainText().section(u'\n', 0, 0),
             QStringLiteral("Messages en d'autres langues, français et español"));
    const QImage image = shot(browser_);
    QCOMPARE(pixelsOf(image, byLocation), 144);
    QCOMPARE(pixelsOf(image, byId), 144);
    // The rule colour reaches the renderer only if "=3D" was decoded inside the attribute.
    QVERIFY(pixelsOf(image, QColor(0, 0xC0, 0)) >= image.width() / 2);

    // Back on a plain page, the archive's pictures are no longer found by its names.
    writeFile(file(QStringLiteral("Other_files/x.html")), "<img src=\"cid:b@docs\">");
    // The same cid: source on an ordinary page must draw nothing, so pictures from the archive do
    // not carry over to the next page.
    browser_->Navigate(file(QStringLiteral("Other_files/x.html")));
    QCOMPARE(pixelsOf(shot(browser_), byId), 0);
}

// about:blank becomes the first history entry, and both buttons start disabled. Each new page
// enables back. Going back enables forward. Going back from the first entry stays there. A new
// page after going back removes the entries ahead of it.
void BrowserControlTest::backAndForwardFollowTheHistoryAndReportTheirState() {
    StateLog state(browser_);
    for (const char* name : {"a.html", "b.html", "c.html"})
        writeFile(file(QString::fromLatin1(name)), QByteArray("<p>page ") + name + "</p>");

    browser_->Navigate(QStringLiteral("about:blank"));
    QCOMPARE(browser_->LocationPath(), QStringLiteral("about:blank"));
    QVERIFY(browser_->toPlainText().isEmpty());
    // True whether no signal came or false was reported, since StateLog starts with both flags
    // false.
    QVERIFY(!state.back && !state.forward);

    browser_->Navigate(file(QStringLiteral("a.html")));
    QVERIFY(state.back);
    QVERIFY(!state.forward);
    browser_->Navigate(file(QStringLiteral("b.html")));
    browser_->Navigate(file(QStringLiteral("c.html")));

    browser_->GoBack();
    QCOMPARE(browser_->toPlainText(), QStringLiteral("page b.html"));
    QVERIFY(state.back && state.forward);
    browser_->GoBack();
    // Three GoBack calls from c.html pass b.html and a.html and reach the first entry,
    // about:blank.
    browser_->GoBack();
    QCOMPARE(browser_->LocationPath(), QStringLiteral("about:blank"));
    QVERIFY(!state.back && state.forward);
    browser_->GoBack(); // nothing further back
    QCOMPARE(browser_->LocationPath(), QStringLiteral("about:blank"));

    browser_->GoForward();
    QCOMPARE(browser_->toPlainText(), QStringLiteral("page a.html"));
    QVERIFY(state.back && state.forward);
    browser_->GoForward();
    browser_->GoForward();
    QCOMPARE(browser_->toPlainText(), QStringLiteral("page c.html"));
    QVERIFY(state.back && !state.forward);

    // A new page after going back drops the pages ahead.
    browser_->GoBack();
    // The control is at b.html here, so c.html is dropped. The history becomes about:blank,
    // a.html, b.html, a.html, and forward turns off.
    browser_->Navigate(file(QStringLiteral("a.html")));
    QVERIFY(state.back && !state.forward);
}

// Navigating to the path already shown reads the file again, because its content changed on disk.
// It replaces the current entry instead of adding one, so history stays first.html,
// SearchLog.html.
void BrowserControlTest::navigatingToThePageShownReadsItAgain() {
    StateLog state(browser_);
    const QString page = file(QStringLiteral("SearchLog.html"));
    writeFile(file(QStringLiteral("first.html")), "<p>first</p>");
    browser_->Navigate(file(QStringLiteral("first.html")));
    writeFile(page, "<p>results of the first search</p>");
    browser_->Navigate(page);
    writeFile(page, "<p>results of the second search</p>");
    browser_->Navigate(page);
    QCOMPARE(browser_->toPlainText(), QStringLiteral("results of the second search"));
    // Read again in place: one step back still leads to the page before.
    browser_->GoBack();
    QCOMPARE(browser_->toPlainText(), QStringLiteral("first"));
    // first.html is the first entry of this case's history, so back is disabled and forward leads
    // to the search page.
    QVERIFY(!state.back && state.forward);
}

// The http, https and mailto links go to the shell opener in click order. The .txt and ftp links
// are neither opened nor followed. The relative .html link loads inside the control and adds a
// history entry.
void BrowserControlTest::localPageLinksAreFollowedInsideAndWebAddressesGoToTheSystem() {
    StateLog state(browser_);
    writeFile(file(QStringLiteral("sub/next.html")), "<p>the next page</p>");
    writeFile(file(QStringLiteral("notes.txt")), "not a page");
    writeFile(file(QStringLiteral("links.html")),
              "<p><a href=\"http://example.org/HolyBible.html\">web site</a></p>"
              "<p><a href=\"https://example.org/a?b=c\">secure site</a></p>"
              "<p><a href=\"mailto:someone@example.org\">write to us</a></p>"
              "<p><a href=\"notes.txt\">a text file</a></p>"
              "<p><a href=\"ftp://example.org/file\">old protocol</a></p>"
              "<p><a href=\"sub/next.html\">next page</a></p>");
    const QString links = file(QStringLiteral("links.html"));
    browser_->Navigate(links);

    clickText(browser_, QStringLiteral("web site"));
    clickText(browser_, QStringLiteral("secure site"));
    clickText(browser_, QStringLiteral("write to us"));
    QCOMPARE(opened_, QStringList({QStringLiteral("http://example.org/HolyBible.html"),
                                   QStringLiteral("https://example.org/a?b=c"),
                                   QStringLiteral("mailto:someone@example.org")}));
    clickText(browser_, QStringLiteral("a text file"));
    clickText(browser_, QStringLiteral("old protocol"));
    // Still 3: the text file and the ftp link did not reach the opener.
    QCOMPARE(opened_.size(), 3);
    // The refused links neither navigated nor changed the location.
    QCOMPARE(browser_->LocationPath(), QDir::toNativeSeparators(links));
    // No history entry was added, so links.html is still the first and only entry.
    QVERIFY(!state.back);

    clickText(browser_, QStringLiteral("next page"));
    QCOMPARE(browser_->toPlainText(), QStringLiteral("the next page"));
    QVERIFY(state.back);
    browser_->GoBack();
    QCOMPARE(browser_->LocationPath(), QDir::toNativeSeparators(links));
    // Going back shows the link page again without calling the opener.
    QCOMPARE(opened_.size(), 3);
}

// A pipe, a folder and a missing file each produce an error page whose text starts with a fixed
// sentence and names the path with native separators. A file one byte over kMaxFileBytes is
// refused as too large.
void BrowserControlTest::readsOnlyRegularFilesOfABoundedSize() {
    // A pipe would block a reader forever; a folder and a missing file cannot be read.
    const QString pipe = file(QStringLiteral("pipe.html"));
    // mkfifo returns 0 on success, so the case stops if the pipe could not be made.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QDir().mkpath(file(QStringLiteral("folder.html")));
    for (const QString& path :
         {pipe, file(QStringLiteral("folder.html")), file(QStringLiteral("missing.html"))}) {
        browser_->Navigate(path);
        QVERIFY2(browser_->toPlainText().startsWith(QStringLiteral("This page cannot be shown.")),
                 qPrintable(path));
        QVERIFY(browser_->toPlainText().contains(QDir::toNativeSeparators(path)));
    }

    QFile big(file(QStringLiteral("big.html")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize sets the length to one byte over the limit without writing any content.
    QVERIFY(big.resize(BrowserControl::kMaxFileBytes + 1));
    big.close();
    browser_->Navigate(big.fileName());
    QVERIFY(browser_->toPlainText().contains(QStringLiteral("too large")));
}

// The NUL that ends the message text, and any other control character, draws no box: the page shows as
// it does without them. TAB and line breaks stay white space.
void BrowserControlTest::controlCharactersDrawNothing() {
    // The clean page is the reference. The second page adds a NUL after the quote, and control
    // bytes plus a TAB between a and b where the clean page has one space. Read as windows-1252,
    // the \x9C byte in both gives the œ of the expected text.
    const QByteArray clean = "<html><body><p>dans un c\x9Cur tranquille.\"</p><p>a b</p></body></html>";
    // A static array keeps the embedded NUL. Taking sizeof minus the terminating NUL gives
    // QByteArray every byte, where a plain pointer would stop at the first NUL.
    static const char controls[] = "<html><body><p>dans un c\x9Cur tranquille.\"\0</p>"
                                   "<p>a\x01\x7F\x81\x0B\tb</p></body></html>";
    const QByteArray withControls(controls, sizeof controls - 1);
    writeFile(file(QStringLiteral("clean.html")), clean);
    writeFile(file(QStringLiteral("controls.html")), withControls);
    browser_->Navigate(file(QStringLiteral("clean.html")));
    const QImage want = shot(browser_);
    browser_->Navigate(file(QStringLiteral("controls.html")));
    // Whole-image equality: any box, gap or shift caused by the control characters changes at
    // least one pixel.
    QVERIFY(shot(browser_) == want);
    QCOMPARE(browser_->toPlainText(), QStringLiteral("dans un c\u0153ur tranquille.\"\na b"));
}

// QTEST_MAIN creates the application and runs each private slot as a case, with init before it and
// cleanup after it.
QTEST_MAIN(BrowserControlTest)
#include "browser_control_test.moc"
