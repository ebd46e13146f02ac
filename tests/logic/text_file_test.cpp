#include "platform/text_file.h"

#include "support/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(TextFile, SplitsLinesOnCrLfAndLoneCrButNotOnLoneLf) {
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\r\nc", {"a\nb", "c"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, KeepsANulByteInsideTheLastLine) {
    const QString text = QString::fromLatin1("x\r\nend\0", 7);
    const QStringList lines = textfile::splitLines(text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].size(), 4);
    EXPECT_EQ(lines[1].at(3), QChar(0));
}

TEST(TextFile, WritesWindows1252LinesWithCrLfAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("été"), QString(), QStringLiteral("€")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xE9t\xE9\r\n\r\n\x80\r\n"));
    QStringList back;
    ASSERT_TRUE(textfile::readLines(path, &back));
    EXPECT_EQ(back, (QStringList{QStringLiteral("été"), QString(), QStringLiteral("€")}));
}

TEST(TextFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(textfile::writeBytes(dir.filePath("missing/folder/f.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    QByteArray bytes;
    EXPECT_FALSE(textfile::readBytes(dir.filePath("nothing"), &bytes, &error));
}

// Only the temporary files of the program's own writes are taken for leftovers: files of the user's
// that look like an old copy of one of the program's files (a dot and six letters or digits after the
// name) stay, whatever the name.
TEST(TextFile, RemovesOnlyTheWritersTemporaryFiles) {
    QTemporaryDir dir;
    const QStringList users = {"Notes.Dat.backup",
                               "Bookmarks.dat.backup",
                               "KesvMesgs.ini.backup",
                               "Search.dat.old001",
                               "family photo.bmp.backup",
                               "Handout.bmp.2024v1",
                               "mes paix.html.backup",
                               "~KesvMessages.backup",
                               "~KesvMessages.aB3xY9",
                               "KesvMesgs.ini.aB3xY9",
                               ".kestrava-tmp-aB3xY9",
                               ".Notes.Dat.kestrava-tmp-aB3xY",
                               ".Notes.Dat.kestrava-tmp-aB3xY9.old",
                               ".Notes.Dat.kestrava-tmp-aB_xY9",
                               "Notes.Dat.kestrava-tmp-aB3xY9"};
    QStringList temporaries;
    for (const QString& name : {QStringLiteral("Notes.Dat"), QStringLiteral("~KesvMessages"),
                                QStringLiteral("1986-03-25.bmp"), QStringLiteral("mes paix.html")})
        temporaries.append(textfile::temporaryFileName(name));
    for (const QString& name : users + temporaries) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(name);
    }
    // A link of the temporary form is not a file the writer made: it stays, and so does what it leads to.
    const QString linked = textfile::temporaryFileName(QStringLiteral("Search.dat"));
    ASSERT_TRUE(QFile::link(dir.filePath("Notes.Dat.backup"), dir.filePath(linked)));

    textfile::removeStaleTemporaries(dir.path());
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList expected = users + QStringList{linked};
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(TextFile, TemporaryNamesHaveTheirOwnFormAndFitInAFileName) {
    struct Case {
        const char* name;
        bool temporary;
    } cases[] = {
        {".Notes.Dat.kestrava-tmp-aB3xY9", true},
        {".~KesvMessages.kestrava-tmp-000000", true},
        {".x.kestrava-tmp-ZZZZZZ", true},
        {"...kestrava-tmp-ZZZZZZ", true},
        {".kestrava-tmp-ZZZZZZ", false},
        {"x.kestrava-tmp-ZZZZZZ", false},
        {".x.kestrava-tmp-ZZZZZ", false},
        {".x.kestrava-tmp-ZZZZZZZ", false},
        {".x.kestrava-tmp-ZZ ZZZ", false},
        {".x.kestrava-tmp-ZZZZZé", false},
        {".x.kestrava_tmp-ZZZZZZ", false},
        {"Notes.Dat.aB3xY9", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::isTemporaryFileName(QString::fromUtf8(c.name)), c.temporary) << c.name;

    // Every name gets one of that form, two writes never the same one, and a long name is shortened so
    // that its temporary name is still a name the file system takes.
    for (const QString& name : {QStringLiteral("Notes.Dat"), QString(255, u'a'), QString(120, u'é'),
                                QStringLiteral("😀").repeated(100)}) {
        const QString t = textfile::temporaryFileName(name);
        EXPECT_TRUE(textfile::isTemporaryFileName(t)) << qPrintable(t);
        EXPECT_LE(QFile::encodeName(t).size(), 255) << qPrintable(t);
        EXPECT_TRUE(t.isValidUtf16()) << qPrintable(t);
        EXPECT_NE(t, textfile::temporaryFileName(name));
    }
    QTemporaryDir dir;
    const QString longName = QString(250, u'a') + QStringLiteral(".html");
    EXPECT_TRUE(textfile::writeBytes(dir.filePath(longName), "page\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longName});
}

namespace {
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}
} // namespace

// The disk fills up part of the way: the write fails with the system's reason, the old file keeps
// every byte and no part of the new one is left anywhere. Both a file smaller than the write buffer
// (whose bytes go out only as the file is committed) and a larger one (written straight through).
TEST(TextFile, ADiskThatFillsUpMidWayKeepsTheOldFileWhole) {
    // Both writers: the whole-file one of the user's files and the one of the search page.
    using Writer = bool (*)(const QString&, const QByteArray&, QString*);
    const std::pair<const char*, Writer> writers[] = {{"writeBytes", &textfile::writeBytes},
                                                      {"writeScratchBytes", &textfile::writeScratchBytes}};
    for (const auto& [name, write] : writers) {
        for (const qsizetype size : {qsizetype(1000), qsizetype(64 * 1024)}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("Notes.Dat");
            const QByteArray old(300, 'o');
            put(path, old);
            const QByteArray larger(size, 'n');
            QString error;
            bool written = true;
            {
                filefaults::DiskFull full(512);
                ASSERT_TRUE(full.ok());
                written = write(path, larger, &error);
            }
            EXPECT_FALSE(written) << name << ' ' << size;
            EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG))) << name << ' ' << size;
            EXPECT_EQ(contentOf(path), old) << name << ' ' << size;
            EXPECT_EQ(filesIn(dir.path()), QStringList{"Notes.Dat"}) << name << ' ' << size;

            // What fits is written; once there is room, the whole file is.
            {
                filefaults::DiskFull full(512);
                EXPECT_TRUE(write(path, QByteArray(512, 's'), &error)) << name << ' ' << qPrintable(error);
            }
            EXPECT_EQ(contentOf(path), QByteArray(512, 's')) << name;
            EXPECT_TRUE(write(path, larger, &error)) << name;
            EXPECT_EQ(contentOf(path), larger) << name;
        }
    }
}

// A folder the user may not write into: no file is made or replaced, and the reason is given. Reading
// what is there still works.
TEST(TextFile, AReadOnlyFolderKeepsItsFilesAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Notes.Dat");
    put(path, "old\r\n");
    filefaults::Mode readOnly(dir.path(), filefaults::kReadOnlyFolder);
    ASSERT_TRUE(readOnly.ok());
    filefaults::OrdinaryUser user;
    if (!user.ok()) GTEST_SKIP() << "cannot act as an ordinary user";
    for (const QString& name : {QStringLiteral("Notes.Dat"), QStringLiteral("Bookmarks.dat")}) {
        QString error;
        EXPECT_FALSE(textfile::writeBytes(dir.filePath(name), "new\r\n", &error)) << qPrintable(name);
        EXPECT_FALSE(error.isEmpty()) << qPrintable(name);
    }
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{"Notes.Dat"});
    QByteArray bytes;
    EXPECT_TRUE(textfile::readBytes(path, &bytes));
}

// A file nobody may read (chmod 000) is reported as unreadable, with the reason, not read as empty.
TEST(TextFile, ALockedFileIsReportedAsUnreadable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Search.dat");
    put(path, "\"history\"\r\n");
    // The folder is open to everyone: only the file's own mode keeps it from being read.
    filefaults::Mode open(dir.path(), filefaults::kOpenFolder);
    filefaults::Mode locked(path, filefaults::kLockedFile);
    ASSERT_TRUE(locked.ok());
    filefaults::OrdinaryUser user;
    if (!user.ok()) GTEST_SKIP() << "cannot act as an ordinary user";
    QByteArray bytes("untouched");
    QString error;
    EXPECT_FALSE(textfile::readBytes(path, &bytes, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bytes, QByteArray("untouched"));
    QStringList lines;
    EXPECT_FALSE(textfile::readLines(path, &lines, &error));
}

// The unsynced write of the program's scratch files: a whole new file over the old one, nothing left
// beside it, and a refusal with its reason where the folder is missing.
TEST(TextFile, ScratchWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SearchLog.html");
    ASSERT_TRUE(textfile::writeScratchBytes(path, "old page, longer than the new one\r\n"));
    ASSERT_TRUE(textfile::writeScratchBytes(path, QByteArray("new\0page\r\n", 10)));
    QByteArray bytes;
    ASSERT_TRUE(textfile::readBytes(path, &bytes));
    EXPECT_EQ(bytes, QByteArray("new\0page\r\n", 10));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SearchLog.html"});

    QString error;
    EXPECT_FALSE(textfile::writeScratchBytes(dir.filePath("missing/folder/f.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"SearchLog.html"});
}

TEST(TextFile, WildcardsMatchAsFileListsDo) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Marie 2024-01-05.html", "*.html", true},
        {"marie.HTML", "*.html", true},
        {".html", "*.html", true},
        {"a.html.bak", "*.html", false},
        {"a.htm", "*.html", false},
        {"ab.html", "a?.html", true},
        {"a.html", "a?.html", false},
        {"abcabd", "*ab?", true},
        {"abcabc", "*ab?d", false},
        {"xxaxxb", "*a*b", true},
        {"", "*", true},
        {"", "?", false},
        {"Écrit.txt", "é*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::wildcardMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)),
                  c.matches)
            << c.name << " / " << c.pattern;
}

TEST(TextFile, ListsTheMatchingFilesOfAFolderInNameOrder) {
    QTemporaryDir dir;
    for (const char* name : {"b.html", "A.html", "a.HTML", "c.txt", ".hidden.html"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.html"));
    EXPECT_EQ(textfile::filesMatching(dir.path(), "*.html"), (QStringList{"A.html", "a.HTML", "b.html"}));
}

// A file the user made a symbolic link is written where the link leads, as editors do: the link stays
// a link, the temporary file is made beside the file written (and gone after), and the file keeps its
// permissions. Links to links, relative links and a link to a file not yet made are followed too.
TEST(TextFile, WritesThroughSymbolicLinksAndKeepsThem) {
    using Writer = bool (*)(const QString&, const QByteArray&, QString*);
    const std::pair<const char*, Writer> writers[] = {{"writeBytes", &textfile::writeBytes},
                                                      {"writeScratchBytes", &textfile::writeScratchBytes}};
    for (const auto& [name, write] : writers) {
        QTemporaryDir app;
        QTemporaryDir elsewhere;
        ASSERT_TRUE(QDir(elsewhere.path()).mkdir("sub"));
        const QString real = elsewhere.filePath("sub/my notes.txt");
        put(real, "old\r\n");
        ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Notes.Dat -> (relative) link.txt -> sub/my notes.txt; Search.dat -> a file not there yet.
        ASSERT_TRUE(QFile::link(elsewhere.filePath("link.txt"), app.filePath("Notes.Dat")));
        ASSERT_EQ(
            ::symlink("sub/my notes.txt", QFile::encodeName(elsewhere.filePath("link.txt")).constData()), 0);
        ASSERT_TRUE(QFile::link(elsewhere.filePath("new.txt"), app.filePath("Search.dat")));

        QString error;
        ASSERT_TRUE(write(app.filePath("Notes.Dat"), "new\r\n", &error)) << name << ' ' << qPrintable(error);
        ASSERT_TRUE(write(app.filePath("Search.dat"), "\"paix\"\r\n", &error))
            << name << ' ' << qPrintable(error);

        EXPECT_TRUE(QFileInfo(app.filePath("Notes.Dat")).isSymLink()) << name;
        EXPECT_TRUE(QFileInfo(elsewhere.filePath("link.txt")).isSymLink()) << name;
        EXPECT_TRUE(QFileInfo(app.filePath("Search.dat")).isSymLink()) << name;
        EXPECT_EQ(contentOf(real), QByteArray("new\r\n")) << name;
        EXPECT_EQ(contentOf(elsewhere.filePath("new.txt")), QByteArray("\"paix\"\r\n")) << name;
        EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadUser | QFile::WriteUser)
            << name;
        EXPECT_EQ(filesIn(app.path()), (QStringList{"Notes.Dat", "Search.dat"})) << name;
        EXPECT_EQ(filesIn(elsewhere.filePath("sub")), QStringList{"my notes.txt"}) << name;
    }
}

// Links that go round in a loop lead nowhere: the write fails with the system's reason and makes nothing.
TEST(TextFile, ALoopOfLinksIsNotWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.filePath("b"), dir.filePath("Notes.Dat")));
    ASSERT_TRUE(QFile::link(dir.filePath("Notes.Dat"), dir.filePath("b")));
    QString error;
    EXPECT_FALSE(textfile::writeBytes(dir.filePath("Notes.Dat"), "x", &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ELOOP)));
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{"b", "Notes.Dat"}));
}
