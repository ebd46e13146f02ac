// The two exports of the whole collection. Whatever the messages hold, each file is Windows-1252 that
// reads back byte for byte, with CR LF lines, and reads back to the paragraphs of the table: every
// non-empty entry once, whole and in order, without control characters other than TAB and LF (the NUL
// that ends the text is left out), a year line marked as one, and one separator (a rule in the page, an empty
// line in the text) wherever empty entries follow a paragraph, never two in a row after one. No message text
// reads as markup in the page. The files written hold exactly these bytes.
//
// Input: the first byte chooses the table (bit 0: the paragraphs stand again at the far end of a full
// table of 10,000 entries; bit 1: the count runs past the table's end; bit 2: the last paragraph ends in
// the NUL that ends the text). The rest is split at 0x1F bytes into entries 1, 2... in Windows-1252, as
// the message text holds them; an empty field is an empty entry.
#include "features/export/export_writer.h"
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/vb_math.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

constexpr int kTableEntries = 10000;
const QString kTitle = QStringLiteral("Kestrava - Messages de la Sainte Vierge au Monde");
const QString kRule = QStringLiteral("______________________________");
const QString kStyle = QStringLiteral("<p style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\">");

// What a file says, in order: a paragraph (with whether it is shown as a year) or a separator.
struct Item {
    bool separator = false;
    QString text;
    bool year = false;
    bool operator==(const Item&) const = default;
};

// The items the table gives: each non-empty entry, and one separator for each run of empty entries
// that follows a paragraph. Empty entries that open the table give up to two (the count of empty
// entries in a row starts from nothing there, not from a paragraph). In the text file a paragraph of
// control characters alone is an empty line, which reads as a separator.
QList<Item> expectedItems(const QStringList& paragraphs, int count, bool textFile) {
    QList<Item> items;
    int room = 2;
    for (int i = 1; i <= count; ++i) {
        const QString p = i < paragraphs.size() ? paragraphs[i] : QString();
        if (!p.isEmpty() && textFile && writtenText(p).isEmpty()) {
            items.append({true, {}, false});
            room = 1;
        } else if (!p.isEmpty()) {
            items.append({false, writtenText(p), vbmath::isYearLine(writtenText(p))});
            room = 1;
        } else if (room > 0) {
            items.append({true, {}, false});
            --room;
        }
    }
    return items;
}

QStringList linesOf(const QByteArray& bytes) {
    const QString text = cp1252::decode(bytes);
    FUZZ_CHECK(cp1252::encode(text) == bytes);
    FUZZ_CHECK(std::none_of(text.cbegin(), text.cend(), isLeftOutOfFiles));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    FUZZ_CHECK(lines.takeLast().isEmpty());
    for (const QString& line : std::as_const(lines))
        FUZZ_CHECK(!line.contains(u'\r'));
    return lines;
}

QString unescaped(QString s) {
    FUZZ_CHECK(!s.contains(u'<') && !s.contains(u'>'));
    return s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The text between a fixed opening and closing, or nothing when the line is not of that form.
std::optional<QString> between(const QString& line, const QString& open, const QString& close) {
    if (!line.startsWith(open) || !line.endsWith(close) || line.size() < open.size() + close.size())
        return {};
    return line.mid(open.size(), line.size() - open.size() - close.size());
}

QList<Item> readPage(const QByteArray& bytes) {
    QStringList lines = linesOf(bytes);
    const QStringList head = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + kTitle + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#E0F1FF\">"),
        kStyle + QStringLiteral("&nbsp;</p>"),
        QStringLiteral("<p align=\"center\"style=\"margin-top: 0.1pt; margin-bottom: 0.1pt\"><font "
                       "color=\"#000051\"><font size=\"5\">") +
            kTitle + QStringLiteral("</font></p>"),
        QStringLiteral("&nbsp;")};
    FUZZ_CHECK(lines.size() >= head.size() + 2);
    FUZZ_CHECK(lines.mid(0, head.size()) == head);
    FUZZ_CHECK(lines.takeLast() == u"</html>");
    FUZZ_CHECK(lines.takeLast() == u"</body>");
    QList<Item> items;
    for (qsizetype i = head.size(); i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == u"<hr color=\"#C7C4EE\">") {
            items.append({true, {}, false});
        } else if (const auto year = between(line, kStyle + QStringLiteral("<b><font color=\"#000051\">"),
                                             QStringLiteral("</font></b></p>"))) {
            items.append({false, unescaped(*year), true});
        } else {
            const auto text = between(line, kStyle + QStringLiteral("<font color=\"#000051\">"),
                                      QStringLiteral("</font></p>"));
            FUZZ_CHECK(text.has_value());
            items.append({false, unescaped(*text), false});
        }
    }
    return items;
}

QList<Item> readText(const QByteArray& bytes) {
    QStringList lines = linesOf(bytes);
    FUZZ_CHECK(lines.size() >= 4);
    FUZZ_CHECK(lines.mid(0, 3) == (QStringList{QStringLiteral(" "), kTitle, QStringLiteral(" ")}));
    FUZZ_CHECK(lines.takeLast() == kRule);
    QList<Item> items;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            items.append({true, {}, false});
            continue;
        }
        // A year line is followed by its rule.
        const bool year = i + 1 < lines.size() && lines[i + 1] == kRule && vbmath::isYearLine(lines[i]);
        items.append({false, lines[i], year});
        if (year) ++i;
    }
    return items;
}

void checkWritten(const QString& path, const QByteArray& bytes, bool written) {
    FUZZ_CHECK(written);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    FUZZ_CHECK(file.readAll() == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QList<QByteArray> fields = fuzzBytes(data + 1, size - 1).split('\x1f');
    // The table as the store makes it: entry 0 unused, no CR in an entry (a CR ends a line).
    QStringList paragraphs{QString()};
    for (qsizetype i = 0; i < fields.size() && i < kTableEntries; ++i)
        paragraphs += cp1252::decode(fields[i]).remove(u'\r');
    if (data[0] & 4) paragraphs.back() += QChar(0);
    if (data[0] & 1) {
        const QStringList own = paragraphs.mid(1);
        paragraphs.resize(kTableEntries + 1 - own.size());
        paragraphs += own;
    }
    const int count = static_cast<int>(paragraphs.size() - 1) + (data[0] & 2 ? 4 : 0);
    const QByteArray page = exportfile::HtmlBytes(paragraphs, count, kTitle);
    FUZZ_CHECK(readPage(page) == expectedItems(paragraphs, count, false));
    const QByteArray text = exportfile::TextBytes(paragraphs, count, kTitle);
    FUZZ_CHECK(readText(text) == expectedItems(paragraphs, count, true));

    const QString folder = fuzzFolder();
    const QString htmlPath = folder + u'/' + exportfile::kHtmlFileName;
    const QString textPath = folder + u'/' + exportfile::kTextFileName;
    checkWritten(htmlPath, page, exportfile::WriteHtmlExport(htmlPath, paragraphs, count, kTitle));
    checkWritten(textPath, text, exportfile::WriteTextExport(textPath, paragraphs, count, kTitle));
    return 0;
}
