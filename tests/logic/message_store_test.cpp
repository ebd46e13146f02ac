#include "platform/code_page.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"
#include "store/message_store.h"
#include "support/file_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Every character 100 twips wide.
int fixedRuler(const QString& caption) {
    return static_cast<int>(caption.size()) * 100;
}
} // namespace

TEST(WrapWidth, AppendsAtLeastOneDUntilTheTargetIsReached) {
    struct Case {
        int target;
        int width;
    } cases[] = {{1000, 10}, {1001, 11}, {100, 7}, {0, 7}};
    for (const Case& c : cases) {
        QString caption = QStringLiteral("Label3");
        EXPECT_EQ(measureWrapWidth(&caption, c.target, fixedRuler), c.width) << c.target;
        EXPECT_EQ(caption.size(), c.width);
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Label3d")));
    }
}

TEST(Wrap, BreaksAtTheFirstSpaceAtOrAfterTheWidth) {
    struct Case {
        const char* line;
        int width;
        QStringList pieces;
    } cases[] = {
        {"abcde", 5, {"abcde"}},                   // exactly W
        {"abcdef", 5, {"abcdef"}},                 // W + 1 stays one line
        {"abcde f", 5, {"abcde", "f"}},            // W + 2 with a space at W + 1
        {"ab cdefghij", 5, {"ab cdefghij"}},       // only space before W + 1: no break
        {"abcdefghijklmn", 5, {"abcdefghijklmn"}}, // no space at all
        {"aaaa bbbb cccc dddd", 5, {"aaaa bbbb", "cccc", "dddd"}},
        {"aa bbbbbbbb cc dd ee", 5, {"aa bbbbbbbb", "cc dd", "ee"}},
        {"aaaaa  bbbbb  ccccc", 5, {"aaaaa", "bbbbb", "ccccc"}}, // double spaces are trimmed off pieces
        {"", 5, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapLine(QString::fromLatin1(c.line), c.width), c.pieces) << c.line;
}

// A page as wide as `room` characters of a fixed-width font.
PieceFits roomFor(qsizetype room) {
    return [room](QStringView piece) { return piece.size() <= room; };
}

TEST(Wrap, APieceThatDoesNotFitTheRoomBreaksAtTheLastSpaceThatFits) {
    struct Case {
        const char* line;
        int width;
        qsizetype room;
        QStringList pieces;
    } cases[] = {
        // The design's pieces where they fit.
        {"aaaa bbbb cccc dddd", 5, 9, {"aaaa bbbb", "cccc", "dddd"}},
        // Too wide: broken earlier, and the design's rule goes on from the break.
        {"aaaa bbbb cccc dddd", 5, 6, {"aaaa", "bbbb", "cccc", "dddd"}},
        {"aa bb cc dd ee ff", 8, 6, {"aa bb", "cc dd", "ee ff"}},
        // The last piece too.
        {"aaaaa bb cc", 20, 6, {"aaaaa", "bb cc"}},
        // One word wider than the page: cut inside it, as much as fits on each line.
        {"abcdefghij kl", 3, 4, {"abcd", "efgh", "ij", "kl"}},
        // Spaces around a break are not part of either piece.
        {"aaaa   bbbb cc", 10, 6, {"aaaa", "bbbb", "cc"}},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        QStringList got;
        for (const WrapPiece& p : wrapPieces(line, c.width, roomFor(c.room)))
            got << line.mid(p.start, p.length);
        EXPECT_EQ(got, c.pieces) << c.line << " room " << c.room;
    }
}

TEST(Wrap, APieceTheLooserTestKeepsStaysWhole) {
    // Kept up to 10 characters, cut to 6 when cut.
    const QString line = QStringLiteral("aaaa bbbb cccc dddd");
    EXPECT_EQ(wrapPieces(line, 5, roomFor(6), roomFor(10)), (QList<WrapPiece>{{0, 9}, {10, 4}, {15, 4}}));
    EXPECT_EQ(wrapPieces(line, 5, roomFor(6), roomFor(8)),
              (QList<WrapPiece>{{0, 4}, {5, 4}, {10, 4}, {15, 4}}));
}

TEST(Store, PlacesInTheTextSurviveARewrap) {
    MessageStore s = buildStoreFromLines({"1984", "", "aaaa bbbb cccc dddd eeee", "", "ff"}, 5);
    // 1984 | "" | aaaa bbbb | cccc | dddd | eeee | "" | ff
    ASSERT_EQ(s.count, 8);
    EXPECT_EQ(s.positionOf(4), (TextPosition{2, 10}));
    EXPECT_EQ(s.positionOf(0), (TextPosition{0, 0}));  // brought within the text
    EXPECT_EQ(s.positionOf(99), (TextPosition{4, 0})); // the last line
    EXPECT_EQ(s.lineAt({2, 12}), 4);                   // inside "cccc"
    EXPECT_EQ(s.lineAt({2, 9}), 3);                    // the space after "bbbb"
    EXPECT_EQ(s.lineAt({2, 999}), 6);                  // past the paragraph's end
    EXPECT_EQ(s.lineAt({-1, 0}), 1);
    EXPECT_EQ(s.lineAt({9, 0}), 8);

    rewrapStore(&s, 15);
    // 1984 | "" | aaaa bbbb cccc dddd | eeee | "" | ff
    EXPECT_EQ(s.displayLines.mid(1), (QStringList{"1984", "", "aaaa bbbb cccc dddd", "eeee", "", "ff"}));
    EXPECT_EQ(s.paragraphs[3], QStringLiteral("aaaa bbbb cccc dddd eeee"));
    EXPECT_TRUE(s.paragraphs[4].isEmpty());
    EXPECT_EQ(s.lineAt({2, 12}), 3);
    EXPECT_EQ(s.lineAt({2, 21}), 4);
    EXPECT_EQ(s.lineAt({4, 0}), 6);
    EXPECT_EQ(s.years, QStringList{"1984"});
    EXPECT_EQ(s.firstLineOfText, (QList<int>{1, 2, 3, 5, 6}));
    // And back: the same table as built.
    rewrapStore(&s, 5);
    EXPECT_EQ(s.displayLines,
              buildStoreFromLines({"1984", "", "aaaa bbbb cccc dddd eeee", "", "ff"}, 5).displayLines);
}

TEST(Store, KeepsOneBlankLineAfterTextAndDropsTheRestOfTheRun) {
    struct Case {
        QStringList lines;
        QStringList display;
    } cases[] = {
        {{"1984", "", "a", "", "", "b"}, {"1984", "", "a", "", "b"}},
        {{"a", "", "", "", "b"}, {"a", "", "b"}},
        {{"a", "   ", " ", "b"}, {"a", "", "b"}}, // lines of spaces are blank
        {{"", "", "", "a"}, {"", "", "a"}},       // at the very start two are kept
    };
    for (const Case& c : cases) {
        const MessageStore s = buildStoreFromLines(c.lines, 40);
        EXPECT_EQ(s.displayLines.mid(1), c.display) << c.lines.join('|').toStdString();
        EXPECT_EQ(s.count, c.display.size());
    }
}

TEST(Store, FilesEachParagraphUnderItsFirstDisplayLineAndCollectsYears) {
    const MessageStore s =
        buildStoreFromLines({"1984", "", "  aaaa bbbb cccc dddd eeee  ", "", "12ab", "", "0000", "2022"}, 5);
    const QStringList display{"1984", "",     "aaaa bbbb", "cccc", "dddd", "eeee",
                              "",     "12ab", "",          "0000", "2022"};
    EXPECT_EQ(s.displayLines.mid(1), display);
    const QStringList paragraphs{"1984", "",    "aaaa bbbb cccc dddd eeee", "", "", "", "", "12ab", "",
                                 "0000", "2022"};
    EXPECT_EQ(s.paragraphs.mid(1), paragraphs);
    EXPECT_EQ(s.years, (QStringList{"1984", "12ab", "2022"}));
    EXPECT_EQ(s.displayLines.size(), s.paragraphs.size());
}

TEST(Store, GrowsPastTenThousandDisplayLines) {
    QStringList lines;
    for (int i = 0; i < 12000; ++i)
        lines << QStringLiteral("ligne %1").arg(i) << QString();
    const MessageStore s = buildStoreFromLines(lines, 80);
    EXPECT_EQ(s.count, 24000);
}

TEST(Store, BuildsThroughTheTemporaryFileReplacingAStaleOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("~KesvMessages");
    {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("stale content that is longer than the text");
    }
    const QByteArray text("1984\r\n\r\nun \"message\"\0", 21);
    MessageStore store;
    QString error;
    ASSERT_TRUE(buildMessageStoreThroughFile(text, path, 40, &store, &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text);
    written.close();
    EXPECT_EQ(store.count, 3);
    EXPECT_EQ(store.line(3), QString::fromLatin1("un \"message\"\0", 13));
    finishMessageStore(path);
    EXPECT_FALSE(QFile::exists(path));
}

// The temporary file is a step, not a need: on a full disk, in a folder that cannot be written or that
// does not exist, the store is built from the text in memory, the same as through the file, and nothing
// is left behind.
TEST(Store, BuildsTheSameStoreWhenTheTemporaryFileCannotBeWritten) {
    const QByteArray text("1984\r\n\r\nun \"message\" assez long pour deux lignes\r\n\r\n\r\nun autre\0", 60);
    QTemporaryDir good;
    MessageStore expected;
    ASSERT_TRUE(buildMessageStoreThroughFile(text, good.filePath("~KesvMessages"), 12, &expected, nullptr));
    ASSERT_EQ(expected.count, 7);

    enum class Fault { NoFolder, DiskFull, ReadOnlyFolder };
    for (const Fault fault : {Fault::NoFolder, Fault::DiskFull, Fault::ReadOnlyFolder}) {
        QTemporaryDir dir;
        const QString path =
            fault == Fault::NoFolder ? dir.filePath("gone/~KesvMessages") : dir.filePath("~KesvMessages");
        MessageStore store;
        QString error = QStringLiteral("not cleared");
        {
            filefaults::Mode readOnly(dir.path(), fault == Fault::ReadOnlyFolder ? filefaults::kReadOnlyFolder
                                                                                 : filefaults::kOpenFolder);
            filefaults::OrdinaryUser user;
            ASSERT_TRUE(readOnly.ok() && user.ok());
            std::optional<filefaults::DiskFull> full;
            if (fault == Fault::DiskFull) full.emplace(16);
            EXPECT_TRUE(buildMessageStoreThroughFile(text, path, 12, &store, &error)) << int(fault);
        }
        EXPECT_TRUE(error.isEmpty()) << int(fault);
        EXPECT_EQ(store.displayLines, expected.displayLines) << int(fault);
        EXPECT_EQ(store.paragraphs, expected.paragraphs) << int(fault);
        EXPECT_EQ(store.count, expected.count) << int(fault);
        EXPECT_EQ(store.years, expected.years) << int(fault);
        finishMessageStore(path);
        EXPECT_TRUE(
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty())
            << int(fault);
    }
}

// The text that ships inside the program.
class ShippedText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bool found = false;
        bytes = new QByteArray(resources::custom(101, &found));
        ASSERT_TRUE(found);
        store = new MessageStore(buildStoreFromLines(textfile::splitLines(cp1252::decode(*bytes)), 75));
    }
    static void TearDownTestSuite() {
        delete store;
        delete bytes;
    }
    static QByteArray* bytes;
    static MessageStore* store;
};
QByteArray* ShippedText::bytes = nullptr;
MessageStore* ShippedText::store = nullptr;

TEST_F(ShippedText, HasThirtyNineYearsInOrderStartingTheText) {
    ASSERT_EQ(store->years.size(), 39);
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(store->years[i], QString::number(1984 + i));
    EXPECT_EQ(store->line(1), QStringLiteral("1984"));
    EXPECT_EQ(store->paragraphs[1], QStringLiteral("1984"));
}

TEST_F(ShippedText, EndsWithTheNulInTheLastDisplayLine) {
    EXPECT_TRUE(bytes->endsWith('\0'));
    const QString last = store->line(store->count);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.back(), QChar(0));
}

TEST_F(ShippedText, HasNoDisplayLineWithOuterSpacesAndParagraphsAtTheirFirstLines) {
    int paragraphs = 0;
    for (int i = 1; i <= store->count; ++i) {
        const QString& line = store->line(i);
        EXPECT_FALSE(line.startsWith(u' ') || line.endsWith(u' ')) << i;
        const QString& para = store->paragraphs[i];
        if (!para.isEmpty()) {
            ++paragraphs;
            EXPECT_TRUE(para.startsWith(line.left(20))) << i; // first piece opens the paragraph
            // walking on, the pieces up to the next paragraph make up this paragraph
            int j = i + 1;
            QString joined = line;
            while (j <= store->count && store->paragraphs[j].isEmpty() && !store->line(j).isEmpty())
                joined += u' ' + store->line(j++);
            EXPECT_EQ(QString(joined).remove(u' '), QString(para).remove(u' ')) << i;
        } else {
            // continuation lines and blank lines only
            EXPECT_TRUE(line.isEmpty() || (i > 1 && !store->line(i - 1).isEmpty())) << i;
        }
    }
    EXPECT_GT(paragraphs, 600);
    EXPECT_GT(store->count, 1420); // wrapping adds lines
}
