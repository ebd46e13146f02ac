#pragma once
// Searching French text without regard to accents, ligatures or letter case: "priere" finds "prière",
// "coeur" finds "cœur" and "COEUR". Both the text and what is looked for are folded the same way.
#include <QString>
#include <QStringView>

#include <array>
#include <string>
#include <vector>

namespace search {

// Where a search text was found in a paragraph, in the paragraph's own characters (0-based).
struct Hit {
    qsizetype start = -1;
    qsizetype length = 0;
    bool found() const { return start >= 0; }
};

// The text folded for the search: é è ê ë → e, à â ä → a, î ï → i, ô ö → o, ù û ü → u, ÿ → y, ç → c,
// œ → oe, æ → ae, ’ ‘ → ', « » “ ” → ", capitals as small letters, every other character lower-cased. When
// origins is given it receives, for each folded character, the position of the character of `text` it comes
// from.
QString FoldForSearch(QStringView text, std::vector<qsizetype>* origins = nullptr);

// Looks for one search text, folded once, in paragraph after paragraph.
class AccentFinder {
public:
    explicit AccentFinder(QStringView text);
    // The first place where the text occurs in the folded paragraph, given in the paragraph's own
    // characters: a ligature that is only partly covered is taken whole. Not found in an empty
    // paragraph, or for an empty text.
    Hit find(QStringView paragraph) const;

private:
    std::u16string wanted_;
    std::array<bool, 256> canStart_{};
};

} // namespace search
