#include "features/search/search_fold.h"

#include <array>

namespace {

// The folding of the first 256 characters, where every letter of the text lies: one or two characters
// each (the ligatures give two).
struct FoldTable {
    std::array<std::array<char16_t, 2>, 256> to{};
    FoldTable() {
        for (char16_t c = 0; c < 256; ++c)
            to[c] = {static_cast<char16_t>(QChar::toLower(char32_t{c})), 0};
        const auto set = [this](QStringView from, char16_t a, char16_t b = 0) {
            for (QChar c : from) {
                to[c.unicode()] = {a, b};
                const char32_t capital = QChar::toUpper(c.unicode());
                if (capital < 256) to[capital] = {a, b};
            }
        };
        set(u"éèêë", u'e');
        set(u"àâä", u'a');
        set(u"îï", u'i');
        set(u"ôö", u'o');
        set(u"ùûü", u'u');
        set(u"ç", u'c');
        set(u"æ", u'a', u'e');
        to[0xFF] = {u'y', 0}; // ÿ; its capital lies outside the first 256
        // The French quotation marks stand for the plain double quote.
        to[0xAB] = {u'"', 0};
        to[0xBB] = {u'"', 0};
    }
};
const FoldTable kFold;

// Folds one character into out (one or two characters); returns how many.
inline int fold(char16_t c, char16_t* out) {
    if (c < 256) {
        out[0] = kFold.to[c][0];
        out[1] = kFold.to[c][1];
        return out[1] ? 2 : 1;
    }
    switch (c) {
    case u'œ':
    case u'Œ':
        out[0] = u'o';
        out[1] = u'e';
        return 2;
    case u'Ÿ':
        out[0] = u'y';
        return 1;
    // A pasted "aujourd’hui" finds "aujourd'hui": typographic quotes fold to the plain ones.
    case u'\u2018':
    case u'\u2019':
        out[0] = u'\'';
        return 1;
    case u'\u201C':
    case u'\u201D':
        out[0] = u'"';
        return 1;
    default:
        out[0] = static_cast<char16_t>(QChar::toLower(char32_t{c}));
        return 1;
    }
}

} // namespace

namespace search {

QString FoldForSearch(QStringView text, std::vector<qsizetype>* origins) {
    QString out;
    out.reserve(text.size() + 8);
    if (origins) {
        origins->clear();
        origins->reserve(static_cast<size_t>(text.size()) + 8);
    }
    char16_t folded[2];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = fold(text[i].unicode(), folded);
        for (int k = 0; k < n; ++k) {
            out += QChar(folded[k]);
            if (origins) origins->push_back(i);
        }
    }
    return out;
}

AccentFinder::AccentFinder(QStringView text) {
    const QString folded = FoldForSearch(text);
    wanted_.assign(folded.utf16(), folded.utf16() + folded.size());
    if (wanted_.empty()) return;
    // The characters of the first 256 whose folding holds the first wanted letter: only there can a
    // hit begin, so most of the text is passed over with one look-up a character.
    char16_t two[2];
    for (char16_t c = 0; c < 256; ++c) {
        const int n = fold(c, two);
        canStart_[c] = two[0] == wanted_[0] || (n == 2 && two[1] == wanted_[0]);
    }
}

Hit AccentFinder::find(QStringView paragraph) const {
    const qsizetype n = paragraph.size();
    const auto m = wanted_.size();
    if (n == 0 || m == 0) return {};
    const char16_t* p = paragraph.utf16();
    char16_t two[2];
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 256 && !canStart_[c]) continue;
        const int count = fold(c, two);
        // A hit may begin at either letter of a ligature ("euf" in "bœuf").
        for (int from = 0; from < count; ++from) {
            if (two[from] != wanted_[0]) continue;
            size_t j = 0;
            qsizetype at = i;
            int sub = from;
            char16_t folded[2];
            int foldedCount = count;
            folded[0] = two[0];
            folded[1] = two[1];
            while (j < m) {
                if (sub == foldedCount) {
                    if (++at == n) break;
                    foldedCount = fold(p[at], folded);
                    sub = 0;
                }
                if (folded[sub] != wanted_[j]) break;
                ++sub;
                ++j;
            }
            if (j == m) return {i, at - i + 1};
        }
    }
    return {};
}

} // namespace search
