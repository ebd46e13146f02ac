// What each print choice takes of the paragraphs: the whole text, a year, the message of a line, the
// hits of a search, the selection (whole lines or the stretch Copy takes), and the dates of the head.
#include "features/print/print_range.h"
#include "store/message_store.h"

#include <gtest/gtest.h>

namespace {

// Wrapped at 20 characters, the paragraphs break so (by the store's rule: at the first space 20 or more
// characters into the piece):
//  1 "1984"
//  2 ""
//  3 16 mars 1984 "Mes chers        (A, first line)
//  4 enfants, priez."               (A, second line)
//  5 ""
//  6 1 juillet 1984 "Petits         (B)
//  7 enfants."
//  8 ""
//  9 "1985"
// 10 ""
// 11 26 janvier 1985 "Chers         (C)
// ...
const QString kA = QStringLiteral("16 mars 1984 \"Mes chers enfants, priez.\"");
const QString kB = QStringLiteral("1 juillet 1984 \"Petits enfants.\"");
const QString kC = QStringLiteral("26 janvier 1985 \"Chers enfants, ce soir.\"");

print::ParagraphTable table() {
    const MessageStore store = buildStoreFromLines({QStringLiteral("1984"), QString(), kA, QString(), kB,
                                                    QString(), QStringLiteral("1985"), QString(), kC},
                                                   20);
    return {store.displayLines, store.paragraphs, store.count};
}

QStringList printed(const print::Range& range) {
    QStringList texts;
    for (const print::Piece& piece : range.pieces)
        texts.append(print::printedText(piece).text);
    return texts;
}

std::vector<int> numbers(const print::Range& range) {
    std::vector<int> n;
    for (const print::Piece& piece : range.pieces)
        n.push_back(piece.paragraph);
    return n;
}

TEST(PrintRange, WholeTextIsEveryParagraphOnceInOrder) {
    const print::Range range = print::wholeText(table());
    EXPECT_EQ(printed(range), (QStringList{QStringLiteral("1984"), kA, kB, QStringLiteral("1985"), kC}));
    EXPECT_EQ(numbers(range), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(range.pieces[0].year);
    EXPECT_FALSE(range.pieces[1].year);
}

TEST(PrintRange, YearRunsFromItsLineToTheNextYear) {
    EXPECT_EQ(printed(print::yearOf(table(), QStringLiteral("1984"))),
              (QStringList{QStringLiteral("1984"), kA, kB}));
    EXPECT_EQ(printed(print::yearOf(table(), QStringLiteral("1985"))),
              (QStringList{QStringLiteral("1985"), kC}));
    EXPECT_TRUE(print::yearOf(table(), QStringLiteral("1999")).pieces.empty());
    EXPECT_EQ(print::years(table()), (QStringList{QStringLiteral("1984"), QStringLiteral("1985")}));
}

TEST(PrintRange, MessageOfALine) {
    const struct {
        int line;
        QStringList expected;
    } cases[] = {
        {3, {kA}},                     // its first line
        {4, {kA}},                     // a continuation line
        {5, {kA}},                     // the blank line under it belongs to the message above
        {1, {QStringLiteral("1984")}}, // a year line is a paragraph of its own
        {0, {}},                       // no line
        {999, {}},                     // past the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed(print::messageAt(table(), c.line)), c.expected) << c.line;
}

TEST(PrintRange, SearchHitsInTextOrderOncePerParagraphWithTheirMarks) {
    // Given out of order, one paragraph twice, one entry that holds no paragraph.
    const std::vector<search::ParagraphHit> hits{{11, 17, 5}, {3, 18, 5}, {3, 0, 2}, {5, 999, 1}, {2, 0, 1}};
    const print::Range range = print::searchHits(table(), hits);
    EXPECT_EQ(printed(range), (QStringList{kA, kC}));
    EXPECT_EQ(numbers(range), (std::vector<int>{2, 5}));
    const print::PrintedText a = print::printedText(range.pieces[0]);
    EXPECT_EQ(a.text.mid(a.hitStart, a.hitLength), QStringLiteral("chers"));
    const print::PrintedText c = print::printedText(range.pieces[1]);
    EXPECT_EQ(c.text.mid(c.hitStart, c.hitLength), QStringLiteral("Chers"));
}

TEST(PrintRange, SelectionTakesTheStretchesItsLinesCover) {
    print::ParagraphTable t = table();
    t.displayLines[4] += QStringLiteral("   "); // a bookmark pads its line with blanks
    const struct {
        const char* what;
        print::PageSelection selection;
        QStringList expected;
    } cases[] = {
        {"one whole line", {true, 4, 4, std::nullopt}, {QStringLiteral("enfants, priez.\"")}},
        {"across a blank line into the next message",
         {true, 4, 6, std::nullopt},
         {QStringLiteral("enfants, priez.\""), QStringLiteral("1 juillet 1984 \"Petits")}},
        {"a whole message and its blank line", {true, 3, 5, std::nullopt}, {kA}},
        {"starting on a blank line",
         {true, 2, 3, std::nullopt},
         {QStringLiteral("16 mars 1984 \"Mes chers")}},
        {"the stretch Copy takes", {true, 3, 3, QStringLiteral("chers")}, {QStringLiteral("chers")}},
        {"a stretch of the second line", {true, 4, 4, QStringLiteral("priez")}, {QStringLiteral("priez")}},
        {"nothing shown", {false, 3, 4, std::nullopt}, {}},
        {"only blank lines", {true, 2, 2, std::nullopt}, {}},
        {"past the text", {true, 500, 510, std::nullopt}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed(print::selection(t, c.selection)), c.expected) << c.what;
}

TEST(PrintRange, SelectionKeepsParagraphPositions) {
    const print::Range range = print::selection(table(), {true, 3, 3, QStringLiteral("chers")});
    ASSERT_EQ(range.pieces.size(), 1u);
    EXPECT_EQ(range.pieces[0].paragraph, 2);
    EXPECT_EQ(range.pieces[0].start, 18); // "chers" begins at the 19th character of A
    EXPECT_EQ(range.pieces[0].length, 5);
}

TEST(PrintRange, DateOfAParagraph) {
    const struct {
        QString paragraph;
        QString date;
    } cases[] = {
        {QStringLiteral("2003"), QStringLiteral("2003")},
        {kA, QStringLiteral("16 mars 1984")},
        {QStringLiteral(" 29 d\u00e9cembre 1984 \"Mes petits\""), QStringLiteral("29 d\u00e9cembre 1984")},
        {QStringLiteral("25 mars 1990. \"Chers enfants\""), QStringLiteral("25 mars 1990")},
        {QStringLiteral("En 1984, les rencontres avaient lieu le soir."), QString()}, // a note: no quote
        {QStringLiteral("\"Chers enfants\""), QString()},               // nothing before the quote
        {QStringLiteral("Quelques mots \"Chers enfants\""), QString()}, // no digit
        {QStringLiteral("Un tr\u00e8s long texte d'introduction sur l'ann\u00e9e 1990 et la suite \"x\""),
         QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print::dateOf(c.paragraph), c.date) << c.paragraph.toStdString();
    const print::Range year = print::yearOf(table(), QStringLiteral("1984"));
    EXPECT_EQ(print::firstDate(year), QStringLiteral("16 mars 1984")); // a message's date before the year's
    EXPECT_EQ(print::lastDate(year), QStringLiteral("1 juillet 1984"));
    EXPECT_EQ(print::firstDate(print::searchHits(table(), {{3, 0, 1}, {6, 0, 1}})),
              QStringLiteral("16 mars 1984"));
}

TEST(PrintRange, PrintedTextHasNoControlCharactersAndKeepsTheHitOnItsLetters) {
    print::Piece piece;
    piece.text = QStringLiteral("ab\tc\nd") + QChar(0) + QStringLiteral("ef");
    piece.length = piece.text.size();
    piece.hitStart = 7; // "ef", after the NUL
    piece.hitLength = 2;
    const print::PrintedText out = print::printedText(piece);
    EXPECT_EQ(out.text, QStringLiteral("ab c def"));
    EXPECT_EQ(out.text.mid(out.hitStart, out.hitLength), QStringLiteral("ef"));

    // A stretch that cuts the hit keeps the part of it inside; one outside it has none.
    piece.start = 0;
    piece.length = 8;
    const print::PrintedText cut = print::printedText(piece);
    EXPECT_EQ(cut.text.mid(cut.hitStart, cut.hitLength), QStringLiteral("e"));
    piece.length = 3;
    EXPECT_EQ(print::printedText(piece).hitStart, -1);
}

} // namespace
