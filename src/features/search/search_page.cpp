#include "features/search/search_page.h"

#include "platform/code_page.h"
#include "platform/html_text.h"

#include <algorithm>
#include <string>

namespace {

// Lower case one character at a time, so that positions in the lower-cased text are positions in the
// original (a few characters lower-case to two in the full mapping).
char16_t lower(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar::toLower(c);
}

// One line of the page in Windows-1252, a character outside it as "&#N;", then CR LF.
void appendLine(QByteArray* out, const QString& line) {
    bool all = true;
    const QByteArray bytes = cp1252::encode(line, &all);
    if (all) {
        *out += bytes;
    } else {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            char32_t code = c.unicode();
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(c, line[++i]);
            const QString one = QString::fromUcs4(&code, 1);
            if (code < 0x10000 && cp1252::canEncode(one))
                *out += cp1252::encode(one);
            else
                *out += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
        }
    }
    *out += "\r\n";
}

} // namespace

namespace search {

qsizetype FindIgnoringCase(const QString& paragraph, const QString& text) {
    const qsizetype n = paragraph.size();
    const qsizetype m = text.size();
    if (n == 0 || m > n) return -1;
    if (m == 0) return 0;
    std::u16string wanted(static_cast<size_t>(m), u'\0');
    for (qsizetype j = 0; j < m; ++j)
        wanted[static_cast<size_t>(j)] = lower(text[j].unicode());
    const char16_t* p = reinterpret_cast<const char16_t*>(paragraph.constData());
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

SearchPage BuildSearchPage(const QString& text, const QStringList& paragraphs, int count) {
    SearchPage page;
    QByteArray& out = page.bytes;
    const QString shownText = htmltext::escape(text);
    appendLine(&out, QStringLiteral("<html>"));
    appendLine(&out, QStringLiteral("<head>"));
    appendLine(&out, QStringLiteral("<title>Search Holy Bible</title>"));
    appendLine(&out, QStringLiteral("</head>"));
    appendLine(&out, QStringLiteral("<body bgcolor=\"#EDEDFF\">"));
    appendLine(&out, QStringLiteral("<p align=\"center\" style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">"
                                    "<font color=\"#000000\"><b><font size=\"4\">"));
    appendLine(&out, QStringLiteral("Search Text: <font color=\"#FF0000\">") + shownText +
                         QStringLiteral("</font>"));
    appendLine(&out, QStringLiteral("</font></b></p>"));
    appendLine(&out, QStringLiteral("<p></p>"));

    const qsizetype last = std::min<qsizetype>(count, paragraphs.size() - 1);
    const qsizetype length = text.size();
    for (qsizetype i = 1; i <= last; ++i) {
        const QString& paragraph = paragraphs[i];
        const qsizetype at = FindIgnoringCase(paragraph, text);
        if (at < 0) continue;
        ++page.matches;
        appendLine(&out, htmltext::escape(paragraph.left(at)) +
                             QStringLiteral("<font color=\"#FF0000\"><b>") +
                             htmltext::escape(paragraph.mid(at, length)) + QStringLiteral("</font></b>") +
                             htmltext::escape(paragraph.mid(at + length)));
        appendLine(&out, QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>"));
        appendLine(&out, QStringLiteral("<hr color=\"#C7C4EE\">"));
    }

    appendLine(&out, QStringLiteral("<p><b>Search Text Found in %1 Messages</b></p>").arg(page.matches));
    appendLine(&out, QStringLiteral("</body>"));
    appendLine(&out, QStringLiteral("</html>"));
    return page;
}

} // namespace search
