#include "platform/html_text.h"

#include "platform/code_page.h"

#include <QRegularExpression>
#include <QStringDecoder>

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

} // namespace

namespace htmltext {

QString declaredCharset(const QByteArray& bytes) {
    // Latin-1 keeps every byte one character, so the positions of the ASCII markup are kept.
    const QString head = QString::fromLatin1(bytes.left(kPrescanBytes));
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?\\s*([^\"'\\s;>/]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (auto it = meta.globalMatch(head); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const QRegularExpressionMatch found = charset.match(tag.captured(0));
        if (found.hasMatch()) return found.captured(1).toLower();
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
    static const QRegularExpression rule(QStringLiteral("<hr\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colour(
        QStringLiteral("\\bcolor\\s*=\\s*(?:\"\\s*([#\\w]+)\\s*\"|'\\s*([#\\w]+)\\s*'|([#\\w]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression style(QStringLiteral("\\bstyle\\s*=\\s*([\"'])"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype done = 0;
    for (auto it = rule.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch tag = it.next();
        const QRegularExpressionMatch c = colour.match(tag.captured(0));
        if (!c.hasMatch()) continue;
        QString value = c.captured(1);
        if (value.isEmpty()) value = c.captured(2);
        if (value.isEmpty()) value = c.captured(3);
        const QString background = QStringLiteral("background-color:%1;").arg(value);
        QString newTag = tag.captured(0);
        const QRegularExpressionMatch s = style.match(newTag);
        if (s.hasMatch()) {
            newTag.insert(s.capturedEnd(0), background);
        } else {
            qsizetype end = newTag.size() - 1; // the '>'
            if (end > 0 && newTag[end - 1] == u'/') --end;
            newTag.insert(end, QStringLiteral(" style=\"%1\"").arg(background));
        }
        out += QStringView(html).mid(done, tag.capturedStart(0) - done);
        out += newTag;
        done = tag.capturedEnd(0);
    }
    if (done == 0) return html;
    out += QStringView(html).mid(done);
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
