#include "store/message_store.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QFile>

int measureWrapWidth(QString* caption, int targetTwips, const TextRuler& ruler) {
    // Adding a "d" never makes the caption narrower, so the first length that reaches the target is found
    // by doubling, then halving: a dozen measurements instead of one for every "d" (each of which
    // measures the whole caption again).
    const QString base = *caption;
    const auto reaches = [&](qsizetype ds) { return ruler(base + QString(ds, u'd')) >= targetTwips; };
    qsizetype lo = 1; // the fewest "d"s that may be enough
    qsizetype hi = 1; // a count known to be enough
    while (!reaches(hi)) {
        lo = hi + 1;
        hi *= 2;
    }
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (reaches(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    caption->append(QString(hi, u'd'));
    return static_cast<int>(caption->size());
}

QStringList wrapLine(const QString& line, int wrapWidth) {
    const qsizetype n = line.size();
    if (n <= wrapWidth) return {line};
    QStringList pieces;
    qsizetype s = 0; // 0-based start of the current piece
    while (n - (s + 1) > wrapWidth) {
        const qsizetype p = line.indexOf(u' ', s + wrapWidth);
        if (p < 0) break;
        pieces.append(vbmath::trimSpaces(line.mid(s, p - s)));
        s = p;
    }
    pieces.append(vbmath::trimSpaces(line.mid(s)));
    return pieces;
}

MessageStore buildStoreFromLines(const QStringList& lines, int wrapWidth) {
    MessageStore store;
    int blankRun = 0;
    for (const QString& raw : lines) {
        const QString line = vbmath::trimSpaces(raw);
        if (vbmath::isYearLine(line)) store.years.append(line);
        blankRun = line.isEmpty() ? blankRun + 1 : 1;
        if (blankRun > 2) continue; // only the first blank line after text is kept
        const QStringList pieces = wrapLine(line, wrapWidth);
        store.paragraphs.append(line);
        for (qsizetype k = 1; k < pieces.size(); ++k)
            store.paragraphs.append(QString());
        store.displayLines.append(pieces);
    }
    store.count = static_cast<int>(store.displayLines.size()) - 1;
    return store;
}

bool buildMessageStoreThroughFile(const QByteArray& text, const QString& tempPath, int wrapWidth,
                                  MessageStore* store, QString* error) {
    // The file is a step of the build, not a need of it: when it cannot be replaced, written or read back
    // (a full disk, a folder that cannot be written), the same lines come from the text in memory and
    // the reader opens all the same, saying nothing.
    if (error) error->clear();
    QStringList lines;
    const bool throughFile = (!QFile::exists(tempPath) || QFile::remove(tempPath)) &&
                             textfile::writeScratchBytes(tempPath, text) &&
                             textfile::readLines(tempPath, &lines);
    if (!throughFile) lines = textfile::splitLines(cp1252::decode(text));
    *store = buildStoreFromLines(lines, wrapWidth);
    return true;
}

void finishMessageStore(const QString& tempPath) {
    if (QFile::exists(tempPath)) QFile::remove(tempPath);
}

MessageStore& messageStore() {
    static MessageStore store;
    return store;
}
