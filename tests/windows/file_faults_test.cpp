// The program's saves when the file system fails under them: an app folder that cannot be written, a
// disk that fills up part of the way through a write, a file that vanishes while the program holds it,
// and files nobody may read. Nothing saved before may be lost, and what is not saved is said, with the
// file and the reason.
#include "features/handout/handout_rules.h"
#include "features/handout/handout_window.h"
#include "features/notes/notes_window.h"
#include "features/viewer/viewer_window.h"
#include "platform/auto_label.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "settings/profile_file.h"
#include "shared/globals.h"
#include "store/message_store.h"
#include "support/file_faults.h"
#include "support/pipe_watchdog.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>

using testsupport::bytesOf;
using testsupport::click;

namespace {

constexpr int kView = 1;

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

void typeInto(QWidget* w, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QPlainTextEdit* notesText() {
    Form3* w = notes::notesWindow();
    return w ? w->findChild<QPlainTextEdit*>(QStringLiteral("Text1")) : nullptr;
}

// The bookmark list, as the reader window shows it.
QListWidget* bookmarkList(const Form1* f) {
    return f->findChild<QListWidget*>(QStringLiteral("List2"));
}

// Adds a bookmark for the first paragraph of the text, shown at the top of the page.
void addBookmarkAtTop(Form1* f) {
    const MessageStore& store = messageStore();
    int first = 1;
    while (first < store.count && store.paragraphs.at(first).isEmpty())
        ++first;
    f->ShowLineAtTop(first);
    const QPoint p(twips::toPixelsX(1500), twips::toPixelsY(0.5 * f->pageState().lineHeight));
    QTest::mousePress(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier, p);
    click(f->findChild<QPushButton*>(QStringLiteral("CommandBookmark")));
}

// A complete three-line message for the Handout window, named "16 mars 1984".
handout::Source handoutSource() {
    handout::Source s;
    handout::Selection& sel = s.selection;
    sel.highlightVisible = true;
    sel.start = 3;
    sel.end = 5;
    sel.displayLines = {
        QString(),
        QStringLiteral("1984"),
        QString(),
        QStringLiteral("16 mars 1984 \"Mes chers enfants ! Je vous appelle"),
        QStringLiteral("\u00E0 \u00EAtre des ap\u00F4tres de l'amour dans ce monde inquiet."),
        QStringLiteral("Merci d'avoir r\u00E9pondu \u00E0 mon appel.\""),
        QString(),
    };
    sel.paragraphs = QStringList(sel.displayLines.size());
    sel.paragraphs[1] = sel.displayLines[1];
    sel.paragraphs[3] = sel.displayLines[3];
    sel.count = 6;
    s.fontName = QStringLiteral("Times New Roman");
    s.fontSize = 12;
    s.textColour = QColor(0x51, 0x51, 0x7D);
    s.highlightHeight = 3 * 285;
    return s;
}

// The system's own words for an error number, as a message shows them.
QString reasonFor(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

void expectNamed(const dialogs::MessageRequest& box, const QString& path, const QString& reason = {}) {
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    if (!reason.isEmpty()) QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(box.icon, dialogs::Icon::Exclamation);
}

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aReadOnlyFolderLosesNothingAndSaysWhatWasNotSaved();
    void aDiskThatFillsUpKeepsEveryOldFileWhole();
    void notesWhoseFileVanishedAreWrittenAgainOnClose();
    void aSearchLogGoneBeforeItIsOpenedShowsWhy();
    void lockedFilesAreNeitherOpenedEmptyNorSilentlyReplaced();
    void pipesInPlaceOfTheFilesAreNeitherWaitedOnNorReplaced();
    void notesAndSettingsOverTheirLimitAreNotOpenedNorRewritten();
    void filesTheUserDidNotChangeAreNotRewrittenAtClose();
    void linkedFilesAreWrittenWhereTheyLeadAndStayLinks();

private:
    QString file(const QString& name) const { return reader_->folder().file(name); }
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> boxes_;
    QStringList opened_;
    Form1* f = nullptr;
};

void FileFaultsTest::init() {
    globals::notesMode = false;
    reader_ = std::make_unique<ReaderFixture>();
    boxes_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
    opened_.clear();
    shell::setOpener([this](const QString& target) {
        opened_.append(target);
        return true;
    });
}

void FileFaultsTest::cleanup() {
    QCOMPARE(boxes_->unexpected, 0);
    globals::notesMode = false;
    delete notes::notesWindow();
    delete handout::handoutWindow();
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::setOpener({});
    boxes_.reset();
    reader_.reset();
}

void FileFaultsTest::aReadOnlyFolderLosesNothingAndSaysWhatWasNotSaved() {
    const QMap<QString, QByteArray> saved = {
        {QStringLiteral("KesvMesgs.ini"), "[Settings]\r\nTxtSze=Medium\r\n"},
        {QStringLiteral("Bookmarks.dat"), QByteArray(100, 'k') + '~' + QByteArray(100, 'n') + "\r\n"},
        {QStringLiteral("Search.dat"), "\"paix\"\r\n"},
        {QStringLiteral("Notes.Dat"), "old notes\r\n"},
        {QStringLiteral("KesvMessages.txt"), "an older export"},
    };
    reader_->restart([&] {
        for (auto it = saved.begin(); it != saved.end(); ++it)
            put(file(it.key()), it.value());
    });
    f = reader_->form();
    QCOMPARE(bookmarkList(f)->count(), 1);
    QCOMPARE(f->pageState().fontSize, 13);
    // A bookmark added and a line typed into the history: both are to be saved at the close.
    addBookmarkAtTop(f);
    typeInto(f->findChild<QPlainTextEdit*>(QStringLiteral("Text2")), QStringLiteral("amour"));
    const QStringList before = filesIn(reader_->folder().path());

    {
        filefaults::Mode readOnly(reader_->folder().path(), filefaults::kReadOnlyFolder);
        QVERIFY(readOnly.ok());
        filefaults::OrdinaryUser user;
        if (!user.ok()) QSKIP("this process cannot act as an ordinary user");
        const QString denied = reasonFor(EACCES);

        // A text size applies at once; that the setting is not kept goes without a word.
        menudriver::chooseSize(f, 2);
        QCOMPARE(f->pageState().fontSize, 14);
        QCOMPARE(boxes_->messages.size(), 0);

        // An export names the file and the reason, and nothing is opened.
        boxes_->expectMessage(dialogs::Answer::Ok);
        QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile,
                                              QStringLiteral("Save Messages to Text File")));
        QCOMPARE(boxes_->messages.size(), 1);
        expectNamed(boxes_->messages[0], file(QStringLiteral("KesvMessages.txt")), denied);
        QVERIFY(opened_.isEmpty());

        // The notes open (they can be read); closing them cannot save: the window stays with the text.
        QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
        QVERIFY(notesText());
        typeInto(notesText(), QStringLiteral(" and new"));
        boxes_->expectMessage(dialogs::Answer::Cancel);
        QVERIFY(!notes::notesWindow()->close());
        QCOMPARE(boxes_->messages.size(), 2);
        expectNamed(boxes_->messages[1], file(QStringLiteral("Notes.Dat")), denied);
        QCOMPARE(boxes_->messages[1].buttons, dialogs::Buttons::RetryCancel);
        QCOMPARE(notesText()->toPlainText(), QStringLiteral("old notes and new"));

        // Closing the reader: the bookmarks, the history and the open notes are each said not saved.
        boxes_->expectMessage(dialogs::Answer::Ok);
        boxes_->expectMessage(dialogs::Answer::Ok);
        boxes_->expectMessage(dialogs::Answer::Cancel);
        f->close();
        QCOMPARE(boxes_->messages.size(), 5);
        expectNamed(boxes_->messages[2], file(QStringLiteral("Bookmarks.dat")), denied);
        expectNamed(boxes_->messages[3], file(QStringLiteral("Search.dat")), denied);
        expectNamed(boxes_->messages[4], file(QStringLiteral("Notes.Dat")), denied);
    }

    for (auto it = saved.begin(); it != saved.end(); ++it)
        QCOMPARE(bytesOf(file(it.key())), it.value());
    QCOMPARE(filesIn(reader_->folder().path()), before);
}

void FileFaultsTest::aDiskThatFillsUpKeepsEveryOldFileWhole() {
    QByteArray bookmarks;
    for (int i = 0; i < 10; ++i)
        bookmarks += QByteArray(100, char('a' + i)) + '~' + QByteArray(100, 'n') + "\r\n";
    const QMap<QString, QByteArray> saved = {
        {QStringLiteral("Bookmarks.dat"), bookmarks},
        {QStringLiteral("Search.dat"), '"' + QByteArray(700, 'h') + "\"\r\n"},
        {QStringLiteral("Notes.Dat"), "old notes\r\n"},
        {QStringLiteral("KesvMessages.html"), "an older export"},
        {QStringLiteral("16 mars 1984.bmp"), "an older handout"},
    };
    reader_->restart([&] {
        for (auto it = saved.begin(); it != saved.end(); ++it)
            put(file(it.key()), it.value());
    });
    f = reader_->form();
    QCOMPARE(bookmarkList(f)->count(), 10);
    addBookmarkAtTop(f);
    typeInto(f->findChild<QPlainTextEdit*>(QStringLiteral("Text2")), QStringLiteral("amour"));
    const QStringList before = filesIn(reader_->folder().path());

    QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
    typeInto(notesText(), QString(600, u'x'));
    QCOMPARE(notesText()->toPlainText(), QStringLiteral("old notes") + QString(600, u'x'));
    const handout::Source source = handoutSource();
    handout::ImageHandout_Click([&] { return source; });
    Form8* handoutWindow = handout::handoutWindow();
    QVERIFY(handoutWindow);
    QCOMPARE(handoutWindow->TextPopup->text(), QStringLiteral("16 mars 1984"));

    {
        // Room for 512 bytes a file: every one of these is larger.
        filefaults::DiskFull full(512);
        QVERIFY(full.ok());
        const QString reason = reasonFor(EFBIG);

        boxes_->expectMessage(dialogs::Answer::Ok);
        QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile,
                                              QStringLiteral("Save Messages to HTML File")));
        QCOMPARE(boxes_->messages.size(), 1);
        expectNamed(boxes_->messages[0], file(QStringLiteral("KesvMessages.html")), reason);
        QVERIFY(opened_.isEmpty());

        boxes_->expectMessage(dialogs::Answer::Ok);
        click(handoutWindow->findChild<ImageControl*>(QStringLiteral("ImageMenu0")));
        QCOMPARE(boxes_->messages.size(), 2);
        expectNamed(boxes_->messages[1], file(QStringLiteral("16 mars 1984.bmp")), reason);
        QVERIFY(!handoutWindow->TextPopup->text().startsWith(QStringLiteral("Saved to")));

        boxes_->expectMessage(dialogs::Answer::Cancel);
        QVERIFY(!notes::notesWindow()->close());
        expectNamed(boxes_->messages[2], file(QStringLiteral("Notes.Dat")), reason);
        QCOMPARE(notesText()->toPlainText(), QStringLiteral("old notes") + QString(600, u'x'));

        boxes_->expectMessage(dialogs::Answer::Ok);
        boxes_->expectMessage(dialogs::Answer::Ok);
        boxes_->expectMessage(dialogs::Answer::Cancel);
        f->close();
        QCOMPARE(boxes_->messages.size(), 6);
        expectNamed(boxes_->messages[3], file(QStringLiteral("Bookmarks.dat")), reason);
        expectNamed(boxes_->messages[4], file(QStringLiteral("Search.dat")), reason);
        expectNamed(boxes_->messages[5], file(QStringLiteral("Notes.Dat")), reason);
    }

    for (auto it = saved.begin(); it != saved.end(); ++it)
        QCOMPARE(bytesOf(file(it.key())), it.value());
    // No part of a new file is left beside the old ones (the settings, small enough, were written).
    QStringList after = filesIn(reader_->folder().path());
    after.removeAll(QStringLiteral("KesvMesgs.ini"));
    QStringList expected = before;
    expected.removeAll(QStringLiteral("KesvMesgs.ini"));
    QCOMPARE(after, expected);
}

void FileFaultsTest::notesWhoseFileVanishedAreWrittenAgainOnClose() {
    const QString path = file(QStringLiteral("Notes.Dat"));
    put(path, "kept notes\r\n");
    QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
    QCOMPARE(notesText()->toPlainText(), QStringLiteral("kept notes"));
    // Another program deletes the file while the window shows the notes, unchanged.
    QVERIFY(QFile::remove(path));
    QVERIFY(notes::notesWindow()->close());
    QCOMPARE(bytesOf(path), QByteArray("kept notes\r\n"));
    QCOMPARE(boxes_->messages.size(), 0);
}

void FileFaultsTest::aSearchLogGoneBeforeItIsOpenedShowsWhy() {
    const QString logs = file(QStringLiteral("SearchLogsKesv"));
    QVERIFY(QDir().mkpath(logs));
    put(QDir(logs).filePath(QStringLiteral("gone.html")), "<p>gone</p>");
    put(QDir(logs).filePath(QStringLiteral("kept.html")), "<p>kept</p>");
    viewer::ShowSearchLogs();
    Form7* w = viewer::viewerWindow();
    QVERIFY(w);
    auto* list = w->findChild<FileListBox*>(QStringLiteral("File1"));
    QCOMPARE(list->count(), 2);

    QVERIFY(QFile::remove(QDir(logs).filePath(QStringLiteral("gone.html"))));
    const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("gone.html"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found[0]).center());
    const QString page = w->findChild<BrowserControl*>(QStringLiteral("WebBrowser1"))->toPlainText();
    QVERIFY2(page.contains(QStringLiteral("cannot be shown")), qPrintable(page));
    QVERIFY2(page.contains(QDir::toNativeSeparators(QDir(logs).filePath(QStringLiteral("gone.html")))),
             qPrintable(page));
    QCOMPARE(boxes_->messages.size(), 0);
}

void FileFaultsTest::lockedFilesAreNeitherOpenedEmptyNorSilentlyReplaced() {
    const QMap<QString, QByteArray> saved = {
        {QStringLiteral("Bookmarks.dat"), QByteArray(100, 'k') + '~' + QByteArray(100, 'n') + "\r\n"},
        {QStringLiteral("Search.dat"), "\"paix\"\r\n"},
        {QStringLiteral("Notes.Dat"), "locked notes\r\n"},
    };
    {
        // The folder is open to everyone; the three files, made while the program is closed, to no one
        // (chmod 000), not even to the user who made them.
        filefaults::Mode open(reader_->folder().path(), filefaults::kOpenFolder);
        QVERIFY(open.ok());
        filefaults::OrdinaryUser user;
        if (!user.ok()) QSKIP("this process cannot act as an ordinary user");
        reader_->restart([&] {
            for (auto it = saved.begin(); it != saved.end(); ++it) {
                put(file(it.key()), it.value());
                QVERIFY(QFile::setPermissions(file(it.key()), filefaults::kLockedFile));
            }
        });
        f = reader_->form();
        QCOMPARE(bytesOf(file(QStringLiteral("Notes.Dat"))), QByteArray("<unreadable>"));

        // Unreadable lists start empty and are left alone when nothing changed.
        reader_->restart();
        f = reader_->form();
        QCOMPARE(bookmarkList(f)->count(), 0);
        QVERIFY(control<QPlainTextEdit>(f, "Text2")->toPlainText().isEmpty());

        // Unreadable notes are not opened: an empty window could not then replace them.
        boxes_->expectMessage(dialogs::Answer::Ok);
        QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
        QCOMPARE(boxes_->messages.size(), 1);
        expectNamed(boxes_->messages[0], file(QStringLiteral("Notes.Dat")), reasonFor(EACCES));
        QVERIFY(!notes::notesWindow());

        // A bookmark added in this run: replacing the unreadable file is asked, and No keeps it.
        addBookmarkAtTop(f);
        QCOMPARE(bookmarkList(f)->count(), 1);
        boxes_->expectMessage(dialogs::Answer::No);
        f->close();
        QCOMPARE(boxes_->messages.size(), 2);
        QCOMPARE(boxes_->messages[1].buttons, dialogs::Buttons::YesNo);
        QCOMPARE(boxes_->messages[1].defaultAnswer, dialogs::Answer::No); // Enter keeps the file
        expectNamed(boxes_->messages[1], file(QStringLiteral("Bookmarks.dat")));
    }
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        QVERIFY(QFile::setPermissions(file(it.key()), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(bytesOf(file(it.key())), it.value());
    }
}

// Named pipes where the program's files should be (made with mkfifo while the program is closed): the
// program starts without waiting on them, with the settings' defaults, File > Notes says that the
// notes cannot be read, and closing leaves every pipe as it was.
void FileFaultsTest::pipesInPlaceOfTheFilesAreNeitherWaitedOnNorReplaced() {
    const QStringList names = {QStringLiteral("KesvMesgs.ini"), QStringLiteral("Notes.Dat"),
                               QStringLiteral("Bookmarks.dat"), QStringLiteral("Search.dat")};
    QStringList paths;
    for (const QString& name : names)
        paths.append(file(name));
    {
        pipes::Watchdog watchdog(paths);
        reader_->restart([&] {
            for (const QString& path : paths) {
                QFile::remove(path); // the settings written by the close
                QVERIFY2(pipes::make(path), qPrintable(path));
            }
        });
        f = reader_->form();
        QVERIFY2(!watchdog.fired(), "the start waited on a pipe");
        // The settings' defaults: 12000 twips wide, the text Small.
        QCOMPARE(twips::windowWidth(f), 12000.0);
        QVERIFY(std::abs(twips::windowHeight(f) - 8364) < 15);
        QCOMPARE(bookmarkList(f)->count(), 0);
        QVERIFY(control<QPlainTextEdit>(f, "Text2")->toPlainText().isEmpty());

        boxes_->expectMessage(dialogs::Answer::Ok);
        QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
        QVERIFY2(!watchdog.fired(), "File > Notes waited on a pipe");
        QCOMPARE(boxes_->messages.size(), 1);
        expectNamed(boxes_->messages[0], file(QStringLiteral("Notes.Dat")),
                    QStringLiteral("It is not a regular file."));
        QVERIFY(!notes::notesWindow());

        f->close();
        QVERIFY2(!watchdog.fired(), "closing waited on a pipe");
    }
    QCOMPARE(boxes_->messages.size(), 1);
    for (const QString& path : paths)
        QVERIFY2(pipes::isPipe(path), qPrintable(path));
}

// A notes file and a settings file far larger than the program ever writes (the head of each as the
// program writes it, then 200 MB of zeros): the reader starts at the settings' defaults, File > Notes
// says the notes are too large and opens nothing, and closing rewrites neither file.
void FileFaultsTest::notesAndSettingsOverTheirLimitAreNotOpenedNorRewritten() {
    const QByteArray settingsHead("[Settings]\r\nForm1W=9000\r\nForm1H=6000\r\nTxtSze=Large\r\n");
    const QByteArray notesHead("my notes\r\n");
    constexpr qint64 kSize = qint64(200) * 1024 * 1024;
    const auto make = [&](const QString& path, const QByteArray& head) {
        QFile::remove(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(head), head.size());
        QVERIFY(f.resize(kSize)); // zeros, without using the disk
    };
    const QString settings = file(QStringLiteral("KesvMesgs.ini"));
    const QString notesFile = file(QStringLiteral("Notes.Dat"));
    reader_->restart([&] {
        make(settings, settingsHead);
        make(notesFile, notesHead);
    });
    f = reader_->form();
    QCOMPARE(twips::windowWidth(f), 12000.0);
    QVERIFY(std::abs(twips::windowHeight(f) - 8364) < 15);

    boxes_->expectMessage(dialogs::Answer::Ok);
    QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
    QCOMPARE(boxes_->messages.size(), 1);
    expectNamed(boxes_->messages[0], notesFile, QStringLiteral("larger than 4 MB"));
    QVERIFY(!notes::notesWindow());

    // A text size chosen in this run is not written into the file either.
    menudriver::chooseSize(f, 2);
    f->close();
    QCOMPARE(boxes_->messages.size(), 1);
    for (const auto& [path, head] : {std::pair(settings, settingsHead), std::pair(notesFile, notesHead)}) {
        QCOMPARE(QFileInfo(path).size(), kSize);
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.read(head.size()), head);
    }
}

// The bookmark list, the search history and the settings in forms of their own (a lone CR between
// bookmarks, no line end after the last, a history without its quotes, settings typed by hand with LF
// line ends and blanks) are read, shown, and left byte for byte as they were by a run that changed
// nothing, and by a second one. A run that changes the list writes it.
void FileFaultsTest::filesTheUserDidNotChangeAreNotRewrittenAtClose() {
    const QString settings = file(QStringLiteral("KesvMesgs.ini"));
    const QByteArray bookmarksBytes = "first~a\rsecond~b\r\nthird~c";
    const QByteArray historyBytes = "paix\r\namour\r\n";
    QByteArray settingsBytes;
    reader_->restart([&] {
        // What the close just wrote, typed again by hand.
        const auto value = [&](const char* key) {
            return Moduleini::ReadIni(settings, QStringLiteral("Settings"), QString::fromLatin1(key), {})
                .toLatin1();
        };
        settingsBytes = "; my settings\n[Settings]\nForm1W = " + value("Form1W") +
                        "\nForm1H = " + value("Form1H") + "\nForm1L = " + value("Form1L") +
                        "\nForm1T = " + value("Form1T") + "\nTxtSze = Small\n";
        put(settings, settingsBytes);
        put(file(QStringLiteral("Bookmarks.dat")), bookmarksBytes);
        put(file(QStringLiteral("Search.dat")), historyBytes);
    });
    f = reader_->form();
    QCOMPARE(bookmarkList(f)->count(), 3);
    QCOMPARE(bookmarkList(f)->item(1)->text(), QStringLiteral("second~b"));
    QCOMPARE(control<QPlainTextEdit>(f, "Text2")->toPlainText(), QStringLiteral("paix\namour"));
    reader_->restart();
    f = reader_->form();
    QCOMPARE(bookmarkList(f)->count(), 3);
    f->close();
    QCOMPARE(bytesOf(file(QStringLiteral("Bookmarks.dat"))), bookmarksBytes);
    QCOMPARE(bytesOf(file(QStringLiteral("Search.dat"))), historyBytes);
    QCOMPARE(bytesOf(settings), settingsBytes);

    reader_->restart();
    f = reader_->form();
    addBookmarkAtTop(f);
    QCOMPARE(bookmarkList(f)->count(), 4);
    f->close();
    const QByteArray written = bytesOf(file(QStringLiteral("Bookmarks.dat")));
    QVERIFY2(written.startsWith("first~a\r\nsecond~b\r\nthird~c\r\n"), written.constData());
    QCOMPARE(written.count("\r\n"), 4);
    QCOMPARE(bytesOf(file(QStringLiteral("Search.dat"))), historyBytes);
}

// The notes, the bookmark list and the settings made symbolic links to files in another folder (the
// settings' one not made yet): the program reads and writes those files, and every link stays a link.
void FileFaultsTest::linkedFilesAreWrittenWhereTheyLeadAndStayLinks() {
    QTemporaryDir elsewhere;
    const QByteArray bookmark = QByteArray(100, 'k') + '~' + QByteArray(100, 'n');
    const QStringList links = {QStringLiteral("Notes.Dat"), QStringLiteral("Bookmarks.dat"),
                               QStringLiteral("KesvMesgs.ini")};
    const QStringList targets = {elsewhere.filePath(QStringLiteral("my notes.txt")),
                                 elsewhere.filePath(QStringLiteral("bookmarks.txt")),
                                 elsewhere.filePath(QStringLiteral("settings.ini"))};
    reader_->restart([&] {
        put(targets[0], "linked notes\r\n");
        put(targets[1], bookmark + "\r\n");
        for (int i = 0; i < links.size(); ++i) {
            QFile::remove(file(links[i]));
            QVERIFY(QFile::link(targets[i], file(links[i])));
        }
    });
    f = reader_->form();
    QCOMPARE(bookmarkList(f)->count(), 1);

    QVERIFY(menudriver::clickRowCaptioned(f, menudriver::kFile, QStringLiteral("Notes")));
    QVERIFY(notesText());
    QCOMPARE(notesText()->toPlainText(), QStringLiteral("linked notes"));
    typeInto(notesText(), QStringLiteral(" and more"));
    QVERIFY(notes::notesWindow()->close());
    QCOMPARE(bytesOf(targets[0]), QByteArray("linked notes and more\r\n"));

    addBookmarkAtTop(f);
    f->close();
    const QByteArray bookmarks = bytesOf(targets[1]);
    QVERIFY2(bookmarks.startsWith(bookmark + "\r\n"), bookmarks.constData());
    QCOMPARE(bookmarks.count("\r\n"), 2);
    QVERIFY(bytesOf(targets[2]).startsWith("[Settings]\r\nForm1W="));
    for (const QString& link : links)
        QVERIFY2(QFileInfo(file(link)).isSymLink(), qPrintable(link));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
