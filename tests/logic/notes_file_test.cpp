/*
 * Tests the notes file's encoding and its file operations by what they return and what lands on
 * disk. EncodeNotes writes Windows-1252 when every character fits and otherwise UTF-8 behind a
 * three-byte mark. It turns each LF into CR LF and ends the text with one more CR LF. DecodeNotes
 * undoes all of this, so encoding then decoding gives back any text exactly. ReadNotes, WriteNotes
 * and DeleteNotes act on a path in a temporary folder and report failure as false plus a non-empty
 * error string.
 */
#include "features/notes/notes_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace notesfile;

using testsupport::bytesOf;

namespace {
// These bytes come before UTF-8 output. DecodeNotes takes off only one copy of them, as the case
// with two copies in a row shows.
const QByteArray kMark("\xEF\xBB\xBF");
} // namespace

// Trace of the third case: the text's own LF becomes CR LF and the closing CR LF follows, so the
// file ends in two. A CR stays a lone byte, so "a CR" followed by CR LF gives CR CR LF.
TEST(NotesFile, WritesTheTextAndOneCrLfInWindows1252WhenEveryCharacterFits) {
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("one line"), "one line\r\n"},
        {QStringLiteral("two\nlines"), "two\r\nlines\r\n"},
        {QStringLiteral("break at the end\n"), "break at the end\r\n\r\n"},
        {QStringLiteral("\n\nafter two breaks"), "\r\n\r\nafter two breaks\r\n"},
        {QStringLiteral("été € Œ\u00A0!"), "\xE9t\xE9 \x80 \x8C\xA0!\r\n"},
        // A CR in the text is a character of its own, not part of a line break.
        {QStringLiteral("a CR\r\nthen a break"), "a CR\r\r\nthen a break\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeNotes(c.text), c.bytes) << c.text.toStdString();
}

// One character without a Windows-1252 byte sends the whole text to UTF-8, not just that
// character.
TEST(NotesFile, WritesUtf8WithAMarkWhenACharacterIsOutsideWindows1252) {
    EXPECT_EQ(EncodeNotes(QStringLiteral("Māra 中\nx")), kMark + QStringLiteral("Māra 中\r\nx\r\n").toUtf8());
    // Windows-1252 text that happens to begin with the mark's three characters would be misread.
    const QString markLike = QString::fromLatin1("\xEF\xBB\xBF"
                                                 "abc");
    EXPECT_EQ(EncodeNotes(markLike), kMark + (markLike + QStringLiteral("\r\n")).toUtf8());
}

// Each text must survive encode then decode unchanged. This covers a leading U+FEFF, which
// survives because decode strips only one mark.
TEST(NotesFile, EveryTextComesBackExactly) {
    const QString texts[] = {
        QStringLiteral("x"),
        QStringLiteral("two\nlines"),
        QStringLiteral("ends with a break\n"),
        QStringLiteral("\n"),
        QStringLiteral("\n\n  spaces and\ttabs  \n"),
        QStringLiteral("été € Œ\u00A0« »"),
        QStringLiteral("Māra 中文 ✓\nsecond"),
        QString::fromLatin1("\xEF\xBB\xBF"
                            "abc"),
        QString(QChar(0x81)) + QChar(0x9D) + QStringLiteral(" bytes with no character"),
        QStringLiteral("a\r\nb"),
        QStringLiteral("a lone\rCR"),
        QStringLiteral("\uFEFFbegins with a byte-order mark"),
    };
    for (const QString& text : texts)
        EXPECT_EQ(DecodeNotes(EncodeNotes(text)), text) << text.toStdString();
}

// Exactly one final CR LF is dropped. Empty input, a lone CR LF and a lone mark all decode to an
// empty string.
TEST(NotesFile, ReadsFilesWrittenElsewhere) {
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", QString()},
        {"\r\n", QString()},
        {"no final break", QStringLiteral("no final break")},
        {"only one final break is dropped\r\n\r\n", QStringLiteral("only one final break is dropped\n")},
        {"a lone LF\nstays a break\r\n", QStringLiteral("a lone LF\nstays a break")},
        {"\xE9t\xE9\r\n", QStringLiteral("été")},
        {kMark + "\xC4\x81\r\n", QStringLiteral("ā")},
        {kMark, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeNotes(c.bytes), c.text) << c.bytes.toStdString();
}

// What is read, saved and read again is the same text, whatever the file held.
TEST(NotesFile, ReadSaveReadKeepsTheText) {
    const QByteArray files[] = {
        "a\r\r\nb\r\n",
        "a\rb",
        "a\nb\r\n",
        "\r\r\n",
        kMark + "\xEF\xBB\xBF"
                "begins with U+FEFF\r\n",
        kMark + "x\r\ny",
    };
    for (const QByteArray& bytes : files) {
        const QString read = DecodeNotes(bytes);
        // This asserts a fixed point, not byte equality. For example "a\rb" gains a final CR LF
        // when written back but decodes to the same text.
        EXPECT_EQ(DecodeNotes(EncodeNotes(read)), read) << bytes.toStdString();
    }
    EXPECT_EQ(DecodeNotes(kMark + "\xEF\xBB\xBF"
                                  "x"),
              QStringLiteral("\uFEFFx"));
}

TEST(NotesFile, ReadsWritesAndDeletesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    QString error;
    QString text = QStringLiteral("unchanged");

    // A missing file is a read failure with a reason, and the caller's text keeps its old value.
    EXPECT_FALSE(ReadNotes(path, &text, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_TRUE(DeleteNotes(path, &error)) << "no file is nothing to delete";

    ASSERT_TRUE(WriteNotes(path, QStringLiteral("first\nsecond"), &error));
    EXPECT_EQ(bytesOf(path), QByteArray("first\r\nsecond\r\n"));
    // The shorter second write must replace the whole file, so no tail of the first content may
    // remain.
    ASSERT_TRUE(WriteNotes(path, QStringLiteral("shorter"), &error));
    EXPECT_EQ(bytesOf(path), QByteArray("shorter\r\n"));
    ASSERT_TRUE(ReadNotes(path, &text, &error));
    EXPECT_EQ(text, QStringLiteral("shorter"));

    ASSERT_TRUE(DeleteNotes(path, &error));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "no temporary file left behind";
}

TEST(NotesFile, AFileThatCannotBeUsedGivesTheReason) {
    QTemporaryDir dir;
    // A folder in the file's place cannot be read, replaced or deleted as a file, even by an administrator.
    const QString blocked = dir.filePath(kFileName);
    // The folder takes the file's name, so read, write and delete all meet something that is not a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kFileName));
    QString text;
    QString error;
    EXPECT_FALSE(ReadNotes(blocked, &text, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(WriteNotes(blocked, QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(DeleteNotes(blocked, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // A path whose parent folder does not exist is a write failure with a reason too.
    EXPECT_FALSE(
        WriteNotes(dir.filePath(QStringLiteral("missing/") + kFileName), QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
}
