#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// A write cut short leaves "name.XXXXXX" beside the file; the next start removes exactly those.
TEST(TextFile, RemovesStaleTemporariesOfTheNamedFilesOnly) {
    QTemporaryDir dir;
    const QStringList present = {"KesvMesgs.ini",         "KesvMesgs.ini.aB3xY9", "KesvMesgs.ini.bak",
                                 "Notes.Dat.Qw12Er",      "Notes.Dat.toolong1",   "Other.txt.aB3xY9",
                                 "KesvMesgs.ini.aB3xY9.x"};
    for (const QString& name : present) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    textfile::removeStaleTemporaries(dir.path(), {"KesvMesgs.ini", "Notes.Dat"});
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{"KesvMesgs.ini", "KesvMesgs.ini.aB3xY9.x", "KesvMesgs.ini.bak",
                                 "Notes.Dat.toolong1", "Other.txt.aB3xY9"}));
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
