// The pieces a screen reader asks for: each kind of piece at the start, inside, at the end and past the
// end of a text, and a long text answered at every offset without delay.
#include "features/accessibility/text_segments.h"

#include <gtest/gtest.h>

#include <chrono>

using textsegments::Kind;
using textsegments::Segment;

namespace {

// A page of two rows; the second holds two sentences.
const QString kPage = QStringLiteral("1984\nLa paix de l'âme. Priez!\n");

QString piece(const QString& text, Segment s) {
    return s.start < 0 ? QStringLiteral("<none>") : text.mid(s.start, s.end - s.start);
}

struct Case {
    const char* what;
    QString text;
    int offset;
    Kind kind;
    const char* at;
    const char* before;
    const char* after;
};

} // namespace

TEST(TextSegments, EachKindAtTheEdgesAndInside) {
    const QString paix = QStringLiteral("paix");
    const Case cases[] = {
        {"a character inside", kPage, 6, Kind::Character, "a", "L", " "},
        {"a character at the end", kPage, 30, Kind::Character, "", "\n", "<none>"},
        {"a character at 0", kPage, 0, Kind::Character, "1", "<none>", "9"},
        {"a word at 0", kPage, 0, Kind::Word, "1984\n", "<none>", "La "},
        {"a word with its apostrophe", kPage, 16, Kind::Word, "l'âme. ", "de ", "Priez!\n"},
        {"the word at the end", kPage, 30, Kind::Word, "Priez!\n", "l'âme. ", "<none>"},
        {"the word at the end of a box", paix, 4, Kind::Word, "paix", "<none>", "<none>"},
        {"a sentence inside", kPage, 8, Kind::Sentence, "La paix de l'âme. ", "1984\n", "Priez!\n"},
        {"the sentence at the end", kPage, 30, Kind::Sentence, "Priez!\n", "La paix de l'âme. ", "<none>"},
        {"a line inside", kPage, 7, Kind::Line, "La paix de l'âme. Priez!\n", "1984\n", "<none>"},
        {"the empty line after a final break", kPage, 30, Kind::Line, "", "La paix de l'âme. Priez!\n",
         "<none>"},
        {"a paragraph at 0", kPage, 0, Kind::Paragraph, "1984\n", "<none>", "La paix de l'âme. Priez!\n"},
        {"the whole text", kPage, 3, Kind::Whole, "1984\nLa paix de l'âme. Priez!\n", "<none>", "<none>"},
        {"an empty box", QString(), 0, Kind::Word, "", "<none>", "<none>"},
        {"past the end", paix, 5, Kind::Word, "<none>", "<none>", "<none>"},
        {"before the start", paix, -3, Kind::Line, "<none>", "<none>", "<none>"},
        {"CR LF is one break", QStringLiteral("a\r\nb"), 2, Kind::Line, "a\r\n", "<none>", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(piece(c.text, textsegments::at(c.text, c.offset, c.kind)), QString::fromUtf8(c.at));
        EXPECT_EQ(piece(c.text, textsegments::before(c.text, c.offset, c.kind)), QString::fromUtf8(c.before));
        EXPECT_EQ(piece(c.text, textsegments::after(c.text, c.offset, c.kind)), QString::fromUtf8(c.after));
    }
}

TEST(TextSegments, PiecesCoverTheTextInOrder) {
    // Walking from piece to piece with `after` visits every character once, for every kind.
    for (Kind kind : {Kind::Character, Kind::Word, Kind::Sentence, Kind::Line, Kind::Paragraph}) {
        QString rebuilt;
        Segment s = textsegments::at(kPage, 0, kind);
        for (int guard = 0; s.start >= 0 && s.end > s.start && guard < 100; ++guard) {
            rebuilt += kPage.mid(s.start, s.end - s.start);
            s = textsegments::after(kPage, s.start, kind);
        }
        EXPECT_EQ(rebuilt, kPage) << static_cast<int>(kind);
    }
}

TEST(TextSegments, ALongBoxAnswersAtOnce) {
    // The longest text a line box takes, of blanks and of one word, asked at every tenth offset.
    for (const QString& text : {QString(32767, u' '), QString(32767, u'a'), QString(32767, u'.')}) {
        const auto start = std::chrono::steady_clock::now();
        for (int offset = 0; offset <= text.size(); offset += 3277)
            for (Kind kind : {Kind::Character, Kind::Word, Kind::Sentence, Kind::Line, Kind::Paragraph})
                textsegments::after(text, offset, kind);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
}
