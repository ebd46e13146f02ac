#include "reader/scroll_math.h"

#include <gtest/gtest.h>

#include <climits>

using scrollmath::Rgb;
using scrollmath::Track;

namespace {
// The design's scroll bar: thumb at 280, 4000 twips of travel, 100 pages of 30 lines.
const Track kDesign{280, 4000, 100, 30};
} // namespace

TEST(ScrollMath, ThumbTopFollowsTheTopLine) {
    struct Case {
        int topLine;
        Track track;
        std::optional<double> want;
    };
    const Case cases[] = {
        {1, kDesign, 280 + 40.0 / 30},
        {31, kDesign, 280 + 40.0 * 31 / 30},
        {3000, kDesign, 280 + 4000.0},
        {0, kDesign, 280.0},
        {-30, kDesign, 240.0},        // no clamping here: the page clamps the top line first
        {5, {280, -10, 2, 5}, 275.0}, // a negative track length is not an error
        {5, {280, 4000, 0, 30}, std::nullopt},
        {5, {280, 4000, 100, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = scrollmath::thumbTopFor(c.topLine, c.track);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.topLine;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.want) << c.topLine;
        }
    }
}

TEST(ScrollMath, TopLineFromThumbRoundsHalvesToEven) {
    // 10 twips of travel a page of one line: the top line is the travel / 10.
    const Track oneLinePages{280, 100, 10, 1};
    const std::pair<double, int> cases[] = {
        {280 + 25, 2},   {280 + 35, 4}, {280 + 15, 2},  {280 + 24.9, 2},
        {280 + 25.1, 3}, {280 - 5, 0},  {280 - 15, -2},
    };
    for (auto [thumbTop, want] : cases)
        EXPECT_EQ(scrollmath::topLineForThumb(thumbTop, oneLinePages), want) << thumbTop;
}

TEST(ScrollMath, TopLineFromThumbIsTheInverseOfThumbTop) {
    for (int line : {1, 2, 29, 30, 31, 1234, 2999, 3000}) {
        const double top = *scrollmath::thumbTopFor(line, kDesign);
        EXPECT_EQ(scrollmath::topLineForThumb(top, kDesign), line);
    }
}

TEST(ScrollMath, TopLineFromThumbLeavesTheLineAloneWithoutTravelOrPages) {
    const Track cases[] = {
        {280, 0, 100, 30},   {280, -1, 100, 30},  {280, 4000, 0, 30},
        {280, 4000, -3, 30}, {280, 4000, 100, 0}, {280, 4000, 100, -1},
    };
    for (const Track& t : cases)
        EXPECT_FALSE(scrollmath::topLineForThumb(600, t).has_value())
            << t.trackLength << " " << t.pageCount << " " << t.linesPerPage;
}

TEST(ScrollMath, TopLineFromAFarOffThumbStaysAWholeNumber) {
    const Track tiny{280, 1, 1000000, 1000};
    EXPECT_EQ(scrollmath::topLineForThumb(1e9, tiny), INT_MAX);
    EXPECT_EQ(scrollmath::topLineForThumb(-1e9, tiny), INT_MIN);
}

TEST(ScrollMath, PressBelowTheThumbsTopEdgePagesDown) {
    EXPECT_TRUE(scrollmath::pressPagesDown(300.5, 300));
    EXPECT_FALSE(scrollmath::pressPagesDown(300, 300));
    EXPECT_FALSE(scrollmath::pressPagesDown(299, 300));
}

TEST(ScrollMath, PageStep) {
    struct Case {
        int topLine, linesPerPage;
        bool down, endShown;
        std::optional<int> want;
    };
    const Case cases[] = {
        {1, 10, true, false, 11}, // the last line of a page heads the next
        {500, 10, true, true, std::nullopt},
        {21, 10, false, false, 11},
        {11, 10, false, false, 1},
        {5, 10, false, false, 1}, // up from near the top stops at line 1
        {5, 10, false, true, 1},  // the end on the page does not stop a page up
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrollmath::pageStep(c.topLine, c.linesPerPage, c.down, c.endShown), c.want)
            << c.topLine << (c.down ? " down" : " up");
}

TEST(ScrollMath, TrackShadingRisesToWhiteInTheMiddleAndFallsAgain) {
    // The design's track: the arrow's 192 twips plus 50.
    const std::vector<Rgb> columns = scrollmath::trackShading(242);
    ASSERT_EQ(columns.size(), 243u);
    // Both edges are bluish grey, the middle white.
    EXPECT_EQ(columns.front(), (Rgb{114, 114, 152}));
    EXPECT_EQ(columns.back(), (Rgb{114, 114, 152}));
    EXPECT_EQ(columns[121], (Rgb{255, 255, 255}));
    // The level climbs steadily to the middle column (x = 121) and falls after it.
    for (size_t k = 1; k < columns.size(); ++k) {
        if (k <= 121) {
            EXPECT_GE(columns[k].blue, columns[k - 1].blue) << k;
        } else {
            EXPECT_LE(columns[k].blue, columns[k - 1].blue) << k;
        }
        EXPECT_EQ(columns[k].red, columns[k].green);
    }
    EXPECT_EQ(columns[10], (Rgb{126, 126, 168})); // level 150 + 11 × 400 / 242
    EXPECT_TRUE(scrollmath::trackShading(0).empty());
}
