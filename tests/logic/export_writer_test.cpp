#include "features/export/export_writer.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace exportfile;
using namespace std::string_literals;

using testsupport::bytesOf;

namespace {

const QString kTitle = QStringLiteral("Kestrava - Messages de la Sainte Vierge au Monde");

// A small collection as the store files it: entry 0 unused; a paragraph at its first display line and
// empty entries for its continuation lines and for the retained blank lines. Entries 12 and 13 are two
// blank lines in a row; the last paragraph spans two display lines and ends with the text's NUL, which
// no file holds.
QStringList smallTable() {
    QString last = QStringLiteral("Dernier message \"Priez, priez.\" fin");
    last += QChar(0);
    return {
        QString(),                                                               // 0
        QStringLiteral("1984"),                                                  // 1
        QString(),                                                               // 2 blank
        QStringLiteral("Au d\u00E9but, les messages \u00E9taient donn\u00E9s."), // 3
        QString(),                                                               // 4 blank
        QStringLiteral("16 mars 1984 \"Chers enfants ! \u20AC \u0152uvre\""),    // 5, three lines
        QString(),                                                               // 6
        QString(),                                                               // 7
        QString(),                                                               // 8 blank
        QStringLiteral("1985"),                                                  // 9
        QString(),                                                               // 10 blank
        QStringLiteral("2 janvier 1985 \"Merci.\""),                             // 11
        QString(),                                                               // 12 blank
        QString(),                                                               // 13 blank again
        QStringLiteral("19851 commence par des chiffres"),                       // 14
        QString(),                                                               // 15 blank
        last,                                                                    // 16, two lines
        QString(),                                                               // 17
    };
}

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

const std::string kHtmlHead = "<html>\r\n"
                              "<head>\r\n"
                              "<title>Kestrava - Messages de la Sainte Vierge au Monde</title>\r\n"
                              "</head>\r\n"
                              "<body bgcolor=\"#E0F1FF\">\r\n"
                              "<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">&nbsp;</p>\r\n"
                              "<p align=\"center\"style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">"
                              "<font color=\"#000051\"><font size=\"5\">"
                              "Kestrava - Messages de la Sainte Vierge au Monde</font></p>\r\n"
                              "&nbsp;\r\n";
const std::string kP = "<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">";
const std::string kHr = "<hr color=\"#C7C4EE\">\r\n";

// The page of smallTable(), written out by hand.
const std::string kSmallHtml =
    kHtmlHead +                                                       //
    kP + "<b><font color=\"#000051\">1984</font></b></p>\r\n" + kHr + // 1, 2
    kP +
    "<font color=\"#000051\">Au d\xE9"
    "but, les messages \xE9taient donn\xE9s.</font></p>\r\n" +
    kHr + // 4
    kP + "<font color=\"#000051\">16 mars 1984 \"Chers enfants ! \x80 \x8Cuvre\"</font></p>\r\n" +
    kHr +                                                                           // 6; 7, 8 nothing
    kP + "<b><font color=\"#000051\">1985</font></b></p>\r\n" + kHr +               // 9, 10
    kP + "<font color=\"#000051\">2 janvier 1985 \"Merci.\"</font></p>\r\n" + kHr + // 11, 12; 13 nothing
    kP + "<font color=\"#000051\">19851 commence par des chiffres</font></p>\r\n" + kHr +        // 14, 15
    kP + "<font color=\"#000051\">Dernier message \"Priez, priez.\" fin</font></p>\r\n"s + kHr + // 16, 17
    "</body>\r\n</html>\r\n";

const std::string kRule = "______________________________\r\n";

// The text file of smallTable(), written out by hand.
const std::string kSmallText = " \r\n"
                               "Kestrava - Messages de la Sainte Vierge au Monde\r\n"
                               " \r\n"
                               "1984\r\n" +
                               kRule + "\r\n" +
                               "Au d\xE9"
                               "but, les messages \xE9taient donn\xE9s.\r\n"
                               "\r\n"
                               "16 mars 1984 \"Chers enfants ! \x80 \x8Cuvre\"\r\n"
                               "\r\n"
                               "1985\r\n" +
                               kRule + "\r\n" +
                               "2 janvier 1985 \"Merci.\"\r\n"
                               "\r\n"
                               "19851 commence par des chiffres\r\n"
                               "\r\n"
                               "Dernier message \"Priez, priez.\" fin\r\n"s
                               "\r\n" +
                               kRule;

} // namespace

TEST(ExportWriter, HtmlPageOfASmallCollectionByteForByte) {
    EXPECT_EQ(HtmlBytes(smallTable(), 17, kTitle), bytes(kSmallHtml));
}

TEST(ExportWriter, TextFileOfASmallCollectionByteForByte) {
    EXPECT_EQ(TextBytes(smallTable(), 17, kTitle), bytes(kSmallText));
}

// Where the walk starts and stops: only entries 1 to count are read, a last paragraph of one display
// line gets no separator after it, and an empty first entry writes one.
TEST(ExportWriter, TheWalkReadsEntriesOneToTheCount) {
    const QStringList table{QStringLiteral("entry 0 is never read"),
                            QString(),
                            QStringLiteral("1990"),
                            QString(),
                            QStringLiteral("Un message."),
                            QStringLiteral("after the count")};
    EXPECT_EQ(HtmlBytes(table, 4, kTitle),
              bytes(kHtmlHead + kHr + kP + "<b><font color=\"#000051\">1990</font></b></p>\r\n" + kHr + kP +
                    "<font color=\"#000051\">Un message.</font></p>\r\n</body>\r\n</html>\r\n"));
    EXPECT_EQ(TextBytes(table, 4, kTitle),
              bytes(" \r\nKestrava - Messages de la Sainte Vierge au Monde\r\n \r\n\r\n1990\r\n" + kRule +
                    "\r\nUn message.\r\n" + kRule));
    // No entries at all: the head and the end only.
    EXPECT_EQ(HtmlBytes(table, 0, kTitle), bytes(kHtmlHead + "</body>\r\n</html>\r\n"));
    EXPECT_EQ(TextBytes(table, 0, kTitle),
              bytes(" \r\nKestrava - Messages de la Sainte Vierge au Monde\r\n \r\n" + kRule));
    // A count past the end of the table reads the missing entries as empty.
    EXPECT_EQ(TextBytes(table.mid(0, 5), 9, kTitle), TextBytes(table.mid(0, 5) << QString(), 5, kTitle));
}

// A paragraph of exactly four characters that begins with a number above 0 is a year heading; any
// other paragraph is plain, also one that begins with digits.
TEST(ExportWriter, YearHeadingsAreTheFourCharacterNumbers) {
    struct Case {
        const char* paragraph;
        bool year;
    } cases[] = {{"2001", true},   {"12ab", true}, {"0000", false},        {"ab12", false},
                 {"20011", false}, {"200", false}, {"2001 janvier", false}};
    for (const Case& c : cases) {
        const QString p = QString::fromLatin1(c.paragraph);
        const QList<QByteArray> html = HtmlBytes({QString(), p}, 1, kTitle).split('\n');
        const QByteArray written = html.at(8);
        EXPECT_EQ(written.contains("<b>"), c.year) << c.paragraph;
        const QList<QByteArray> text = TextBytes({QString(), p}, 1, kTitle).split('\n');
        EXPECT_EQ(text.size(), c.year ? 7 : 6) << c.paragraph; // after the last CR LF, nothing
        EXPECT_EQ(text.at(3), p.toLatin1() + '\r');
    }
}

TEST(ExportWriter, MarkupCharactersOfTheTextAreEscapedInThePageOnly) {
    const QStringList table{QString(), QStringLiteral("Paix & joie <toujours> \"ici\"")};
    EXPECT_EQ(HtmlBytes(table, 1, kTitle).split('\n').at(8),
              QByteArray::fromStdString(kP) +
                  "<font color=\"#000051\">Paix &amp; joie &lt;toujours&gt; \"ici\"</font></p>\r");
    EXPECT_EQ(TextBytes(table, 1, kTitle).split('\n').at(3), table.at(1).toLatin1() + '\r');
}

TEST(ExportWriter, WritesTheFilesWholeAndTheSameEachTime) {
    QTemporaryDir dir;
    const QString html = dir.filePath(kHtmlFileName);
    const QString text = dir.filePath(kTextFileName);
    // A longer old file is replaced, not overwritten in place.
    QFile old(html);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    for (int round = 0; round < 2; ++round) {
        QString error;
        ASSERT_TRUE(WriteHtmlExport(html, smallTable(), 17, kTitle, &error)) << error.toStdString();
        ASSERT_TRUE(WriteTextExport(text, smallTable(), 17, kTitle, &error)) << error.toStdString();
        EXPECT_EQ(bytesOf(html), bytes(kSmallHtml));
        EXPECT_EQ(bytesOf(text), bytes(kSmallText));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
}

TEST(ExportWriter, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    // The folder named in the path is a plain file: nothing can be created inside it.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("not-a-folder/") + kHtmlFileName);
    QString error;
    EXPECT_FALSE(WriteHtmlExport(path, smallTable(), 17, kTitle, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(WriteTextExport(path, smallTable(), 17, kTitle, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ExportWriter, TheSavedMessageNamesTheFile) {
    EXPECT_EQ(SavedMessage(QStringLiteral("/home/me/Kestrava/KesvMessages.html")),
              QStringLiteral("Messages Saved to:  /home/me/Kestrava/KesvMessages.html\n\n"
                             "Click OK to View File or Cancel to Close."));
}
