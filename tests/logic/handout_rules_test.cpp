#include "features/handout/handout_rules.h"

#include <gtest/gtest.h>

using namespace handout;

namespace {

// A few display lines as the store wraps them, with their paragraph table.
//  1 year, 3 an introduction without date or quote, 5-7 a message of three display lines,
//  9-10 a message whose last piece is four characters long, 12 a one-line message without a quote,
//  14 an "Annual" message without digits, 16-17 the last message of the text, 18 past the count;
//  19-20 a message whose last piece reads as a year line (entered after the count).
Selection page() {
    Selection s;
    s.highlightVisible = true;
    s.displayLines = {
        QString(),
        QStringLiteral("1984"),
        QString(),
        QStringLiteral("Au d\u00E9but, les messages \u00E9taient donn\u00E9s chaque semaine."),
        QString(),
        QStringLiteral("16 mars 1984 \"Mes chers enfants ! Je vous appelle"),
        QStringLiteral("\u00E0 \u00EAtre des ap\u00F4tres de l'amour."),
        QStringLiteral("Merci d'avoir r\u00E9pondu \u00E0 mon appel.\""),
        QString(),
        QStringLiteral("2 ao\u00FBt 1985 \"Priez, priez, je suis avec"),
        QStringLiteral("toi\""),
        QString(),
        QStringLiteral("25 juin 1991. Priez pour la paix."),
        QString(),
        QStringLiteral("Annual Message \"Chers enfants, priez.\""),
        QString(),
        QStringLiteral("25 d\u00E9cembre 2021 \"Je vous b\u00E9nis"),
        QStringLiteral("tous.\"") + QChar(0),
        QStringLiteral("a table longer than the text reads as empty past its count"),
    };
    s.paragraphs = QStringList(s.displayLines.size());
    for (int i : {1, 3, 5, 9, 12, 14, 16})
        s.paragraphs[i] = s.displayLines[i] + QStringLiteral(" (the whole paragraph)");
    s.count = 17;
    return s;
}

// The page with one more message at its end, whose wrapped last piece is four digits.
Selection pageWithYearPiece() {
    Selection s = page();
    s.displayLines[18] = QString();
    s.displayLines << QStringLiteral("3 mai 1990 \"Priez pour la paix en") << QStringLiteral("1990")
                   << QString();
    s.paragraphs = QStringList(s.displayLines.size());
    for (int i : {1, 3, 5, 9, 12, 14, 16, 19})
        s.paragraphs[i] = s.displayLines[i] + QStringLiteral(" (the whole paragraph)");
    s.count = 21;
    return s;
}

Selection select(int start, int end, Selection s = page()) {
    s.start = start;
    s.end = end;
    return s;
}

} // namespace

TEST(HandoutRules, RefusalsComeInTheirOrderWithTheGatheredText) {
    const QString notOne = QStringLiteral("Select one complete message (without lines)");
    struct Case {
        const char* what;
        Selection selection;
        QString text; // the gathered text a late refusal carries; empty for the early ones
    } cases[] = {
        {"the year line with the message", select(1, 7), {}},
        {"the blank line after the message", select(5, 8), {}},
        {"a blank line alone", select(4, 4), {}},
        {"a year line as the message's last piece", select(19, 20, pageWithYearPiece()), {}},
        {"stops before the message's last line", select(5, 6), {}},
        {"starts inside the message", select(6, 7), {}},
        {"a line past the count", select(17, 18), {}},
        {"no line selected", select(0, 0), {}},
        {"end before start", select(7, 5), {}},
        {"no year and no Annual", select(3, 3),
         QStringLiteral("Au d\u00E9but, les messages \u00E9taient donn\u00E9s chaque semaine.\r\n")},
        {"one line without a quote", select(12, 12), QStringLiteral("25 juin 1991. Priez pour la paix.\r\n")},
    };
    for (const Case& c : cases) {
        const Check check = CheckSelection(c.selection);
        EXPECT_FALSE(check.accepted) << c.what;
        EXPECT_EQ(check.message, notOne) << c.what;
        EXPECT_TRUE(check.title.isEmpty()) << c.what;
        EXPECT_EQ(check.icon, dialogs::Icon::None) << c.what;
        EXPECT_EQ(check.text, c.text) << c.what;
    }
}

// The button asks for a selection first; a composition started again from the Handout window takes the
// last selected lines whether or not their highlight still shows.
TEST(HandoutRules, TheButtonAsksForASelectionFirst) {
    Selection s = select(5, 7);
    s.highlightVisible = false;
    const Check check = CheckHandoutButton(s);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, QStringLiteral("Select Text First"));
    EXPECT_EQ(check.title, QStringLiteral("Copy Selected Text"));
    EXPECT_EQ(check.icon, dialogs::Icon::Information);
    EXPECT_TRUE(CheckSelection(s).accepted);

    s.highlightVisible = true;
    EXPECT_TRUE(CheckHandoutButton(s).accepted);
    s.end = 6;
    EXPECT_EQ(CheckHandoutButton(s).message, kNotOneMessage);
}

TEST(HandoutRules, ACompleteMessageGivesItsIndentedText) {
    struct Case {
        const char* what;
        Selection selection;
        QString text;
    } cases[] = {
        {"three lines", select(5, 7),
         QStringLiteral("16 mars 1984 \"Mes chers enfants ! Je vous appelle\r\n"
                        "   \u00E0 \u00EAtre des ap\u00F4tres de l'amour.\r\n"
                        "   Merci d'avoir r\u00E9pondu \u00E0 mon appel.\"\r\n")},
        {"Annual instead of a year", select(14, 14),
         QStringLiteral("Annual Message \"Chers enfants, priez.\"\r\n")},
        // A wrapped last piece of four characters or fewer belongs to the message.
        {"a last piece of four characters", select(9, 10),
         QStringLiteral("2 ao\u00FBt 1985 \"Priez, priez, je suis avec\r\n   toi\"\r\n")},
        {"the last message of the text", select(16, 17),
         QStringLiteral("25 d\u00E9cembre 2021 \"Je vous b\u00E9nis\r\n   tous.\"") + QChar(0) +
             QStringLiteral("\r\n")},
    };
    for (const Case& c : cases) {
        const Check check = CheckSelection(c.selection);
        EXPECT_TRUE(check.accepted) << c.what << " " << check.message.toStdString();
        EXPECT_EQ(check.text, c.text) << c.what;
        EXPECT_EQ(check.measured, QStringLiteral("   ") + c.text) << c.what;
    }
}

TEST(HandoutRules, TheNameComesFromTheFirstLine) {
    struct Case {
        QString line;
        QString name;
    } cases[] = {
        // A date, a blank and the quoted message (a period later on): the date.
        {QStringLiteral("16 mars 1984 \"Mes chers enfants. Merci.\""), QStringLiteral("16 mars 1984")},
        // A date and a period.
        {QStringLiteral("16 mars 1984. Mes chers enfants"), QStringLiteral("16 mars 1984")},
        // A quote and no period.
        {QStringLiteral("2 ao\u00FBt 1985 \"Priez, priez"), QStringLiteral("2 ao\u00FBt 1985")},
        // A period before the quote.
        {QStringLiteral("Le 2.8.1985 \"Chers enfants\""), QStringLiteral("Le 2")},
        // An annual message: everything before the first period, also past the quote.
        {QStringLiteral("18 mars 1990 annuelle \"Chers enfants. Merci\""),
         QStringLiteral("18 mars 1990 annuelle -Chers enfants")},
        {QStringLiteral("Message annual 1991. \"x\""), QStringLiteral("Message annual 1991")},
        // "Annual" with a capital is not the annual rule: the quote comes first.
        {QStringLiteral("Annual Message \"Chers enfants.\""), QStringLiteral("Annual Message")},
    };
    for (const Case& c : cases) {
        const Name n = NameFor(c.line);
        EXPECT_EQ(n.field, c.name) << c.line.toStdString();
        EXPECT_EQ(n.fileName, c.name + QStringLiteral(".bmp")) << c.line.toStdString();
    }
}

// Whatever the first line holds, the name is one file in the app folder, never one of the program's own.
TEST(HandoutRules, TheNameIsAlwaysASafeFileOfItsOwn) {
    struct Case {
        QString line;
        QString name;
    } cases[] = {
        {QStringLiteral("16/03/1984 \"Chers enfants\""), QStringLiteral("16-03-1984")},
        {QStringLiteral("../../etc/passwd \"x\""), QStringLiteral("Handout")}, // a period first: ""
        {QStringLiteral("a/../../b \"x\""), QStringLiteral("a-")},
        {QStringLiteral("C:\\Windows\\x \"y\""), QStringLiteral("C--Windows-x")},
        {QStringLiteral("Lundi: 3 mars? <1986>|* \"x\""), QStringLiteral("Lundi- 3 mars- -1986---")},
        {QStringLiteral("16 mars\t1984\u0001 \"x\""), QStringLiteral("16 mars-1984-")},
        // No quote and no period: never the previous handout's name.
        {QStringLiteral("16 mars 1984 Mes chers enfants"), QStringLiteral("Handout")},
        // A quote first or second gives no text before it.
        {QStringLiteral("\"Mes chers enfants.\""), QStringLiteral("Handout")},
        {QStringLiteral("a\"Mes chers enfants\""), QStringLiteral("Handout")},
        {QStringLiteral(". \"x\""), QStringLiteral("Handout")},
        // The program's own files and the names Windows keeps for devices.
        {QStringLiteral("StMaryKesv \"x\""), QStringLiteral("StMaryKesv handout")},
        {QStringLiteral("background. x"), QStringLiteral("background handout")},
        {QStringLiteral("CON \"x\""), QStringLiteral("CON handout")},
        {QStringLiteral("lpt1 \"x\""), QStringLiteral("lpt1 handout")},
        {QStringLiteral("Com9 \"x\""), QStringLiteral("Com9 handout")},
        {QStringLiteral("COM10 \"x\""), QStringLiteral("COM10")},
        {QStringLiteral("PRNT \"x\""), QStringLiteral("PRNT")},
        {QStringLiteral("Handout \"x\""), QStringLiteral("Handout")},
        {QString(100, u'x') + QStringLiteral(". y"), QString(80, u'x')},
    };
    for (const Case& c : cases) {
        const Name n = NameFor(c.line);
        EXPECT_EQ(n.field, c.name) << c.line.toStdString();
        EXPECT_EQ(n.fileName, c.name + QStringLiteral(".bmp")) << c.line.toStdString();
    }
}

TEST(HandoutRules, EveryFileOfTheProgramIsKnownInAnyCase) {
    for (const char* f : {"KesvMesgs.ini", "notes.dat", "Bookmarks.dat", "Search.dat", "SearchLog.html",
                          "KesvMessages.html", "KesvMessages.txt", "~KesvMessages", "STMARYKESV.BMP",
                          "BackGround.bmp", "KesvOverview.html", "OurLadyMessages.mht", "SearchLogsKesv"})
        EXPECT_TRUE(IsProgramFile(QString::fromLatin1(f))) << f;
    for (const char* f : {"16 mars 1984.bmp", "Handout.bmp", "StMaryKesv handout.bmp"})
        EXPECT_FALSE(IsProgramFile(QString::fromLatin1(f))) << f;
}
