#include "features/search/search_fold.h"
#include "features/search/search_hits.h"
#include "features/search/search_page.h"

#include "logic/search_page_listing.h"

#include <gtest/gtest.h>

using namespace search;
using namespace searchlisting;

namespace {

// Paragraphs with accents, ligatures and capitals, filed as the store files them (entry 0 unused).
QStringList table() {
    return {QString(),
            QStringLiteral("1990"),
            QStringLiteral("Priez avec le c\u0153ur, mes enfants."),
            QStringLiteral("L'\u00C9glise prie : \u00AB Pri\u00E8re et p\u00E9nitence \u00BB. COEUR"),
            QStringLiteral("Tom & Jerry <b>p\u00EAche</b>"),
            QStringLiteral("No\u00EBl \u00E0 P\u00E2ques, b\u0153uf"),
            QStringLiteral("Aujourd'hui je dis \"paix\"."),
            QStringLiteral("Aujourd\u2019hui, \u00AB\u00A0la paix\u00A0\u00BB."),
            QString()};
}
constexpr int kCount = 8;

// The letters a page marks in each paragraph, in order.
QStringList marked(const SearchPage& page, const QStringList& paragraphs) {
    QStringList out;
    for (const ParagraphHit& h : page.hits)
        out.append(paragraphs[h.entry].mid(h.start, h.length));
    return out;
}

} // namespace

TEST(AccentFreeSearch, FindsWhatTheExactSearchMissesAndMarksTheParagraphsOwnLetters) {
    struct Case {
        const char16_t* typed;
        int exact;               // paragraphs the search as typed finds
        QStringList foldedMarks; // the letters marked by the search without accents
    } cases[] = {
        {u"priere", 0, {QStringLiteral("Pri\u00E8re")}},
        {u"eglise", 0, {QStringLiteral("\u00C9glise")}},
        // Another accent than the text's.
        {u"p\u00E8che", 0, {QStringLiteral("p\u00EAche")}},
        // The ligature and its two letters are one search, in either letter case.
        {u"coeur", 1, {QStringLiteral("c\u0153ur"), QStringLiteral("COEUR")}},
        {u"COEUR", 1, {QStringLiteral("c\u0153ur"), QStringLiteral("COEUR")}},
        {u"c\u0153ur", 1, {QStringLiteral("c\u0153ur"), QStringLiteral("COEUR")}},
        // A hit that begins inside a ligature marks the whole ligature.
        {u"euf", 0, {QStringLiteral("\u0153uf")}},
        {u"noel a paques", 0, {QStringLiteral("No\u00EBl \u00E0 P\u00E2ques")}},
        // An accented word that is in the text as typed: the exact search finds it.
        {u"pri\u00E8re", 1, {QStringLiteral("Pri\u00E8re")}},
        {u"b>peche", 0, {QStringLiteral("b>p\u00EAche")}},
        // A pasted typographic apostrophe finds the plain one, and the other way round; « » and the
        // curly double quotes are the plain double quote.
        {u"aujourd\u2019hui", 1, {QStringLiteral("Aujourd'hui"), QStringLiteral("Aujourd\u2019hui")}},
        {u"aujourd\u2018hui je", 0, {QStringLiteral("Aujourd'hui je")}},
        {u"aujourd'hui,", 0, {QStringLiteral("Aujourd\u2019hui,")}},
        {u"\u201Cpaix\u201D", 0, {QStringLiteral("\"paix\"")}},
        {u"\"\u00A0la", 0, {QStringLiteral("\u00AB\u00A0la")}},
        {u"zzz", 0, {}},
    };
    const QStringList paragraphs = table();
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(BuildSearchPage(typed, paragraphs, kCount).matches, c.exact);
        const SearchPage folded = BuildFoldedSearchPage(typed, paragraphs, kCount);
        EXPECT_EQ(folded.matches, c.foldedMarks.size());
        EXPECT_EQ(marked(folded, paragraphs), c.foldedMarks);
    }
}

TEST(AccentFreeSearch, FoldsAsTheTableSays) {
    EXPECT_EQ(FoldForSearch(u"\u00E9\u00E8\u00EA\u00EB\u00C9\u00C8\u00CA\u00CB"), u"eeeeeeee");
    EXPECT_EQ(FoldForSearch(u"\u00E0\u00E2\u00E4\u00C0\u00C2\u00C4 \u00EE\u00EF\u00CE\u00CF"),
              u"aaaaaa iiii");
    EXPECT_EQ(FoldForSearch(u"\u00F4\u00F6\u00D4\u00D6 \u00F9\u00FB\u00FC\u00D9\u00DB\u00DC"),
              u"oooo uuuuuu");
    EXPECT_EQ(FoldForSearch(u"\u00FF\u0178 \u00E7\u00C7 \u0153\u0152 \u00E6\u00C6"), u"yy cc oeoe aeae");
    EXPECT_EQ(FoldForSearch(u"\u2019\u2018' \u00AB\u00BB\u201C\u201D\""), u"''' \"\"\"\"\"");
    // Letters outside the table keep their accents; everything is lower case.
    EXPECT_EQ(FoldForSearch(u"\u00F1 \u00E1 MARIE"), u"\u00F1 \u00E1 marie");
    std::vector<qsizetype> origins;
    EXPECT_EQ(FoldForSearch(u"b\u0153uf", &origins), u"boeuf");
    EXPECT_EQ(origins, (std::vector<qsizetype>{0, 1, 1, 2, 3}));
}

TEST(AccentFreeSearch, WritesTheDesignsPageForTheFoundParagraphs) {
    // The page as every search page is written: Windows-1252, CR LF, the typed text in the heading, the
    // first hit of each paragraph marked in red and bold, markup escaped.
    const SearchPage coeur = BuildFoldedSearchPage(QStringLiteral("coeur"), table(), kCount);
    EXPECT_EQ(coeur.bytes.toStdString(),
              (kHead + searchLine("coeur") + kAfterText +
               "Priez avec le <font color=\"#FF0000\"><b>c\x9Cur</font></b>, mes enfants." + "\r\n" +
               kAfterHit +
               "L'\xC9glise prie : \xAB Pri\xE8re et p\xE9nitence \xBB. <font "
               "color=\"#FF0000\"><b>COEUR</font></b>" +
               "\r\n" + kAfterHit + countLine("2") + kTail)
                  .toStdString());

    const SearchPage markup = BuildFoldedSearchPage(QStringLiteral("b>peche"), table(), kCount);
    EXPECT_EQ(markup.bytes.toStdString(), (kHead + searchLine("b&gt;peche") + kAfterText +
                                           "Tom &amp; Jerry &lt;<font color=\"#FF0000\"><b>b&gt;p\xEA"
                                           "che</font></b>&lt;/b&gt;" +
                                           "\r\n" + kAfterHit + countLine("1") + kTail)
                                              .toStdString());
}

TEST(SearchHits, PlacesAHitOnTheDisplayLineThatShowsIt) {
    // One paragraph wrapped into three display lines, the last padded with blanks as a bookmark pads it.
    const QString paragraph = QStringLiteral("Mon c\u0153ur est avec vous, mes s\u0153urs bien-aim\u00E9es.");
    const QStringList lines = {QString(),
                               QStringLiteral("1990"),
                               QStringLiteral("Mon c\u0153ur est"),
                               QStringLiteral("avec vous, mes s\u0153urs"),
                               QStringLiteral("bien-aim\u00E9es.   "),
                               QStringLiteral("Autre.")};
    const QStringList paragraphs = {QString(), QStringLiteral("1990"),  paragraph, QString(),
                                    QString(), QStringLiteral("Autre.")};
    struct Case {
        qsizetype start, length;
        int line;
        qsizetype column, columnLength;
    } cases[] = {
        {4, 4, 2, 4, 4},   // "cœur" on the first line
        {13, 4, 3, 0, 4},  // "avec" opens the second line
        {28, 5, 3, 15, 5}, // "sœurs" ends it
        {34, 4, 4, 0, 4},  // "bien" on the last line
        // A hit running on past its line's end is marked to that end.
        {9, 8, 2, 9, 3},
        {30, 8, 3, 17, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(paragraph.mid(c.start, c.length).toStdString());
        const HitPlace place = PlaceHit(lines, paragraphs, 5, {2, c.start, c.length});
        EXPECT_EQ(place.line, c.line);
        EXPECT_EQ(place.column, c.column);
        EXPECT_EQ(place.length, c.columnLength);
    }
    // Entries out of the table or past the count have no place.
    EXPECT_EQ(PlaceHit(lines, paragraphs, 5, {0, 0, 1}).line, 0);
    EXPECT_EQ(PlaceHit(lines, paragraphs, 4, {5, 0, 1}).line, 0);
}

TEST(SearchHits, WalksRoundInBothDirections) {
    HitWalk walk;
    EXPECT_EQ(walk.next(), nullptr);
    walk.start({{3, 0, 1}, {8, 0, 1}, {20, 0, 1}});
    std::vector<int> forward, backward;
    for (int k = 0; k < 4; ++k)
        forward.push_back(walk.next()->entry);
    EXPECT_EQ(forward, (std::vector<int>{3, 8, 20, 3}));
    for (int k = 0; k < 3; ++k)
        backward.push_back(walk.previous()->entry);
    EXPECT_EQ(backward, (std::vector<int>{20, 8, 3}));

    // A new search starts before its first hit: Shift+F3 goes to the last.
    walk.start({{3, 0, 1}, {8, 0, 1}, {20, 0, 1}});
    EXPECT_EQ(walk.previous()->entry, 20);
    // A hit chosen in the viewer is where the walk goes on from.
    ASSERT_NE(walk.chooseEntry(8), nullptr);
    EXPECT_EQ(walk.next()->entry, 20);
    EXPECT_EQ(walk.chooseEntry(9), nullptr);
    EXPECT_EQ(walk.position(), 2) << "a message without a hit leaves the walk where it was";
    walk.clear();
    EXPECT_FALSE(walk.active());
}
