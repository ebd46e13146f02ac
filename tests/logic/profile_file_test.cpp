/*
 * Tests ReadIni, WriteIni and WriteIniValues on a settings file in a fresh temporary folder from
 * IniFileFixture. The fixture's put() lays down raw bytes and contents() reads them back. Writes
 * are checked byte for byte: a value is replaced where it stands, a missing key goes after its
 * section's last key, and a missing section goes at the end. Other lines keep their bytes but come
 * back with CR LF, and a file that already yields the value is not rewritten. Reads trim, unquote,
 * stop at a NUL, keep at most 254 characters and fall back to the default. Failed writes must
 * return false and leave the file unchanged.
 */
#include "logic/ini_file_fixture.h"
#include "settings/profile_file.h"
#include "support/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using Moduleini::ReadIni;
using Moduleini::WriteIni;

// Bytes of a literal, NULs included.
template <std::size_t N> QByteArray raw(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every embedded NUL and drops only the
    // terminator. For example raw("a\x00b") is 3 bytes, where QByteArray(const char*) would stop
    // after "a".
    return QByteArray(text, N - 1);
}

// An empty subclass gives these tests their own suite name while using the fixture's folder and
// helpers.
class ProfileFile : public IniFileFixture {};

TEST_F(ProfileFile, WriteEditsTheFileAndKeepsWhatItDoesNotChange) {
    struct Case {
        const char* what;
        // std::nullopt and an empty QByteArray differ: the first writes no file, the second an
        // empty one, and both must give the same result.
        std::optional<QByteArray> before; // no file when empty
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    } cases[] = {
        {"no file", std::nullopt, "Settings", "TxtSze", "Small", "[Settings]\r\nTxtSze=Small\r\n"},
        {"empty file", QByteArray(), "Settings", "TxtSze", "Small", "[Settings]\r\nTxtSze=Small\r\n"},
        {"value replaced in place, order kept", "[Settings]\r\nForm1W=12000\r\nForm1H=8364\r\n", "Settings",
         "Form1W", "9000", "[Settings]\r\nForm1W=9000\r\nForm1H=8364\r\n"},
        {"names matched ignoring case; the file's spelling of the key stays",
         "[settings]\r\n  form1w =  12000  \r\n", "SETTINGS", "Form1W", "9000",
         "[settings]\r\nform1w=9000\r\n"},
        {"key appended after the section's last key, before the blank line and the next section's comment",
         "[Settings]\r\nForm1W=1\r\n\r\n; the other one\r\n[Other]\r\nx=1\r\n", "Settings", "TxtSze", "Large",
         "[Settings]\r\nForm1W=1\r\nTxtSze=Large\r\n\r\n; the other one\r\n[Other]\r\nx=1\r\n"},
        {"key appended to a section without keys", "[Settings]\r\n\r\n[Other]\r\nx=1\r\n", "Settings",
         "TxtSze", "Large", "[Settings]\r\nTxtSze=Large\r\n\r\n[Other]\r\nx=1\r\n"},
        {"key appended to the last section, at the end", "[Other]\r\nx=1\r\n[Settings]\r\nForm1W=1\r\n",
         "Settings", "TxtSze", "Large", "[Other]\r\nx=1\r\n[Settings]\r\nForm1W=1\r\nTxtSze=Large\r\n"},
        {"section appended at the end; comments and blank lines kept",
         "; written by hand\r\n\r\n[Other]\r\nx = 1\r\n\r\n", "Settings", "TxtSze", "Large",
         "; written by hand\r\n\r\n[Other]\r\nx = 1\r\n\r\n[Settings]\r\nTxtSze=Large\r\n"},
        {"a last line without its line end", "[Other]\r\nx=1", "Settings", "TxtSze", "Large",
         "[Other]\r\nx=1\r\n[Settings]\r\nTxtSze=Large\r\n"},
        {"the same key in another section is not touched", "[Other]\r\nTxtSze=Small\r\n", "Settings",
         "TxtSze", "Large", "[Other]\r\nTxtSze=Small\r\n[Settings]\r\nTxtSze=Large\r\n"},
        {"a commented-out key is not the key", "[Settings]\r\n;TxtSze=Small\r\n", "Settings", "TxtSze",
         "Large", "[Settings]\r\nTxtSze=Large\r\n;TxtSze=Small\r\n"},
        {"the first of two equal sections is used", "[Settings]\r\na=1\r\n[Settings]\r\nb=2\r\n", "Settings",
         "b", "3", "[Settings]\r\na=1\r\nb=3\r\n[Settings]\r\nb=2\r\n"},
        {"LF and lone CR line ends are line ends; lines come back with CR LF",
         "[Settings]\nForm1W=1\r[Other]\nx=2\n", "Settings", "Form1W", "5",
         "[Settings]\r\nForm1W=5\r\n[Other]\r\nx=2\r\n"},
        {"Windows-1252 bytes survive, and the value is written in the code page",
         "[Settings]\r\nNote=\xE9t\xE9 \x81\x9D\r\n", "Settings", "Where",
         "Orl\xC3\xA9"
         "ans",
         "[Settings]\r\nNote=\xE9t\xE9 \x81\x9D\r\nWhere=Orl\xE9"
         "ans\r\n"},
        {"a binary file is kept line by line", raw("\x00\xFF\x81\r\x1A[abc\n\x00=\x00"), "Settings", "TxtSze",
         "Large", raw("\x00\xFF\x81\r\n\x1A[abc\r\n\x00=\x00\r\n[Settings]\r\nTxtSze=Large\r\n")},
        {"an empty value", "[Settings]\r\nTxtSze=Small\r\n", "Settings", "TxtSze", "",
         "[Settings]\r\nTxtSze=\r\n"},
        // A file that gives the value already is not written again: it keeps every byte.
        {"a hand-written file that holds the value: LF and lone CR line ends, blanks, a comment",
         "; mine\n[ settings ]\n  TxtSze =\tLarge  \rForm1W=1\n", "Settings", "TxtSze", "Large",
         "; mine\n[ settings ]\n  TxtSze =\tLarge  \rForm1W=1\n"},
        {"a quoted value that reads as the value", "[Settings]\nForm1W=\"9000\"", "Settings", "Form1W",
         "9000", "[Settings]\nForm1W=\"9000\""},
        {"the value in letters of another case is another value", "[Settings]\nTxtSze=large\n", "Settings",
         "TxtSze", "Large", "[Settings]\r\nTxtSze=Large\r\n"},
    };
    // All cases share one folder. The loop removes the file first so one case's output never
    // becomes the next case's input.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        if (c.before) put(*c.before);
        // WriteIni must return true in every case here, including those where it leaves the bytes
        // untouched because the file already reads as the value.
        EXPECT_TRUE(WriteIni(path(), QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                             QString::fromUtf8(c.value)));
        EXPECT_EQ(contents(), c.after);
    }
}

// Trace of the second default case: "  \tSmall  " loses its spaces at both ends, but the tab is
// not a space and stays. A value from the file is different: it loses both spaces and tabs, then
// one pair of double quotes, then the spaces inside them.
TEST_F(ProfileFile, ReadFindsTheValueOrGivesTheDefault) {
    const QString longValue = QString(300, u'v');
    struct Case {
        const char* what;
        std::optional<QByteArray> file;
        const char* key;
        QString defaultValue;
        QString want;
    } cases[] = {
        {"no file", std::nullopt, "Form1W", "12000", "12000"},
        {"default trimmed of spaces only", std::nullopt, "TxtSze", "  \tSmall  ", "\tSmall"},
        {"missing section", "[Other]\r\nForm1W=9000\r\n", "Form1W", "12000", "12000"},
        {"missing key", "[Settings]\r\nForm1H=9000\r\n", "Form1W", "12000", "12000"},
        {"key found", "[Settings]\r\nForm1H=9000\r\nForm1W=8000\r\n", "Form1W", "12000", "8000"},
        {"names ignore case and the blanks around them", "  [ SETTINGS ]\r\n\tFORM1w  = 8000\r\n", "form1W",
         "", "8000"},
        {"spaces and tabs around the value", "[Settings]\r\nForm1W= \t 8000 \t \r\n", "Form1W", "", "8000"},
        {"one pair of double quotes removed, then the spaces inside", "[Settings]\r\nTxtSze=\" Large \"\r\n",
         "TxtSze", "", "Large"},
        {"inner quotes stay", "[Settings]\r\nTxtSze=\"a\"b\"\r\n", "TxtSze", "", "a\"b"},
        {"a lone quote stays", "[Settings]\r\nTxtSze=\"\r\n", "TxtSze", "", "\""},
        {"single quotes stay", "[Settings]\r\nTxtSze='x'\r\n", "TxtSze", "", "'x'"},
        {"an empty value is a value, not the default", "[Settings]\r\nTxtSze=\r\n", "TxtSze", "Small", ""},
        {"empty quotes give an empty value", "[Settings]\r\nTxtSze=\"\"\r\n", "TxtSze", "Small", ""},
        {"the value may hold '='", "[Settings]\r\na=b=c\r\n", "a", "", "b=c"},
        {"the same key in another section is not taken", "[Other]\r\nForm1W=1\r\n[Settings]\r\nForm1H=2\r\n",
         "Form1W", "12000", "12000"},
        {"a key before any section is not taken", "Form1W=1\r\n[Settings]\r\n", "Form1W", "12000", "12000"},
        {"a commented-out key is not taken", "[Settings]\r\n; Form1W=1\r\n", "Form1W", "12000", "12000"},
        {"a header without its bracket is no header", "[Settings\r\nForm1W=1\r\n", "Form1W", "12000",
         "12000"},
        {"the first of two equal keys", "[Settings]\r\nForm1W=1\r\nForm1W=2\r\n", "Form1W", "", "1"},
        {"LF line ends", "[Other]\nForm1W=1\n[Settings]\nForm1W=2\n", "Form1W", "", "2"},
        {"Windows-1252 text", "[Settings]\r\nNote=\xE9t\xE9\r\n", "Note", "", QStringLiteral("été")},
        {"the value ends at a NUL",
         raw("[Settings]\r\nForm1W=12\x00"
             "34\r\n"),
         "Form1W", "", "12"},
        {"a binary file gives the default", raw("\x00\xFF\xFE\r\n[\x01\x02=\x03\n\x00\x00"), "Form1W",
         "12000", "12000"},
        {"at most 254 characters", "[Settings]\r\nLong=" + longValue.toLatin1() + "\r\n", "Long", "",
         longValue.left(254)},
        {"limited to 254, then trimmed",
         "[Settings]\r\nLong=" + QByteArray(250, 'a') + QByteArray(10, ' ') + "b\r\n", "Long", "",
         QString(250, u'a')},
        {"the default limited too", std::nullopt, "Long", longValue, longValue.left(254)},
    };
    // As in the write test, the file is removed before each case so a missing-file case really has
    // no file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        if (c.file) put(*c.file);
        EXPECT_EQ(ReadIni(path(), QStringLiteral("Settings"), QString::fromUtf8(c.key), c.defaultValue),
                  c.want);
    }
}

TEST_F(ProfileFile, AFileThatCannotBeReadGivesTheDefaultAndIsNotOverwritten) {
    // A folder where the file should be: it exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("KesvMesgs.ini"));
    // Even on the failure path the default is trimmed, so " Small " comes back as "Small".
    EXPECT_EQ(ReadIni(path(), "Settings", "TxtSze", " Small "), "Small");
    // The write must fail rather than replace the folder, and the folder is checked to still be
    // there.
    EXPECT_FALSE(WriteIni(path(), "Settings", "TxtSze", "Large"));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// The same with the settings file locked (chmod 000): it keeps the window's size and place.
TEST_F(ProfileFile, ALockedFileGivesTheDefaultAndIsNotOverwritten) {
    // These bytes are compared with the file after the block, to show that neither the failed read
    // nor the refused write changed them.
    const QByteArray before = "[Settings]\r\nForm1W=9000\r\nTxtSze=Medium\r\n";
    put(before);
    {
        filefaults::Mode open(dir.path(), filefaults::kOpenFolder);
        filefaults::Mode locked(path(), filefaults::kLockedFile);
        ASSERT_TRUE(open.ok() && locked.ok());
        filefaults::OrdinaryUser user;
        // If the helper cannot act as an ordinary user the test is skipped, not failed.
        if (!user.ok()) GTEST_SKIP() << "cannot act as an ordinary user";
        EXPECT_EQ(ReadIni(path(), "Settings", "TxtSze", "Small"), "Small");
        EXPECT_FALSE(WriteIni(path(), "Settings", "TxtSze", "Large"));
    }
    // contents() runs after the block closes, once the objects declared inside it have been
    // destroyed.
    EXPECT_EQ(contents(), before);
}

TEST_F(ProfileFile, AFailedWriteChangesNothing) {
    // A write into a folder that does not exist fails, and the folder must not be created on the
    // way.
    EXPECT_FALSE(WriteIni(dir.filePath("missing/KesvMesgs.ini"), "Settings", "TxtSze", "Large"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));

    const QByteArray before = "[Settings]\r\nTxtSze=Small\r\n";
    put(before);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"Settings", "TxtSze", "Large\r\nForm1W=1"}, // would add an entry of its own
        {"Settings", "TxtSze", "Large\n"},
        {"Settings", "Txt\rSze", "Large"},
        {"Sett\nings", "TxtSze", "Large"},
        {"Settings", "", "Large"},
        {"Settings", "  ", "Large"},
        {"", "TxtSze", "Large"},
    };
    // Each refused case has a line break in a name or value, an empty or blank key, or an empty
    // section. Each must return false and leave the earlier bytes exactly as they were.
    for (const Case& c : refused) {
        EXPECT_FALSE(WriteIni(path(), c.section, c.key, c.value))
            << c.section << "/" << c.key << "/" << c.value;
        EXPECT_EQ(contents(), before);
    }
}

// The keys of one event go out in one write: the file holds all the old values or all the new ones,
// never some of each.
TEST_F(ProfileFile, SeveralKeysAreWrittenTogetherOrNotAtAll) {
    put("[Settings]\r\nTxtSze=Large\r\nForm1W=9000\r\n");
    // Form1W is replaced in place. The two new keys are appended after it in the order given.
    EXPECT_TRUE(Moduleini::WriteIniValues(path(), "Settings",
                                          {{"Form1W", "12000"}, {"Form1H", "8364"}, {"Form1L", "-15"}}));
    EXPECT_EQ(contents(), "[Settings]\r\nTxtSze=Large\r\nForm1W=12000\r\nForm1H=8364\r\nForm1L=-15\r\n");

    const QByteArray before = contents();
    // One bad value in the list refuses the whole call, so the valid Form1W=1 is not written
    // either.
    EXPECT_FALSE(Moduleini::WriteIniValues(path(), "Settings", {{"Form1W", "1"}, {"Form1H", "2\r\n"}}));
    EXPECT_EQ(contents(), before);
    QDir folder(dir.path());
    // Only the settings file may remain in the folder after the refused write.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"KesvMesgs.ini"}); // no temporary file left
}

TEST_F(ProfileFile, WhatIsWrittenIsReadBack) {
    // Each pair is what is written and what is then read. Outer spaces and one pair of quotes are
    // lost on read, and other text, like the comma, comes back as written.
    const std::pair<QString, QString> cases[] = {
        {"Medium", "Medium"},
        {"  spaced  ", "spaced"},
        {"\"quoted\"", "quoted"},
        {"1234,5", "1234,5"},
        {QStringLiteral("déjà €"), QStringLiteral("déjà €")},
    };
    // The same key is written on every pass, so each pass replaces the last one's line rather than
    // adding one.
    for (const auto& [written, read] : cases) {
        ASSERT_TRUE(WriteIni(path(), "Settings", "Value", written));
        EXPECT_EQ(ReadIni(path(), "Settings", "Value", "default"), read) << written.toStdString();
    }
    // Replacing a value does not add a line.
    EXPECT_EQ(contents(), QByteArray("[Settings]\r\nValue=d\xE9j\xE0 \x80\r\n"));
}

} // namespace
