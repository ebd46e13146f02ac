// The search page: whatever the messages and the search text hold, the page is Windows-1252 that reads
// back byte for byte, lines end in CR LF, its markup is balanced (no text of a message or of the search
// reads as a tag), every paragraph in which a plain, independent search finds the text is on the page in
// the order of the table, whole and with its first occurrence marked, and the count line says how many.
// No control character but TAB, LF and CR is written (the NUL that ends the message text among them).
//
// Input: the first byte chooses how the rest is read (bits 0-1: one character a byte, UTF-8 or UTF-16)
// and how the table is built (bit 2: the paragraphs stand again at the far end of a full table of 10,000
// entries; bit 3: the count stops short of the table's end; bit 4: the count runs past it). The rest is
// split at 0x1F bytes: the search text, then the paragraphs of entries 1, 2...
#include "features/search/search_page.h"
#include "fuzz_check.h"
#include "platform/code_page.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kTableEntries = 10000; // entries 1 to 10,000 of the display-line table

QString decodeField(const QByteArray& bytes, int how) {
    switch (how) {
    case 0:
        return QString::fromLatin1(bytes);
    case 1:
        return QString::fromUtf8(bytes);
    default:
        return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    }
}

// Lower case one character at a time (the comparison keeps positions), then a plain substring search.
QString lowered(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

// The text of the page between tags: entities and numeric references read back to their characters.
QString unescaped(const QString& html) {
    static const QRegularExpression entity(QStringLiteral("&(amp|lt|gt|#([0-9]+));"));
    QString out;
    qsizetype from = 0;
    auto it = entity.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        out += html.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name == u"amp") {
            out += u'&';
        } else if (name == u"lt") {
            out += u'<';
        } else if (name == u"gt") {
            out += u'>';
        } else {
            bool ok = false;
            const uint code = m.captured(2).toUInt(&ok);
            FUZZ_CHECK(ok && code <= 0x10FFFF);
            if (code > 0xFFFF) {
                out += QChar(QChar::highSurrogate(code));
                out += QChar(QChar::lowSurrogate(code));
            } else {
                out += QChar(static_cast<char16_t>(code));
            }
        }
        from = m.capturedEnd();
    }
    return out + html.mid(from);
}

// Every < opens a tag the page is made of and every > closes one; each element is closed as often as
// it is opened, never before (the page closes a hit's font and bold in the order it is given). Returns
// how many of each stay open.
QMap<QString, int> checkMarkup(QStringView page) {
    static const QStringList paired = {
        QStringLiteral("html"), QStringLiteral("head"), QStringLiteral("title"), QStringLiteral("body"),
        QStringLiteral("p"),    QStringLiteral("font"), QStringLiteral("b")};
    QMap<QString, int> open;
    for (qsizetype i = 0; i < page.size(); ++i) {
        FUZZ_CHECK(page[i] != u'>');
        if (page[i] != u'<') continue;
        const qsizetype end = page.indexOf(u'>', i);
        FUZZ_CHECK(end > i);
        const QStringView inside = page.sliced(i + 1, end - i - 1);
        FUZZ_CHECK(!inside.contains(u'<'));
        const bool closing = inside.startsWith(u'/');
        const QStringView name = inside.sliced(closing ? 1 : 0).split(u' ').front();
        for (const QChar c : name)
            FUZZ_CHECK(c >= u'a' && c <= u'z');
        i = end;
        if (name == u"hr") {
            FUZZ_CHECK(!closing);
            continue;
        }
        FUZZ_CHECK(paired.contains(name));
        int& n = open[name.toString()];
        n += closing ? -1 : 1;
        FUZZ_CHECK(n >= 0);
    }
    open.removeIf([](const auto& i) { return i.value() == 0; });
    return open;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int how = data[0] & 3;
    const bool fill = data[0] & 4;
    const QList<QByteArray> fields = fuzzBytes(data + 1, size - 1).split('\x1f');

    // A pasted search text may hold a line feed; a CR is taken out, as for a paragraph.
    const QString text = decodeField(fields[0], how).remove(u'\r');
    // The table as the store makes it: entry 0 unused; a paragraph holds no CR (a CR ends a line).
    QStringList paragraphs{QString()};
    for (qsizetype i = 1; i < fields.size(); ++i)
        paragraphs += decodeField(fields[i], how).remove(u'\r');
    // The table holds 10,000 entries at most.
    if (paragraphs.size() > kTableEntries + 1) paragraphs.resize(kTableEntries + 1);
    // A full table, as the store leaves it after the longest text: the paragraphs again at its far end,
    // with empty entries (the lines a paragraph wraps onto) between.
    if (fill && paragraphs.size() > 1) {
        const QStringList own = paragraphs.mid(1);
        paragraphs.resize(kTableEntries + 1 - own.size());
        paragraphs += own;
    }
    int count = static_cast<int>(paragraphs.size() - 1);
    if (data[0] & 8) count /= 2;
    if (data[0] & 16) count += 3;

    const search::SearchPage page = search::BuildSearchPage(text, paragraphs, count);

    // The count a plain search gives, and where it finds the text.
    const QString wanted = lowered(text);
    std::vector<search::ParagraphHit> expected;
    const int last = std::min(count, static_cast<int>(paragraphs.size() - 1));
    for (int i = 1; i <= last; ++i) {
        if (paragraphs[i].isEmpty()) continue;
        const qsizetype at = lowered(paragraphs[i]).indexOf(wanted);
        if (at >= 0) expected.push_back({i, at, text.size()});
    }
    FUZZ_CHECK(page.matches == static_cast<int>(expected.size()));
    FUZZ_CHECK(page.hits.size() == expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        FUZZ_CHECK(page.hits[k].entry == expected[k].entry);
        FUZZ_CHECK(page.hits[k].start == expected[k].start);
        FUZZ_CHECK(page.hits[k].length == expected[k].length);
    }

    // Windows-1252 that reads back byte for byte; every line ends in CR LF.
    const QString shown = cp1252::decode(page.bytes);
    FUZZ_CHECK(cp1252::encode(shown) == page.bytes);
    FUZZ_CHECK(std::none_of(shown.cbegin(), shown.cend(), isLeftOutOfFiles));
    FUZZ_CHECK(page.bytes.endsWith("</html>\r\n"));
    for (qsizetype i = 0; i < page.bytes.size(); ++i)
        if (page.bytes[i] == '\r') FUZZ_CHECK(i + 1 < page.bytes.size() && page.bytes[i + 1] == '\n');
    // The heading leaves its size font open, as the page has always been laid out; nothing else is.
    const QMap<QString, int> leftOpen{{QStringLiteral("font"), 1}};
    FUZZ_CHECK(checkMarkup(shown) == leftOpen);

    // Line by line: nine heading lines with the search text, three lines a hit, three closing lines.
    QStringList lines = shown.split(QStringLiteral("\r\n"));
    FUZZ_CHECK(lines.takeLast().isEmpty());
    FUZZ_CHECK(lines.size() == 9 + 3 * static_cast<qsizetype>(expected.size()) + 3);
    const QString head = QStringLiteral("Search Text: <font color=\"#FF0000\">");
    FUZZ_CHECK(checkMarkup(lines[6]).isEmpty());
    FUZZ_CHECK(lines[6].startsWith(head) && lines[6].endsWith(QStringLiteral("</font>")));
    FUZZ_CHECK(unescaped(lines[6].mid(head.size()).chopped(7)) == writtenText(text));
    QHash<QString, QString> checkedLines;
    const QString mark = QStringLiteral("<font color=\"#FF0000\"><b>");
    const QString unmark = QStringLiteral("</font></b>");
    for (size_t k = 0; k < expected.size(); ++k) {
        const QString& hitLine = lines[9 + 3 * static_cast<qsizetype>(k)];
        FUZZ_CHECK(lines[10 + 3 * static_cast<qsizetype>(k)] ==
                   QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"></p>"));
        FUZZ_CHECK(lines[11 + 3 * static_cast<qsizetype>(k)] == QStringLiteral("<hr color=\"#C7C4EE\">"));
        const QString& paragraph = paragraphs[expected[k].entry];
        // A paragraph met again (a filled table) is written as it was the first time.
        const auto seen = checkedLines.constFind(paragraph);
        if (seen != checkedLines.cend()) {
            FUZZ_CHECK(hitLine == seen.value());
            continue;
        }
        checkedLines.insert(paragraph, hitLine);
        FUZZ_CHECK(checkMarkup(hitLine).isEmpty());
        const qsizetype open = hitLine.indexOf(mark);
        const qsizetype close = hitLine.indexOf(unmark, open);
        FUZZ_CHECK(open >= 0 && close > open);
        const QString before = unescaped(hitLine.left(open));
        const QString marked = unescaped(hitLine.mid(open + mark.size(), close - open - mark.size()));
        const QString after = unescaped(hitLine.mid(close + unmark.size()));
        FUZZ_CHECK(before + marked + after == writtenText(paragraph));
        FUZZ_CHECK(before.size() == writtenText(paragraph.left(expected[k].start)).size());
        FUZZ_CHECK(lowered(marked) == writtenText(wanted));
    }
    FUZZ_CHECK(lines[lines.size() - 3] ==
               QStringLiteral("<p><b>Search Text Found in %1 Messages</b></p>").arg(expected.size()));
    return 0;
}
