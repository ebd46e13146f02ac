#include "platform/html_text.h"

#include "platform/code_page.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// Browsers look for the declaration in the first 1024 bytes; a little more costs nothing.
constexpr qsizetype kPrescanBytes = 4096;

bool isUtf8(const QString& charset) {
    return charset == u"utf-8" || charset == u"utf8" || charset == u"unicode-1-1-utf-8";
}

bool isUtf16(const QString& charset) {
    return charset.startsWith(u"utf-16") || charset == u"unicode" || charset == u"ucs-2";
}

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LeMark("\xFF\xFE");
const QByteArray kUtf16BeMark("\xFE\xFF");

// The tags are found by hand rather than with a pattern engine, which would be loaded and compiled for
// the first page shown. White space and word characters are the ASCII ones, as in HTML's own rules.
bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= 9 && u <= 13);
}

bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

char16_t lowerAscii(char16_t u) {
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

// Whether `word` (lower case ASCII) stands at `at`, in any case.
bool wordAt(QStringView text, qsizetype at, QLatin1StringView word) {
    if (at < 0 || at + word.size() > text.size()) return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (lowerAscii(text[at + i].unicode()) != char16_t(word[i].unicode())) return false;
    return true;
}

qsizetype skipSpaces(QStringView text, qsizetype at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

// The next tag named `name` from `from` on: "<name" in any case, not followed by a word character, up to
// the first '>'. Returns its start and sets `end` past the '>'; -1 when there is none.
qsizetype nextTag(QStringView text, qsizetype from, QLatin1StringView name, qsizetype* end) {
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const qsizetype after = at + 1 + name.size();
        if (!wordAt(text, at + 1, name) || (after < text.size() && isWordChar(text[after]))) continue;
        const qsizetype close = text.indexOf(u'>', after);
        if (close < 0) return -1; // no tag can close further on either
        *end = close + 1;
        return at;
    }
    return -1;
}

// Where the value of an attribute begins when `key` (lower case) stands at `at` followed by '=' (white
// space around it allowed): just past that white space; -1 otherwise. A whole word only when asked: not
// preceded by a word character.
qsizetype valueAfterKey(QStringView tag, qsizetype at, QLatin1StringView key, bool wholeWord) {
    if (!wordAt(tag, at, key) || (wholeWord && at > 0 && isWordChar(tag[at - 1]))) return -1;
    const qsizetype i = skipSpaces(tag, at + key.size());
    if (i >= tag.size() || tag[i] != u'=') return -1;
    return skipSpaces(tag, i + 1);
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// The value of the first "charset = value" in a tag: the value may be quoted, and ends at a quote, white
// space, ';', '>' or '/'.
QString charsetIn(QStringView tag) {
    for (qsizetype at = 0; at < tag.size(); ++at) {
        qsizetype i = valueAfterKey(tag, at, QLatin1StringView("charset"), false);
        if (i < 0) continue;
        if (i < tag.size() && isQuote(tag[i])) i = skipSpaces(tag, i + 1);
        const qsizetype start = i;
        while (i < tag.size() && !isSpace(tag[i]) && !isQuote(tag[i]) && tag[i] != u';' && tag[i] != u'>' &&
               tag[i] != u'/')
            ++i;
        if (i > start) return tag.mid(start, i - start).toString();
    }
    return {};
}

bool isColourChar(QChar c) {
    return c == u'#' || isWordChar(c);
}

// The value of the first color attribute in a tag ("color" not preceded by a word character): quoted
// with " or ', white space inside the quotes allowed around it, or bare; letters, digits, '_' and '#'.
QString colourIn(QStringView tag) {
    for (qsizetype at = 0; at < tag.size(); ++at) {
        qsizetype i = valueAfterKey(tag, at, QLatin1StringView("color"), true);
        if (i < 0 || i >= tag.size()) continue;
        const QChar quote = tag[i];
        const bool quoted = isQuote(quote);
        if (quoted) i = skipSpaces(tag, i + 1);
        const qsizetype start = i;
        while (i < tag.size() && isColourChar(tag[i]))
            ++i;
        if (i == start) continue;
        const QString value = tag.mid(start, i - start).toString();
        if (!quoted) return value;
        i = skipSpaces(tag, i);
        if (i < tag.size() && tag[i] == quote) return value;
    }
    return {};
}

// Where a style attribute's value begins (just past its opening quote), or -1.
qsizetype styleValueIn(QStringView tag) {
    for (qsizetype at = 0; at < tag.size(); ++at) {
        const qsizetype i = valueAfterKey(tag, at, QLatin1StringView("style"), true);
        if (i >= 0 && i < tag.size() && isQuote(tag[i])) return i + 1;
    }
    return -1;
}

} // namespace

namespace htmltext {

QString declaredCharset(const QByteArray& bytes) {
    // Latin-1 keeps every byte one character, so the positions of the ASCII markup are kept.
    const QString head = QString::fromLatin1(bytes.left(kPrescanBytes));
    qsizetype end = 0;
    for (qsizetype at = nextTag(head, 0, QLatin1StringView("meta"), &end); at >= 0;
         at = nextTag(head, end, QLatin1StringView("meta"), &end)) {
        const QString found = charsetIn(QStringView(head).mid(at, end - at));
        if (!found.isEmpty()) return found.toLower();
    }
    return {};
}

QString decode(const QByteArray& bytes, const QString& charset) {
    const QString name = charset.trimmed().toLower();
    if (isUtf8(name))
        return QString::fromUtf8(bytes.startsWith(kUtf8Mark) ? bytes.mid(kUtf8Mark.size()) : bytes);
    if (isUtf16(name)) {
        QStringDecoder::Encoding encoding = QStringDecoder::Utf16;
        if (name == u"utf-16le") encoding = QStringDecoder::Utf16LE;
        if (name == u"utf-16be") encoding = QStringDecoder::Utf16BE;
        QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
        return decoder(bytes);
    }
    return cp1252::decode(bytes);
}

QString decodePage(const QByteArray& bytes, const QString& containerCharset) {
    if (bytes.startsWith(kUtf8Mark)) return decode(bytes, QStringLiteral("utf-8"));
    if (bytes.startsWith(kUtf16LeMark)) return decode(bytes.mid(2), QStringLiteral("utf-16le"));
    if (bytes.startsWith(kUtf16BeMark)) return decode(bytes.mid(2), QStringLiteral("utf-16be"));
    if (!containerCharset.isEmpty()) return decode(bytes, containerCharset);
    QString declared = declaredCharset(bytes);
    if (isUtf16(declared)) declared = QStringLiteral("utf-8");
    return decode(bytes, declared);
}

QString colourRules(const QString& html) {
    QString out;
    qsizetype done = 0;
    qsizetype end = 0;
    for (qsizetype at = nextTag(html, 0, QLatin1StringView("hr"), &end); at >= 0;
         at = nextTag(html, end, QLatin1StringView("hr"), &end)) {
        const QStringView tag = QStringView(html).mid(at, end - at);
        const QString value = colourIn(tag);
        if (value.isEmpty()) continue;
        const QString background = QStringLiteral("background-color:%1;").arg(value);
        QString newTag = tag.toString();
        const qsizetype style = styleValueIn(tag);
        if (style >= 0) {
            newTag.insert(style, background);
        } else {
            qsizetype last = newTag.size() - 1; // the '>'
            if (last > 0 && newTag[last - 1] == u'/') --last;
            newTag.insert(last, QStringLiteral(" style=\"%1\"").arg(background));
        }
        out += QStringView(html).mid(done, at - done);
        out += newTag;
        done = end;
    }
    if (done == 0) return html;
    out += QStringView(html).mid(done);
    return out;
}

QString withoutControls(const QString& html) {
    const auto shown = [](QChar c) {
        return c.category() != QChar::Other_Control || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
    };
    if (std::all_of(html.cbegin(), html.cend(), shown)) return html;
    QString out;
    out.reserve(html.size());
    for (const QChar c : html)
        if (shown(c)) out += c;
    return out;
}

QString escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1StringView("&amp;");
            break;
        case u'<':
            out += QLatin1StringView("&lt;");
            break;
        case u'>':
            out += QLatin1StringView("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace htmltext
