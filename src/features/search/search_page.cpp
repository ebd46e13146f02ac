#include "features/search/search_page.h"

#include "platform/code_page.h"
#include "platform/html_text.h"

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

qsizetype findLowered(QStringView paragraph, const std::u16string& wanted) {
    const qsizetype n = paragraph.size();
    const auto m = static_cast<qsizetype>(wanted.size());
    if (n == 0 || m > n) return -1;
    if (m == 0) return 0;
    const char16_t* p = paragraph.utf16();
    const char16_t first = wanted[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (lower(p[i]) != first) continue;
        qsizetype j = 1;
        while (j < m && lower(p[i + j]) == wanted[static_cast<size_t>(j)])
            ++j;
        if (j == m) return i;
    }
    return -1;
}

enum class Markup { Keep, Escape };

// A character written as its own byte: ASCII and Latin-1's letters, which Windows-1252 keeps in place.
inline bool isPlain(char16_t c, Markup markup) {
    if (markup == Markup::Escape && (c == u'&' || c == u'<' || c == u'>')) return false;
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

// Text of the page in Windows-1252: &, < and > escaped where asked, a character outside the code page
// as a numeric character reference. Runs of plain characters are copied at once: the page holds every
// matching message.
void append(QByteArray* out, QStringView text, Markup markup = Markup::Keep) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && isPlain(s[end], markup))
            ++end;
        if (end > i) {
            const qsizetype at = out->size();
            out->resize(at + (end - i));
            std::transform(s + i, s + end, out->data() + at, [](char16_t c) { return static_cast<char>(c); });
            i = end;
            if (i == n) break;
        }
        const char16_t c = s[i];
        if (c == u'&') {
            *out += "&amp;";
        } else if (c == u'<') {
            *out += "&lt;";
        } else if (c == u'>') {
            *out += "&gt;";
        } else {
            char32_t code = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
                code = QChar::surrogateToUcs4(c, s[++i]);
            const QChar one(c);
            if (code == c && cp1252::canEncode(QString(one)))
                *out += cp1252::encode(QString(one));
            else
                *out += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
        }
        ++i;
    }
}

void line(QByteArray* out, QStringView text) {
    append(out, text);
    *out += "\r\n";
}

} // namespace

namespace search {

qsizetype FindIgnoringCase(const QString& paragraph, const QString& text) {
    return findLowered(paragraph, lowered(text));
}

SearchPage BuildSearchPage(const QString& text, const QStringList& paragraphs, int count) {
    SearchPage page;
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

    const std::u16string wanted = lowered(text);
    const qsizetype last = std::min<qsizetype>(count, paragraphs.size() - 1);
    const qsizetype length = text.size();
    for (qsizetype i = 1; i <= last; ++i) {
        const QStringView paragraph = paragraphs[i];
        const qsizetype at = findLowered(paragraph, wanted);
        if (at < 0) continue;
        ++page.matches;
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
