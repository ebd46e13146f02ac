#include "reader/copy_text.h"

#include "platform/vb_math.h"

#include <algorithm>

namespace {

const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

// The table has an entry 0 that is never filled; past its end every line is empty.
QString displayLine(const QStringList& displayLines, int i) {
    return i < displayLines.size() ? displayLines.at(i) : QString();
}

// The smallest length from 1 to n whose measure reaches target, or 0 when even all n characters fall
// short. A text never gets narrower when a character is added to it, so the answer can be found by
// halving: a long line costs a few measurements, not one per character (each of which measures the
// whole prefix again).
template <typename Measure>
qsizetype firstLengthReaching(qsizetype n, double target, const Measure& measure) {
    if (n <= 0 || measure(n) < target) return 0;
    qsizetype lo = 1;
    qsizetype hi = n;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (measure(mid) >= target)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

} // namespace

QString LineCopyText(const QStringList& displayLines, int first, int last) {
    QString text;
    for (int i = std::max(first, 1); i <= last; ++i) {
        const QString line = displayLine(displayLines, i);
        if (line.isEmpty())
            text += kParagraphBreak;
        else
            text += line + u' ';
    }
    return text;
}

// The highlight is read once, before the measuring starts, and nothing else runs until the text is
// found: letting other events in between measurements would let a press or a scroll change the
// selection halfway through a copy, which is where such bugs hide.
QString PartialCopyText(const QString& line, double highlightLeft, double highlightWidth,
                        const CopyRuler& ruler) {
    const qsizetype n = line.size();
    // k (from 1): the first character whose right edge reaches the highlight's left edge, so the
    // character the edge cuts through is included.
    const qsizetype k =
        firstLengthReaching(n, highlightLeft, [&](qsizetype len) { return ruler(line.left(len)); });
    if (k == 0) return {};
    // m: as many characters from k as it takes to cover the highlight's width.
    const QString rest = line.mid(k - 1);
    qsizetype m = firstLengthReaching(rest.size(), highlightWidth,
                                      [&](qsizetype len) { return ruler(rest.left(len)); });
    if (m == 0) m = rest.size();

    qsizetype from = k - 1;  // 0-based, inclusive
    qsizetype to = from + m; // exclusive
    // A cut inside a word at either end takes the neighbouring character too, so that a word cut by a
    // few twips is not left short. Both ends are widened independently.
    const bool endsInWord = line.at(to - 1) != u' ' && (to >= n || line.at(to) != u' ');
    const bool startsInWord = k > 1 && line.at(from) != u' ' && line.at(from - 1) != u' ';
    if (endsInWord) to = std::min(to + 1, n);
    if (startsInWord) from -= 1;
    return line.mid(from, to - from);
}

bool IsPartialSelection(double highlightHeight, double highlightWidth, double lineHeight, double rightLimit) {
    return highlightHeight == lineHeight && highlightWidth < rightLimit;
}

QString CopyResult(const QStringList& displayLines, const CopySelection& selection, double lineHeight,
                   double rightLimit, const CopyRuler& ruler) {
    QString text;
    if (IsPartialSelection(selection.highlightHeight, selection.highlightWidth, lineHeight, rightLimit)) {
        const QString line =
            selection.startLine >= 1 ? displayLine(displayLines, selection.startLine) : QString();
        text = PartialCopyText(line, selection.highlightLeft, selection.highlightWidth, ruler);
    } else {
        text = LineCopyText(displayLines, selection.startLine, selection.endLine);
    }
    return vbmath::trimSpaces(text);
}
