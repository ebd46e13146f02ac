/*
 * Tests the search history kept as one newline-separated text. RecordSearch adds a search to that
 * text, OneLineSearchText first flattens its line breaks, and EncodeHistory and DecodeHistory turn
 * the text into one quoted CR LF value and back. ReadHistory and SaveHistory carry that value to
 * and from a file, and CheckLogName is tested alongside for the name a search log is saved under.
 * The file tests expect a missing file, a file that was read and a file that could not be read to
 * stay apart, and expect oversized files to be refused rather than cut short.
 */
#include "features/search/search_history.h"
#include "features/search/search_log_name.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace search;

using testsupport::bytesOf;

namespace {
// The mark EncodeHistory writes before a history that Windows-1252 cannot hold, and that
// DecodeHistory takes off once.
const QByteArray kMark("\xEF\xBB\xBF");
} // namespace

// The cases show the check is a case-sensitive search for the text anywhere in the history, not a
// match of whole lines: "ai" inside "paix" counts as held and adds nothing, while "Paix" is added.
// A history whose last line has no break first gets a "\n", so "edited by hand" plus "more" gives
// "edited by hand\nmore\n".
TEST(SearchHistory, RecordsATextOnlyWhenTheHistoryDoesNotHoldIt) {
    struct Case {
        const char* history;
        const char* text;
        const char* after;
    } cases[] = {
        {"", "paix", "paix\n"},
        {"paix\n", "amour", "paix\namour\n"},
        {"paix\namour\n", "amour", "paix\namour\n"},
        {"paix\n", "ai", "paix\n"},         // part of a recorded text
        {"paix\n", "Paix", "paix\nPaix\n"}, // other capitals
        // A last line without a break (a file without a final CR LF, or a box edited by hand): the new
        // search still gets a line of its own.
        {"edited by hand", "more", "edited by hand\nmore\n"},
        {"paix\nDieu", "Marie", "paix\nDieu\nMarie\n"},
        {"paix\nDieu", "Die", "paix\nDieu"},
    };
    // The returned flag must be true exactly when the history text changed, so a caller can rely
    // on it instead of comparing texts.
    for (const Case& c : cases) {
        QString history = QString::fromLatin1(c.history);
        const bool added = RecordSearch(&history, QString::fromLatin1(c.text));
        EXPECT_EQ(history, QString::fromLatin1(c.after)) << c.history << " + " << c.text;
        EXPECT_EQ(added, history != QString::fromLatin1(c.history));
    }
}

// CR LF counts as a single break, so "paix\r\nDieu" gives one space, not two. A lone CR, LF,
// U+2028 and U+2029 each become one space, while tabs and blanks at either end are kept.
TEST(SearchHistory, ASearchTextIsKeptOnOneLine) {
    struct Case {
        QString typed;
        QString searched;
    } cases[] = {
        {QStringLiteral("paix"), QStringLiteral("paix")},
        {QStringLiteral("paix\nDieu"), QStringLiteral("paix Dieu")},
        {QStringLiteral("paix\r\nDieu"), QStringLiteral("paix Dieu")},
        {QStringLiteral("paix\rDieu\n"), QStringLiteral("paix Dieu ")},
        {QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a b c")},
        {QStringLiteral(" tab\tstays "), QStringLiteral(" tab\tstays ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OneLineSearchText(c.typed), c.searched) << c.typed.toStdString();
}

// The whole history goes inside one pair of quotes, with each "\n" written as CR LF and a CR LF
// after the closing quote. Text that fits Windows-1252 is written one byte a character, as
// "pri\xE8re" shows; anything else switches the whole value to UTF-8 behind kMark.
TEST(SearchHistory, WritesOneQuotedValueWithCrLfBreaks) {
    struct Case {
        QString history;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("paix\n"), "\"paix\r\n\"\r\n"},
        {QStringLiteral("paix\nprière\n"), "\"paix\r\npri\xE8re\r\n\"\r\n"},
        {QStringLiteral("no break at the end"), "\"no break at the end\"\r\n"},
        {QStringLiteral("\n\n"), "\"\r\n\r\n\"\r\n"},
        // A quote inside is written doubled.
        {QStringLiteral("say \"ave\"\n"), "\"say \"\"ave\"\"\r\n\"\r\n"},
        // Outside Windows-1252: UTF-8 behind a mark.
        {QStringLiteral("Māra\n"), kMark + "\"M\xC4\x81ra\r\n\"\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeHistory(c.history), c.bytes) << c.history.toStdString();
}

// Blanks before the opening quote are skipped, and a lone CR reads as a break. A single inner
// quote ends the value, while a doubled one reads as one quote, and a value without a closing
// quote runs to the end. An unquoted text is taken whole without its last break. Bytes such as NUL
// and 0xFF come back as the characters of the same code.
TEST(SearchHistory, ReadsTheValueBackAndEveryHistoryComesBackWhole) {
    struct Case {
        QByteArray bytes;
        QString history;
    } cases[] = {
        {"\"paix\r\npri\xE8re\r\n\"\r\n", QStringLiteral("paix\nprière\n")},
        {"\"paix\r\n\"", QStringLiteral("paix\n")},
        {"  \"after blanks\"\r\n", QStringLiteral("after blanks")},
        {"\"a lone CR\rbreaks too\"", QStringLiteral("a lone CR\nbreaks too")},
        // A single quote inside, as such files were written before: cut off there.
        {"\"say \"ave\"\r\n\"\r\n", QStringLiteral("say ")},
        {"\"no closing quote\r\nto the end", QStringLiteral("no closing quote\nto the end")},
        // Not a quoted value: the whole text, without its last line break.
        {"paix\r\namour\r\n", QStringLiteral("paix\namour")},
        {"", QString()},
        {"\"\"\r\n", QString()},
        {QByteArray("\"bin\0\x01\xFF\"", 8), QString::fromLatin1("bin\0\x01\xFF", 6)},
        {kMark + "\"M\xC4\x81ra\r\n\"\r\n", QStringLiteral("Māra\n")},
        // Only the file's own mark is taken off.
        {kMark + kMark + "paix", QStringLiteral("\uFEFFpaix")},
    };
    // Only one leading kMark is removed, so a second one stays in the text as U+FEFF.
    for (const Case& c : cases)
        EXPECT_EQ(DecodeHistory(c.bytes), c.history) << c.bytes.toStdString();

    // The round trips cover doubled and trailing quotes, text outside Windows-1252, a history
    // without a final break and one made of a single break.
    const QString histories[] = {
        QStringLiteral("paix\n"),    QStringLiteral("say \"ave\"\n\"\"\n\""),
        QStringLiteral("Māra 中\n"), QStringLiteral("no final break"),
        QStringLiteral("\n"),
    };
    for (const QString& h : histories)
        EXPECT_EQ(DecodeHistory(EncodeHistory(h)), h) << h.toStdString();
}

// Saving an empty history means deleting the file, and it succeeds even when there is no file to
// delete.
TEST(SearchHistory, ReadsSavesAndDeletesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Search.dat"));

    EXPECT_EQ(ReadHistory(path).state, HistoryFile::State::Missing);
    EXPECT_TRUE(SaveHistory(path, QString())) << "no file is nothing to delete";
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(SaveHistory(path, QStringLiteral("paix\namour\n")));
    EXPECT_EQ(bytesOf(path), QByteArray("\"paix\r\namour\r\n\"\r\n"));
    const HistoryFile read = ReadHistory(path);
    EXPECT_EQ(read.state, HistoryFile::State::Read);
    EXPECT_EQ(read.history, QStringLiteral("paix\namour\n"));

    ASSERT_TRUE(SaveHistory(path, QString()));
    EXPECT_FALSE(QFile::exists(path));
    // An empty folder afterwards shows that saving and deleting leave no other file beside
    // Search.dat.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A folder in the file's place, or a file one byte over kMaxHistoryFileBytes, must come back as
// Unreadable with an error text, never as Read with an empty history. Saving onto the folder must
// fail and fill in the error.
TEST(SearchHistory, AFileThatCannotBeReadIsReportedNotTakenAsEmpty) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Search.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Search.dat")));
    const HistoryFile asFolder = ReadHistory(folder);
    EXPECT_EQ(asFolder.state, HistoryFile::State::Unreadable);
    EXPECT_FALSE(asFolder.error.isEmpty());
    QString error;
    EXPECT_FALSE(SaveHistory(folder, QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());

    const QString huge = dir.filePath(QStringLiteral("huge.dat"));
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // resize extends the file with zero bytes, which reaches the size limit without writing any
    // content.
    ASSERT_TRUE(f.resize(kMaxHistoryFileBytes + 1));
    f.close();
    const HistoryFile tooLarge = ReadHistory(huge);
    EXPECT_EQ(tooLarge.state, HistoryFile::State::Unreadable);
    EXPECT_TRUE(tooLarge.history.isEmpty());
}

// ".html" is always appended, even to a name ending in ".html". The 255 limit holds both in
// characters (250 x plus ".html") and in UTF-8 bytes (125 é take 250 bytes, plus 5). Reserved
// device names are refused in any letter case and with an extension, but "CONSOLE" and "COM10"
// pass.
TEST(SearchLogName, AcceptsAFileNameInTheFolderAndRefusesTheRest) {
    struct Case {
        QString typed;
        const char* fileName; // nullptr: refused
    } cases[] = {
        {QStringLiteral("paix"), "paix.html"},
        {QStringLiteral("paix.html"), "paix.html.html"},
        {QStringLiteral("Prière du 13 mai"), "Prière du 13 mai.html"},
        {QStringLiteral(" leading blank"), " leading blank.html"},
        {QStringLiteral("a..b"), "a..b.html"},
        {QStringLiteral("CONSOLE"), "CONSOLE.html"},
        {QStringLiteral("COM10"), "COM10.html"},
        {QString(250, u'x'), "<long>"}, // 255 characters with ".html"
        {QString(251, u'x'), nullptr},
        {QString(125, u'é'), "<long>"}, // 255 bytes in UTF-8 with ".html"
        {QString(126, u'é'), nullptr},
        {QStringLiteral("../x"), nullptr},
        {QStringLiteral("a/b"), nullptr},
        {QStringLiteral("..\\x"), nullptr},
        {QStringLiteral("/tmp/x"), nullptr},
        {QStringLiteral(".."), nullptr},
        {QStringLiteral(".cache"), nullptr}, // hidden: the list of logs would never show it
        {QStringLiteral("...x"), nullptr},
        {QStringLiteral("."), nullptr},
        {QStringLiteral("   "), nullptr},
        {QStringLiteral("a:b"), nullptr},
        {QStringLiteral("what?"), nullptr},
        {QStringLiteral("star*"), nullptr},
        {QStringLiteral("say \"x\""), nullptr},
        {QStringLiteral("a<b>c"), nullptr},
        {QStringLiteral("pipe|"), nullptr},
        {QStringLiteral("tab\there"), nullptr},
        {QString::fromLatin1("nul\0x", 5), nullptr},
        {QStringLiteral("c1\u0085"), nullptr},
        {QStringLiteral("ends with a dot."), nullptr},
        {QStringLiteral("ends with a space "), nullptr},
        {QStringLiteral("con"), nullptr},
        {QStringLiteral("NUL"), nullptr},
        {QStringLiteral("lpt1"), nullptr},
        {QStringLiteral("COM0"), nullptr},
        {QStringLiteral("com\u00B2"), nullptr},
        {QStringLiteral("Com9.txt"), nullptr},
        {QString(QChar(0xD800)) + QStringLiteral("x"), nullptr},
    };
    // A refused name must carry a reason and no file name.
    for (const Case& c : cases) {
        const LogName name = CheckLogName(c.typed);
        if (!c.fileName) {
            EXPECT_FALSE(name.ok) << c.typed.toStdString();
            EXPECT_FALSE(name.reason.isEmpty()) << c.typed.toStdString();
            EXPECT_TRUE(name.fileName.isEmpty());
        } else {
            EXPECT_TRUE(name.ok) << c.typed.toStdString() << ": " << name.reason.toStdString();
            // "<long>" stands for the typed text plus ".html", since the long names are built at
            // run time.
            const QString expected = qstrcmp(c.fileName, "<long>") == 0 ? c.typed + QStringLiteral(".html")
                                                                        : QString::fromUtf8(c.fileName);
            EXPECT_EQ(name.fileName, expected);
        }
    }
}

// A file under the size limit may still hold what no history of searches holds: more lines than the
// limit, or a line longer than any search text. Up to each limit it is read, beyond it refused as
// unreadable (and so never written over unasked).
TEST(SearchHistory, AFileBeyondTheLineLimitsIsRefused) {
    // A file of kMaxHistoryLines lines is read and one line more is refused, even when each line
    // is a bare "\n". A line of kMaxHistoryLineLength letters after the opening quote is read,
    // while a line of one letter more is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Search.dat"));
    struct Case {
        QByteArray bytes;
        bool read;
    } cases[] = {
        {QByteArray("x\r\n").repeated(kMaxHistoryLines - 1), true},
        {QByteArray("x\r\n").repeated(kMaxHistoryLines), true},
        {QByteArray("x\r\n").repeated(kMaxHistoryLines + 1), false},
        {QByteArray("\n").repeated(kMaxHistoryLines + 1), false},
        {"\"" + QByteArray(kMaxHistoryLineLength - 1, 'a') + "\"\r\n", true},
        {"\"" + QByteArray(kMaxHistoryLineLength, 'a') + "\r\nb\"\r\n", true},
        {"\"b\r\n" + QByteArray(kMaxHistoryLineLength + 1, 'a') + "\"\r\n", false},
        {QByteArray(16 * 1024 * 1024, 'a'), false},
    };
    // Every case writes the same path again, since WriteOnly truncates the earlier contents.
    for (const Case& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const HistoryFile file = ReadHistory(path);
        // State, history and error must agree: a refused file gives no history and always gives an
        // error text.
        EXPECT_EQ(file.state, c.read ? HistoryFile::State::Read : HistoryFile::State::Unreadable)
            << c.bytes.size();
        EXPECT_EQ(file.history.isEmpty(), !c.read) << c.bytes.size();
        EXPECT_EQ(file.error.isEmpty(), c.read) << c.bytes.size();
    }
}
