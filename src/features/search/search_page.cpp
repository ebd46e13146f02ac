#include "features/search/search_page.h"

#include "features/search/search_fold.h"
#include "platform/code_page.h"
#include "platform/html_text.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Lower case one character at a time, so that positions in the lower-cased text are positions in the
// original (a few characters lower-case to two in the full mapping). The first 256 from a table: the
// search lower-cases every character of the collection.
struct LowerTable {
    std::array<char16_t, 256> lower{};
    LowerTable() {
        for (char16_t c = 0; c < 256; ++c)
            lower[c] = QChar::toLower(c);
    }
};
const LowerTable kLower;

inline char16_t lower(char16_t c) {
    return c < 256 ? kLower.lower[c] : QChar::toLower(c);
}

std::u16string lowered(QStringView text) {
    std::u16string out(static_cast<size_t>(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        out[static_cast<size_t>(i)] = lower(text[i].unicode());
    return out;
}

// Finds a lower-cased text in paragraphs lower-cased on the fly, skipping ahead as Horspool's search
// does: the character under the text's last letter tells how far the text can move on at once, so a
// word of m letters looks at about one character in m of the collection.
class LoweredFinder {
public:
    explicit LoweredFinder(std::u16string wanted) : wanted_(std::move(wanted)) {
        const size_t m = wanted_.size();
        shift_.fill(static_cast<qsizetype>(m));
        for (size_t k = 0; k + 1 < m; ++k)
            if (wanted_[k] < 256) shift_[wanted_[k]] = static_cast<qsizetype>(m - 1 - k);
    }

    qsizetype find(QStringView paragraph) const {
        const qsizetype n = paragraph.size();
        const auto m = static_cast<qsizetype>(wanted_.size());
        if (m == 0) return n == 0 ? -1 : 0;
        if (n < m) return -1;
        const char16_t* p = paragraph.utf16();
        const char16_t last = wanted_[static_cast<size_t>(m - 1)];
        for (qsizetype i = 0; i <= n - m;) {
            const char16_t c = lower(p[i + m - 1]);
            if (c == last) {
                qsizetype j = 0;
                while (j < m - 1 && lower(p[i + j]) == wanted_[static_cast<size_t>(j)])
                    ++j;
                if (j == m - 1) return i;
            }
            i += shiftFor(c);
        }
        return -1;
    }

private:
    qsizetype shiftFor(char16_t c) const {
        if (c < 256) return shift_[c];
        const auto m = static_cast<qsizetype>(wanted_.size());
        for (qsizetype k = m - 2; k >= 0; --k)
            if (wanted_[static_cast<size_t>(k)] == c) return m - 1 - k;
        return m;
    }

    std::u16string wanted_;
    std::array<qsizetype, 256> shift_{};
};

enum class Markup { Keep, Escape };

// The characters written as their own byte: ASCII and Latin-1's letters, which Windows-1252 keeps in
// place; with markup escaped, not &, < and >.
struct PlainTable {
    std::array<bool, 256> kept{};
    std::array<bool, 256> escaped{};
    PlainTable() {
        for (int c = 0; c < 256; ++c) {
            kept[c] = (c < 0x80 || c >= 0xA0) && !textfile::isLeftOutOfFiles(static_cast<char16_t>(c));
            escaped[c] = kept[c] && c != '&' && c != '<' && c != '>';
        }
    }
};
const PlainTable kPlain;

// One character that is not written as its own byte: an entity, its Windows-1252 byte, a numeric
// character reference, or nothing for a control character. Returns how many characters of s it took
// (two for a surrogate pair).
qsizetype appendSpecial(QByteArray* out, const char16_t* s, qsizetype i, qsizetype n) {
    const char16_t c = s[i];
    if (textfile::isLeftOutOfFiles(c)) {
        // left out
    } else if (c == u'&') {
        *out += "&amp;";
    } else if (c == u'<') {
        *out += "&lt;";
    } else if (c == u'>') {
        *out += "&gt;";
    } else {
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            *out += "&#" + QByteArray::number(static_cast<uint>(QChar::surrogateToUcs4(c, s[i + 1]))) + ';';
            return 2;
        }
        const QChar one(c);
        if (cp1252::canEncode(QString(one)))
            *out += cp1252::encode(QString(one));
        else
            *out += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
    }
    return 1;
}

// Text of the page in Windows-1252: &, < and > escaped where asked, a character outside the code page
// as a numeric character reference. The page holds every matching message, so the plain characters are
// checked and copied in one pass into room made for them beforehand.
void append(QByteArray* out, QStringView text, Markup markup = Markup::Keep) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    const std::array<bool, 256>& plain = markup == Markup::Escape ? kPlain.escaped : kPlain.kept;
    qsizetype i = 0;
    while (i < n) {
        qsizetype at = out->size();
        out->resize(at + (n - i));
        char* d = out->data() + at;
        qsizetype k = 0;
        while (i < n && s[i] < 256 && plain[s[i]])
            d[k++] = static_cast<char>(s[i++]);
        out->resize(at + k);
        if (i < n) i += appendSpecial(out, s, i, n);
    }
}

void line(QByteArray* out, QStringView text) {
    append(out, text);
    *out += "\r\n";
}

// The page: its heading with the search text, every paragraph in which `find` gives a first hit (its
// start, or -1, and its length) with that hit marked, and the count at the end.
template <typename Find>
search::SearchPage buildPage(const QString& text, const QStringList& paragraphs, int count,
                             const Find& find) {
    search::SearchPage page;
    QByteArray& out = page.bytes;
    line(&out, u"<html>");
    line(&out, u"<head>");
    line(&out, u"<title>Search Holy Bible</title>");
    line(&out, u"</head>");
    line(&out, u"<body bgcolor=\"#EDEDFF\">");
    line(&out, u"<p align=\"center\" style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><font "
               u"color=\"#000000\"><b><font size=\"4\">");
    append(&out, u"Search Text: <font color=\"#FF0000\">");
    append(&out, text, Markup::Escape);
    line(&out, u"</font>");
    line(&out, u"</font></b></p>");
    line(&out, u"<p></p>");

    // The hits first: the page's size is then known nearly exactly, and its bytes are written once
    // into room made for them instead of being moved each time the page outgrows its buffer.
    const qsizetype last = std::min<qsizetype>(count, paragraphs.size() - 1);
    qsizetype room = out.size() + 256;
    for (qsizetype i = 1; i <= last; ++i) {
        const auto [at, length] = find(QStringView(paragraphs[i]));
        if (at < 0) continue;
        page.hits.push_back({static_cast<int>(i), at, length});
        room += paragraphs[i].size() + 160;
    }
    page.matches = static_cast<int>(page.hits.size());
    out.reserve(room);
    for (const search::ParagraphHit& hit : page.hits) {
        const QStringView paragraph = paragraphs[hit.entry];
        const qsizetype at = hit.start;
        const qsizetype length = hit.length;
        append(&out, paragraph.left(at), Markup::Escape);
        append(&out, u"<font color=\"#FF0000\"><b>");
        append(&out, paragraph.mid(at, length), Markup::Escape);
        append(&out, u"</font></b>");
        append(&out, paragraph.mid(at + length), Markup::Escape);
        out += "\r\n";
        line(&out, u"<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>");
        line(&out, u"<hr color=\"#C7C4EE\">");
    }

    line(&out, QStringLiteral("<p><b>Search Text Found in %1 Messages</b></p>").arg(page.matches));
    line(&out, u"</body>");
    line(&out, u"</html>");
    return page;
}

} // namespace

namespace search {

qsizetype FindIgnoringCase(const QString& paragraph, const QString& text) {
    return LoweredFinder(lowered(text)).find(paragraph);
}

SearchPage BuildSearchPage(const QString& text, const QStringList& paragraphs, int count) {
    const LoweredFinder finder(lowered(text));
    const qsizetype length = text.size();
    return buildPage(text, paragraphs, count, [&](QStringView paragraph) -> std::pair<qsizetype, qsizetype> {
        return {finder.find(paragraph), length};
    });
}

SearchPage BuildFoldedSearchPage(const QString& text, const QStringList& paragraphs, int count) {
    AccentFinder finder(text);
    return buildPage(text, paragraphs, count, [&](QStringView paragraph) -> std::pair<qsizetype, qsizetype> {
        const Hit hit = finder.find(paragraph);
        return {hit.start, hit.length};
    });
}

int FindShownParagraph(const QString& shown, const QStringList& paragraphs, int count) {
    // The page shows no control characters (the NUL that ends the text); they are left out of both.
    const QString wanted = htmltext::withoutControls(shown).simplified();
    if (wanted.isEmpty()) return 0;
    const qsizetype last = std::min<qsizetype>(count, paragraphs.size() - 1);
    for (qsizetype i = 1; i <= last; ++i) {
        const QString& paragraph = paragraphs[i];
        // Collapsing white space only shortens a paragraph, so a shorter one cannot be the one shown.
        if (paragraph.size() < wanted.size()) continue;
        if (htmltext::withoutControls(paragraph).simplified() == wanted) return static_cast<int>(i);
    }
    return 0;
}

} // namespace search
