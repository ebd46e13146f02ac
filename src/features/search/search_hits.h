#pragma once
// The hits of the last search, found again in the reader: where each lies on the page, and the walk
// from one to the next (F3) or back (Shift+F3), round from the last to the first.
#include "features/search/search_page.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace search {

// A hit on the page: the display line its first letter is on and the stretch of that line it covers
// (to the line's end when the hit goes on to the next line).
struct HitPlace {
    int line = 0; // 0: the paragraph's lines do not hold the hit
    qsizetype column = 0;
    qsizetype length = 0;
};

// Finds the display line of a hit. The paragraph's display lines are its pieces in order, each without
// the spaces around it (and without the blanks a bookmark pads its line with).
HitPlace PlaceHit(const QStringList& displayLines, const QStringList& paragraphs, int count,
                  const ParagraphHit& hit);

// Every display line a hit lies on, in order, each with the stretch of it the hit covers: a hit that
// runs on past the end of a line goes on at the start of the next. Empty when the paragraph's lines do
// not hold the hit.
QList<HitPlace> PlaceHitRows(const QStringList& displayLines, const QStringList& paragraphs, int count,
                             const ParagraphHit& hit);

class HitWalk {
public:
    // A new search: its hits, and no hit chosen yet.
    void start(std::vector<ParagraphHit> hits);
    void clear();
    bool active() const { return !hits_.empty(); }
    int size() const { return static_cast<int>(hits_.size()); }
    const std::vector<ParagraphHit>& hits() const { return hits_; }
    // The chosen hit, 0-based; -1 before the first.
    int position() const { return position_; }
    // The next hit (the first after the last) or the previous one (the last before the first); nullptr
    // when there are none.
    const ParagraphHit* next();
    const ParagraphHit* previous();
    // The text was wrapped anew: each hit's paragraph now begins at display line newLine(entry).
    void followRewrap(const std::function<int(int)>& newLine);
    // Chooses the hit in the paragraph at `entry`; nullptr when that paragraph has none.
    const ParagraphHit* chooseEntry(int entry);

private:
    std::vector<ParagraphHit> hits_;
    int position_ = -1;
};

} // namespace search
