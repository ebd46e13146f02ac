#include "store/message_store.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"

#include <QFile>

#include <algorithm>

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

namespace {
// The characters of line from `from` up to `to`, without the spaces at either end.
WrapPiece trimmedPiece(const QString& line, qsizetype from, qsizetype to) {
    while (from < to && line[from] == u' ')
        ++from;
    while (to > from && line[to - 1] == u' ')
        --to;
    return {from, to - from};
}
} // namespace

QList<WrapPiece> wrapPieces(const QString& line, int wrapWidth, const PieceFits& fits,
                            const PieceFits& keep) {
    const qsizetype n = line.size();
    const auto fitting = [&](const WrapPiece& p) {
        return !fits || p.length == 0 || fits(QStringView(line).mid(p.start, p.length));
    };
    const auto kept = [&](const WrapPiece& p) {
        return !keep ? fitting(p) : p.length == 0 || keep(QStringView(line).mid(p.start, p.length));
    };
    // Where a piece that starts at s and would run to `to` ends instead, so that it fits: at the last
    // space that lets it fit; failing that (one word wider than the page), after as many characters as
    // fit, one at least.
    const auto cut = [&](qsizetype s, qsizetype to) {
        const WrapPiece whole = trimmedPiece(line, s, to);
        for (qsizetype q = line.lastIndexOf(u' ', to - 1); q > whole.start; q = line.lastIndexOf(u' ', q - 1))
            if (fitting(trimmedPiece(line, s, q))) return q;
        qsizetype lo = whole.start + 1;
        qsizetype hi = to;
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo + 1) / 2;
            if (fitting({whole.start, mid - whole.start}))
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };

    if (n <= wrapWidth && kept({0, n})) return {{0, n}};
    QList<WrapPiece> pieces;
    qsizetype s = 0; // 0-based start of the current piece
    while (n - (s + 1) > wrapWidth) {
        qsizetype p = line.indexOf(u' ', s + wrapWidth);
        if (p < 0) break;
        if (!kept(trimmedPiece(line, s, p))) p = cut(s, p);
        pieces.append(trimmedPiece(line, s, p));
        s = p;
    }
    while (!kept(trimmedPiece(line, s, n))) {
        const qsizetype p = cut(s, n);
        pieces.append(trimmedPiece(line, s, p));
        s = p;
    }
    pieces.append(trimmedPiece(line, s, n));
    return pieces;
}

QStringList wrapLine(const QString& line, int wrapWidth) {
    QStringList out;
    for (const WrapPiece& p : wrapPieces(line, wrapWidth))
        out.append(p.start == 0 && p.length == line.size() ? line : line.mid(p.start, p.length));
    return out;
}

void rewrapStore(MessageStore* store, int wrapWidth, const PieceFits& fits, const PieceFits& keep) {
    QStringList display{QString()};
    QStringList paragraphs{QString()};
    QList<int> textOf{0};
    QList<int> offsetOf{0};
    QList<int> firstLine;
    const qsizetype guess = store->displayLines.size() + 16;
    display.reserve(guess);
    paragraphs.reserve(guess);
    textOf.reserve(guess);
    offsetOf.reserve(guess);
    firstLine.reserve(store->texts.size());
    for (qsizetype t = 0; t < store->texts.size(); ++t) {
        const QString& line = store->texts.at(t);
        firstLine.append(static_cast<int>(display.size()));
        bool first = true;
        for (const WrapPiece& p : wrapPieces(line, wrapWidth, fits, keep)) {
            // A line that is one piece shares its characters with the kept line.
            display.append(p.start == 0 && p.length == line.size() ? line : line.mid(p.start, p.length));
            paragraphs.append(first ? line : QString());
            textOf.append(static_cast<int>(t));
            offsetOf.append(static_cast<int>(p.start));
            first = false;
        }
    }
    store->displayLines = std::move(display);
    store->paragraphs = std::move(paragraphs);
    store->textOfLine = std::move(textOf);
    store->offsetOfLine = std::move(offsetOf);
    store->firstLineOfText = std::move(firstLine);
    store->count = static_cast<int>(store->displayLines.size()) - 1;
    store->wrapWidth = wrapWidth;
}

MessageStore buildStoreFromLines(const QStringList& lines, int wrapWidth) {
    MessageStore store;
    int blankRun = 0;
    for (const QString& raw : lines) {
        const QString line = vbmath::trimSpaces(raw);
        if (vbmath::isYearLine(line)) store.years.append(line);
        blankRun = line.isEmpty() ? blankRun + 1 : 1;
        if (blankRun > 2) continue; // only the first blank line after text is kept
        store.texts.append(line);
    }
    rewrapStore(&store, wrapWidth);
    return store;
}

TextPosition MessageStore::positionOf(int i) const {
    if (count < 1) return {};
    i = std::clamp(i, 1, count);
    return {textOfLine.at(i), offsetOfLine.at(i)};
}

int MessageStore::lineAt(const TextPosition& p) const {
    if (count < 1 || texts.isEmpty()) return 1;
    if (p.text < 0) return 1;
    if (p.text >= texts.size()) return count;
    int line = firstLineOfText.at(p.text);
    while (line < count && textOfLine.at(line + 1) == p.text && offsetOfLine.at(line + 1) <= p.offset)
        ++line;
    return line;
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
