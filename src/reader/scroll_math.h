#pragma once
// The arithmetic of the page's scroll bar, apart from any widget: where the thumb stands for a top
// line and which top line a dragged thumb asks for, the page step of a press on the track, and the
// colours of the track's shading. Positions are in twips.
#include "platform/shade.h"

#include <optional>
#include <vector>

namespace scrollmath {

// The figures that tie the thumb to the top line.
struct Track {
    double trackTop = 0; // the thumb's top-most position
    int trackLength = 0; // how far the thumb can travel below it
    int pageCount = 0;   // display-line count / lines per page
    int linesPerPage = 0;
};

// The thumb's Top for a top line: one page of text is trackLength / pageCount twips of travel.
// Nothing when page count or lines per page is 0: the thumb then stays where it is.
std::optional<double> thumbTopFor(int topLine, const Track& track);

// The top line a thumb at thumbTop stands for, rounded halves to even (the inverse of thumbTopFor).
// Nothing when track length, page count or lines per page is 0 or below: the top line stays as it is.
// Far-off positions are held within the range of a top line; the page clamps them further.
std::optional<int> topLineForThumb(double thumbTop, const Track& track);

// A press on the track pages down when it lies below the thumb's top edge; a press level with that
// edge pages up. pressY is in the track's own coordinates, thumbTop in the container's.
bool pressPagesDown(double pressY, double thumbTop);

// The top line after a page step. Down: nothing when the end of the text is already on the page,
// otherwise one page further, so that the last line of this page heads the next. Up: one page back,
// but not above line 1.
std::optional<int> pageStep(int topLine, int linesPerPage, bool down, bool endShown);

using Rgb = design::Rgb;

// The shading of a track `width` twips wide, one vertical line a twip: element k is the colour of
// the column at x = width - k, from the right edge leftwards to x = 0. The level rises towards the
// middle and falls again (never below 100); a level c gives RGB(0.75 c, 0.75 c, c), halves to even,
// each component at most 255: bluish grey at the edges, white in the middle.
std::vector<Rgb> trackShading(double width);

} // namespace scrollmath
