#include "features/search/search_page.h"

#include "logic/search_page_listing.h"

#include <gtest/gtest.h>

using namespace search;
using namespace searchlisting;

namespace {

// A small paragraph table as the store builds it: entry 0 unused, whole paragraphs at their first display
// line, empty entries for continuation lines and blank lines; entry 10 lies beyond the count.
QStringList table() {
    return {QString(),
            QStringLiteral("1984"),
            QStringLiteral("Mes chers enfants, priez pour la paix. La Paix soit avec vous."),
            QString(),
            QStringLiteral("PRIEZ, priez."),
            QString(),
            QStringLiteral("Rien ici."),
            QStringLiteral("Tom & Jerry <b>x</b>"),
            QStringLiteral("Été, été"),
            QString::fromLatin1("fin\0", 4),
            QStringLiteral("paix au-del\u00E0 du compte")};
}
constexpr int kCount = 9;

} // namespace

TEST(SearchPage, WritesEveryMatchingParagraphWithItsFirstOccurrenceMarked) {
    struct Case {
        QString text;
        QByteArray page;
        int matches;
    } cases[] = {
        // Case ignored; only the first occurrence marked; the entry beyond the count is not searched.
        {QStringLiteral("paix"),
         kHead + searchLine("paix") + kAfterText +
             hit("Mes chers enfants, priez pour la <font color=\"#FF0000\"><b>paix</font></b>. La Paix soit "
                 "avec "
                 "vous.") +
             countLine("1") + kTail,
         1},
        // Capitals find lower case; the marked part keeps the paragraph's own letters.
        {QStringLiteral("PRIEZ"),
         kHead + searchLine("PRIEZ") + kAfterText +
             hit("Mes chers enfants, <font color=\"#FF0000\"><b>priez</font></b> pour la paix. La Paix soit "
                 "avec "
                 "vous.") +
             hit("<font color=\"#FF0000\"><b>PRIEZ</font></b>, priez.") + countLine("2") + kTail,
         2},
        // A year line is a paragraph like any other.
        {QStringLiteral("1984"),
         kHead + searchLine("1984") + kAfterText + hit("<font color=\"#FF0000\"><b>1984</font></b>") +
             countLine("1") + kTail,
         1},
        // Blanks of the search text are part of it.
        {QStringLiteral(" ici"),
         kHead + searchLine(" ici") + kAfterText + hit("Rien<font color=\"#FF0000\"><b> ici</font></b>.") +
             countLine("1") + kTail,
         1},
        // Accented capitals match, in Windows-1252 bytes.
        {QStringLiteral("ÉTÉ"),
         kHead + searchLine("\xC9T\xC9") + kAfterText +
             hit("<font color=\"#FF0000\"><b>\xC9t\xE9</font></b>, \xE9t\xE9") + countLine("1") + kTail,
         1},
        // The NUL at the end of the last message is no part of the page.
        {QStringLiteral("FIN"),
         kHead + searchLine("FIN") + kAfterText + hit("<font color=\"#FF0000\"><b>fin</font></b>") +
             countLine("1") + kTail,
         1},
        // Found nowhere: the page is complete all the same, with a count of 0.
        {QStringLiteral("introuvable"),
         kHead + searchLine("introuvable") + kAfterText + countLine("0") + kTail, 0},
    };
    for (const Case& c : cases) {
        const SearchPage page = BuildSearchPage(c.text, table(), kCount);
        EXPECT_EQ(page.bytes.toStdString(), c.page.toStdString()) << c.text.toStdString();
        EXPECT_EQ(page.matches, c.matches) << c.text.toStdString();
    }
}

TEST(SearchPage, EscapesMarkupAndWritesOtherCharactersAsReferences) {
    // A search for markup shows what was found instead of breaking the page.
    const SearchPage markup = BuildSearchPage(QStringLiteral("<b>"), table(), kCount);
    EXPECT_EQ(markup.bytes,
              kHead + searchLine("&lt;b&gt;") + kAfterText +
                  hit("Tom &amp; Jerry <font color=\"#FF0000\"><b>&lt;b&gt;</font></b>x&lt;/b&gt;") +
                  countLine("1") + kTail);

    // Characters outside Windows-1252 in the search text.
    const SearchPage other = BuildSearchPage(QStringLiteral("Ā😀€"), table(), kCount);
    EXPECT_EQ(
        other.bytes.toStdString(),
        (kHead + searchLine("&#256;&#128512;\x80") + kAfterText + countLine("0") + kTail).toStdString());
}

TEST(SearchPage, ReadsOnlyTheEntriesUpToTheCount) {
    const QStringList paragraphs = table();
    EXPECT_EQ(BuildSearchPage(QStringLiteral("paix"), paragraphs, 10).matches, 2);
    EXPECT_EQ(BuildSearchPage(QStringLiteral("paix"), paragraphs, 1).matches, 0);
    // A count past the table's end reads what is there.
    EXPECT_EQ(BuildSearchPage(QStringLiteral("paix"), paragraphs, 500).matches, 2);
    EXPECT_EQ(BuildSearchPage(QStringLiteral("paix"), {QStringLiteral("paix")}, 1).matches, 0) << "entry 0";
}

TEST(SearchPage, FindsTheFirstPositionIgnoringCase) {
    struct Case {
        const char16_t* paragraph;
        const char16_t* text;
        qsizetype at;
    } cases[] = {
        {u"abc", u"B", 1},
        {u"ABCabc", u"cA", 2},
        {u"aaab", u"aab", 1},
        {u"", u"a", -1},
        {u"ab", u"abc", -1},
        {u"Œuvre", u"œU", 0},
        {u"ŠŽŸ", u"šžÿ", 0},
        {u"façade", u"Ç", 2},
        {u"x y", u"x  y", -1},
        // The scan moves on by more than one character where it can; none of these may be jumped over.
        {u"abcabd", u"abd", 3},
        {u"aaaaab", u"aab", 3},
        {u"ababab", u"bab", 1},
        {u"xxxPAIX", u"paix", 3},
        {u"xœœy", u"œY", 2},
        {u"œa œb", u"œB", 3},
        {u"a’b’c", u"’C", 3},
        {u"la paix; la PAIX", u"a pa", 1},
        {u"", u"", -1},
        {u"abc", u"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindIgnoringCase(QString::fromUtf16(c.paragraph), QString::fromUtf16(c.text)), c.at);
}

TEST(SearchPage, FindsTheParagraphAPageShows) {
    // Entries 1 to 5; entry 6 lies beyond the count.
    const QStringList paragraphs = {QString(),
                                    QStringLiteral("1984"),
                                    QStringLiteral("Priez  pour\tla paix,\nmes enfants."),
                                    QString(),
                                    QStringLiteral("Tom & Jerry <b>x</b>"),
                                    QStringLiteral("Priez pour la paix, mes enfants."),
                                    QStringLiteral("Au-del\u00E0 du compte")};
    struct Case {
        const char16_t* shown;
        int entry;
    } cases[] = {
        {u"Priez pour la paix, mes enfants.", 2},   // white space as a page collapses it; first wins
        {u" Priez pour la paix, mes enfants. ", 2}, // edges of a block
        {u"Tom & Jerry <b>x</b>", 4},               // markup in a message is text on the page
        {u"1984", 1},
        {u"Priez pour la paix", 0},              // part of a message is not the message
        {u"Search Text Found in 2 Messages", 0}, // the page's own lines
        {u"", 0},
        {u"   ", 0},                    // would otherwise match the empty entries
        {u"Au-del\u00E0 du compte", 0}, // beyond the count
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindShownParagraph(QString::fromUtf16(c.shown), paragraphs, 5), c.entry)
            << QString::fromUtf16(c.shown).toStdString();
}

// The page shows no control characters: the last message, which ends with the text's NUL, is found from
// what the page shows of it.
TEST(SearchPage, FindsTheLastMessageWithoutItsNul) {
    const QStringList paragraphs = {QString(), QStringLiteral("2022"),
                                    QStringLiteral("Restez en paix, dans un c\u0153ur tranquille.\"") +
                                        QChar(0)};
    EXPECT_EQ(
        FindShownParagraph(QStringLiteral("Restez en paix, dans un c\u0153ur tranquille.\""), paragraphs, 2),
        2);
    EXPECT_EQ(
        FindShownParagraph(QStringLiteral("Restez en paix, dans un c\u0153ur tranquille."), paragraphs, 2),
        0);
}
