#include "features/search/search_history.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "shared/kept_file.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The file's line breaks as the history box has them: CR LF and a lone CR become LF.
QString boxLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

namespace search {

bool RecordSearch(QString* history, const QString& text) {
    if (history->contains(text)) return false;
    // Each search is a line of its own, also after a last line that has no line break.
    if (!history->isEmpty() && !history->endsWith(u'\n')) *history += u'\n';
    *history += text + u'\n';
    return true;
}

QString OneLineSearchText(const QString& typed) {
    QString text = typed;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return text;
}

QByteArray EncodeHistory(const QString& history) {
    QString value = history;
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(u'\n', QStringLiteral("\r\n"));
    value.replace(u'"', QStringLiteral("\"\""));
    const QString fileText = u'"' + value + QStringLiteral("\"\r\n");
    if (cp1252::canEncode(fileText)) return cp1252::encode(fileText);
    return kUtf8Mark + fileText.toUtf8();
}

QString DecodeHistory(const QByteArray& bytes) {
    const QString text = bytes.startsWith(kUtf8Mark) ? textfile::fromUtf8Exactly(bytes.mid(kUtf8Mark.size()))
                                                     : cp1252::decode(bytes);
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    if (start == text.size() || text[start] != u'"') {
        QString whole = text;
        if (whole.endsWith(QStringLiteral("\r\n")))
            whole.chop(2);
        else if (whole.endsWith(u'\r') || whole.endsWith(u'\n'))
            whole.chop(1);
        return boxLineBreaks(whole);
    }
    // Taken a run at a time, from one double quote to the next.
    QString value;
    qsizetype from = start + 1;
    while (from < text.size()) {
        const qsizetype quote = text.indexOf(u'"', from);
        if (quote < 0) {
            value += QStringView(text).mid(from);
            break;
        }
        value += QStringView(text).mid(from, quote - from);
        if (quote + 1 < text.size() && text[quote + 1] == u'"') {
            value += u'"';
            from = quote + 2;
            continue;
        }
        break;
    }
    return boxLineBreaks(value);
}

bool LooksLikeHistory(const QString& history) {
    qsizetype lines = 0;
    qsizetype from = 0;
    while (from <= history.size()) {
        qsizetype end = history.indexOf(u'\n', from);
        if (end < 0) end = history.size();
        if (end - from > kMaxHistoryLineLength || ++lines > kMaxHistoryLines) return false;
        from = end + 1;
    }
    return true;
}

HistoryFile ReadHistory(const QString& path) {
    bool tooManyLines = false;
    HistoryFile file = keptfile::readInto(
        path, kMaxHistoryFileBytes,
        {QCoreApplication::translate("Kestrava", "It is not a file."),
         QCoreApplication::translate("Kestrava", "It is too large to be a search history.")},
        &HistoryFile::history, [&tooManyLines](const QByteArray& bytes) {
            // Counted in the bytes first: a file of millions of line breaks is refused before it is
            // decoded (each CR and each LF ends a line, a CR LF pair only one).
            tooManyLines = std::max(bytes.count('\r'), bytes.count('\n')) > kMaxHistoryLines;
            return tooManyLines ? QString() : DecodeHistory(bytes);
        });
    if (file.state == HistoryFile::State::Read && (tooManyLines || !LooksLikeHistory(file.history))) {
        file.state = HistoryFile::State::Unreadable;
        file.history.clear();
        file.error = QCoreApplication::translate(
            "Kestrava", "It does not hold a search history: it has a line longer than any search text, "
                        "or too many lines.");
    }
    return file;
}

bool SaveHistory(const QString& path, const QString& history, QString* error) {
    return keptfile::saveOrRemove(path, history.isEmpty() ? QByteArray() : EncodeHistory(history), error);
}

} // namespace search
