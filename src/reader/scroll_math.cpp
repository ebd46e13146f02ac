/*
 * Maps the page's top line to the scroll thumb's position and back, using the same Track figures
 * in both directions, so the two functions invert each other. The track-press helpers and the
 * shading need no state.
 */
#include "reader/scroll_math.h"

#include "platform/vb_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scrollmath {

std::optional<double> thumbTopFor(int topLine, const Track& track) {
    if (track.pageCount == 0 || track.linesPerPage == 0) return std::nullopt;
    return track.trackTop + (static_cast<double>(track.trackLength) / track.pageCount) *
                                (static_cast<double>(topLine) / track.linesPerPage);
}

std::optional<int> topLineForThumb(double thumbTop, const Track& track) {
    if (track.trackLength <= 0 || track.pageCount <= 0 || track.linesPerPage <= 0) return std::nullopt;
    const double perPage = static_cast<double>(track.trackLength) / track.pageCount;
    const double line = ((thumbTop - track.trackTop) / perPage) * track.linesPerPage;
    if (!std::isfinite(line)) return std::nullopt;
    // Clamping before the cast keeps the double-to-int conversion defined.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(vbmath::roundHalfEven(std::clamp(line, lowest, highest)));
}

bool pressPagesDown(double pressY, double thumbTop) {
    return pressY > thumbTop;
}

std::optional<int> pageStep(int topLine, int linesPerPage, bool down, bool endShown) {
    if (down) {
        if (endShown) return std::nullopt;
        return topLine + linesPerPage;
    }
    return std::max(1, topLine - linesPerPage);
}

std::vector<Rgb> trackShading(double width) {
    std::vector<Rgb> columns;
    if (!(width > 0)) return columns;
    const double step = 400 / width;
    double c = 150;
    for (double x = width; x >= 0; x -= 1) {
        // Example: width 200 gives step 2; the level climbs from 150 to 352 over the 101
        // right-hand columns, then falls to 152.
        c = x >= width / 2 ? c + step : c - step;
        if (c < 100) c = 100;
        columns.push_back(design::shadeRgb(c));
    }
    return columns;
}

} // namespace scrollmath
