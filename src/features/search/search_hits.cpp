/*
 * Places a search hit, given in paragraph characters, on the display lines the reader shows.
 * HitWalk holds the last search's hits with a cursor that wraps round. PlaceHitRows finds each
 * display line of the paragraph inside the paragraph text, in order; PlaceHit keeps only the first
 * row. The cursor is -1 until next, previous or chooseEntry sets it, and followRewrap updates only
 * each hit's entry.
 */
#include "features/search/search_hits.h"

#include <algorithm>

namespace search {

QList<HitPlace> PlaceHitRows(const QStringList& displayLines, const QStringList& paragraphs, int count,
                             const ParagraphHit& hit) {
    // Entry 0 and entries past the table or past count give no rows.
    if (hit.entry < 1 || hit.entry >= paragraphs.size() || hit.entry > count) return {};
    const QString& paragraph = paragraphs[hit.entry];
    // The scan stops at whichever comes first: count or the last display line.
    const int last = std::min<int>(count, static_cast<int>(displayLines.size()) - 1);
    const qsizetype hitEnd = hit.start + hit.length;
    QList<HitPlace> rows;
    qsizetype from = 0;
    for (int line = hit.entry; line <= last; ++line) {
        // Only an empty paragraph entry continues the current paragraph; a non-empty one starts
        // the next.
        if (line > hit.entry && !paragraphs[line].isEmpty()) break; // the next paragraph
        QStringView piece = displayLines[line];
        while (piece.endsWith(u' '))
            piece.chop(1);
        if (piece.isEmpty()) break;
        // Searching from the previous piece's end keeps the pieces in order, so a repeated word
        // matches its later occurrence.
        const qsizetype at = QStringView(paragraph).indexOf(piece, from);
        if (at < 0) break;
        const qsizetype pieceEnd = at + piece.size();
        // For a hit at 10, length 8 (end 18): a piece at 0..12 gives column 10, length 2. The next
        // piece at 13..25 gives column 0, end 5, length 5. The space at 12 belongs to neither.
        if (hit.start < pieceEnd && (rows.isEmpty() || hitEnd > at)) {
            const qsizetype column = std::max<qsizetype>(hit.start - at, 0);
            const qsizetype end = std::min(hitEnd - at, piece.size());
            rows.append({line, column, std::max<qsizetype>(end - column, 0)});
        }
        // The walk stops once a row is taken and the hit ends within this piece.
        if (hitEnd <= pieceEnd && !rows.isEmpty()) break;
        from = pieceEnd;
    }
    return rows;
}

HitPlace PlaceHit(const QStringList& displayLines, const QStringList& paragraphs, int count,
                  const ParagraphHit& hit) {
    const QList<HitPlace> rows = PlaceHitRows(displayLines, paragraphs, count, hit);
    return rows.isEmpty() ? HitPlace{} : rows.first();
}

void HitWalk::start(std::vector<ParagraphHit> hits) {
    hits_ = std::move(hits);
    position_ = -1;
}

void HitWalk::clear() {
    start({});
}

const ParagraphHit* HitWalk::next() {
    if (hits_.empty()) return nullptr;
    // From -1 or the last hit, next moves to the first.
    position_ = position_ + 1 >= size() ? 0 : position_ + 1;
    return &hits_[static_cast<size_t>(position_)];
}

const ParagraphHit* HitWalk::previous() {
    if (hits_.empty()) return nullptr;
    // From -1 or 0, previous moves to the last hit.
    position_ = position_ <= 0 ? size() - 1 : position_ - 1;
    return &hits_[static_cast<size_t>(position_)];
}

void HitWalk::followRewrap(const std::function<int(int)>& newLine) {
    for (ParagraphHit& hit : hits_)
        hit.entry = newLine(hit.entry);
}

const ParagraphHit* HitWalk::chooseEntry(int entry) {
    const auto found =
        std::find_if(hits_.begin(), hits_.end(), [entry](const ParagraphHit& h) { return h.entry == entry; });
    if (found == hits_.end()) return nullptr;
    // The first hit with that entry is chosen.
    position_ = static_cast<int>(found - hits_.begin());
    return &*found;
}

} // namespace search
