/*
 * Tests the clipboard text made from a highlight over the reader's lines, measured in twips by a
 * ruler that the caller passes in. A single narrow row becomes a partial copy of characters,
 * widened by one character at each end that cuts into a word. Anything taller than one row, or as
 * wide as the text, copies whole lines joined by spaces and paragraph breaks. The partial copy is
 * checked against fixed cases, against a slow character-by-character scan over a grid of
 * positions, and for how few measurements it needs on a long line.
 */
#include "reader/copy_text.h"

#include <gtest/gtest.h>

namespace {

// Every character 100 twips wide: positions read straight off the design's character numbers.
double fixedRuler(const QString& caption) {
    return 100.0 * caption.size();
}

// Narrow and wide letters, so that character edges do not fall on a regular grid.
double proportionalRuler(const QString& caption) {
    double w = 0;
    for (QChar c : caption) {
        if (c == u'i' || c == u'l' || c == u' ' || c == u'.')
            w += 40;
        else if (c == u'm' || c == u'w' || c == u'M')
            w += 160;
        else
            w += 100;
    }
    return w;
}

// The partial copy as the command describes it, one character at a time with 1-based positions,
// stopping the scans at the line's end. Used to check the measured version against.
QString stepByStepPartialCopy(const QString& line, double left, double width, const CopyRuler& ruler) {
    const int n = static_cast<int>(line.size());
    auto mid = [&](int from1, int len) { return line.mid(from1 - 1, len); };
    int k = 1;
    for (;; ++k) {
        // No prefix reaches the left edge, so the highlight begins right of the line's end and
        // nothing is copied.
        if (k > n) return {};
        if (ruler(line.left(k)) >= left) break;
    }
    int m = 1;
    for (;; ++m) {
        // The run has passed the last character before covering the width, so it is cut back to
        // the rest of the line.
        if (k + m - 1 > n) {
            m = n - k + 1;
            break;
        }
        if (ruler(mid(k, m)) >= width) break;
    }
    const QString cut = mid(k, m);
    int start = k;
    int length = m;
    // Past the line's end, mid returns an empty string, which is not a space, so a cut ending on
    // the last character still asks for one more; mid then clamps the length.
    if (!cut.endsWith(u' ') && mid(k + m, 1) != QStringLiteral(" ")) length = m + 1;
    if (k > 1 && !cut.startsWith(u' ') && mid(k - 1, 1) != QStringLiteral(" ")) {
        start = k - 1;
        length += 1;
    }
    return mid(start, length);
}

const QString kLine = QStringLiteral("The quick brown fox"); // T=1 ... x=19, 1900 twips

} // namespace

TEST(PartialCopy, TurnsTheHighlightIntoCharactersWideningCutWords) {
    struct Case {
        const char* what;
        double left;
        double width;
        const char* raw;
    } cases[] = {
        {"both ends inside words gain one character each", 650, 600, "uick bro"},
        {"start at the first character is not widened left", 50, 150, "The"},
        {"first word exactly", 100, 300, "The"},
        {"a whole word between spaces", 450, 500, "quick"},
        {"left edge on a character's right edge takes that character", 500, 500, "quick"},
        {"starting on the space before a word keeps the space", 400, 500, " quick"},
        {"word after a space is not widened left", 1050, 500, "brown"},
        {"reaching beyond the end gives the rest of the line", 1250, 5000, "rown fox"},
        {"a highlight of no width still takes the character it starts in", 650, 0, "uic"},
        {"beginning right of the line's end gives nothing", 1950, 300, ""},
        {"far right of the line's end gives nothing", 9000, 300, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartialCopyText(kLine, c.left, c.width, fixedRuler), QString::fromLatin1(c.raw)) << c.what;
    EXPECT_EQ(PartialCopyText(QString(), 100, 500, fixedRuler), QString()) << "empty line";
}

TEST(PartialCopy, AgreesWithTheCharacterByCharacterScanForUnevenWidths) {
    const QString line = QStringLiteral("Mes petits enfants, illuminez le monde. Amen");
    const double full = proportionalRuler(line);
    // Steps of 37 and 53 twips land at varying offsets inside characters, and the ranges reach
    // past the line's width, so the empty and rest-of-line paths are compared too.
    for (double left = 0; left <= full + 200; left += 37) {
        for (double width = 0; width <= full + 100; width += 53) {
            ASSERT_EQ(PartialCopyText(line, left, width, proportionalRuler),
                      stepByStepPartialCopy(line, left, width, proportionalRuler))
                << "left " << left << " width " << width;
        }
    }
}

TEST(PartialCopy, ALongLineTakesAFewMeasurementsNotOnePerCharacter) {
    QString line;
    for (int i = 0; i < 20000; ++i)
        line += QStringLiteral("word ");
    int calls = 0;
    // Counting the ruler's calls shows that the measured version needs far fewer measurements than
    // the 50001 prefixes the step-by-step scan would take here.
    const CopyRuler counting = [&calls](const QString& caption) {
        ++calls;
        return fixedRuler(caption);
    };
    // From character 50001 (a word's first letter) eleven characters cover the width and end on a 'w',
    // which gets its 'o' too.
    EXPECT_EQ(PartialCopyText(line, 50000 * 100 + 50, 1100, counting), QStringLiteral("word word wo"));
    EXPECT_LT(calls, 40);
}

TEST(LineCopy, JoinsLinesBackIntoRunningTextWithParagraphBreaks) {
    const QStringList lines = {
        QString(), QStringLiteral("Le 1er janvier"), QStringLiteral("priez pour la paix"),
        QString(), QStringLiteral("1985"),           QStringLiteral("Un autre message")};
    struct Case {
        const char* what;
        int first;
        int last;
        const char* clipboard;
    } cases[] = {
        {"one line loses its trailing space", 1, 1, "Le 1er janvier"},
        {"a message and its empty line", 1, 3, "Le 1er janvier priez pour la paix \r\n\r\n"},
        {"starting on an empty line", 3, 4, "\r\n\r\n1985"},
        {"rows past the last line are paragraph breaks", 5, 7, "Un autre message \r\n\r\n\r\n\r\n"},
        {"line numbers below 1 add nothing", -2, 1, "Le 1er janvier"},
        {"an end before the start copies nothing", 2, 1, ""},
    };
    const double lineHeight = 330;
    for (const Case& c : cases) {
        // A highlight over two rows: whole lines whatever its width.
        const CopySelection selection{c.first, c.last, 50, 100, 2 * lineHeight};
        EXPECT_EQ(CopyResult(lines, selection, lineHeight, 9000, fixedRuler),
                  QString::fromLatin1(c.clipboard))
            << c.what;
    }
    // Called directly, LineCopyText keeps the space after the last line, whereas CopyResult's
    // single-line case above drops that final space.
    EXPECT_EQ(LineCopyText(lines, 1, 2), QStringLiteral("Le 1er janvier priez pour la paix "));
}

TEST(CopyResult, OneNarrowRowIsAPartialCopyAnythingElseCopiesWholeLines) {
    const QStringList lines = {QString(), kLine, QStringLiteral("jumps over")};
    const double lineHeight = 330;
    // The third case's width equals this limit, and that selection copies the whole line rather
    // than a partial copy.
    const double rightLimit = 8000;
    struct Case {
        const char* what;
        CopySelection selection;
        const char* clipboard;
    } cases[] = {
        {"one row, narrower than the text", {1, 1, 650, 600, lineHeight}, "uick bro"},
        {"partial copy is trimmed", {1, 1, 400, 500, lineHeight}, "quick"},
        {"one row as wide as the text", {1, 1, 50, rightLimit, lineHeight}, "The quick brown fox"},
        {"taller than one row", {1, 2, 650, 600, lineHeight + 1}, "The quick brown fox jumps over"},
        {"partial on a row past the text", {5, 5, 100, 500, lineHeight}, ""},
        {"partial on line 0", {0, 0, 100, 500, lineHeight}, ""},
    };
    // In the trimmed case the scan yields " quick": k is 4, the space, and 'k' is added on the
    // right. The clipboard then loses the leading space.
    for (const Case& c : cases)
        EXPECT_EQ(CopyResult(lines, c.selection, lineHeight, rightLimit, fixedRuler),
                  QString::fromLatin1(c.clipboard))
            << c.what;
}
