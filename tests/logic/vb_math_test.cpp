/*
 * Checks the vbmath number and text helpers against fixed tables of inputs and expected results.
 * Then checks that vbclock measures elapsed time across midnight and can read from a replaceable
 * time source.
 */
#include "platform/vb_math.h"

#include <gtest/gtest.h>

TEST(VbMath, RoundsHalvesToEven) {
    // Exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4, -1.5 gives -2). Values just
    // off a half round to the nearer whole number, so 2.5001 gives 3.
    const std::pair<double, long long> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},  {-0.5, 0},
                                                  {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto [v, want] : cases)
        EXPECT_EQ(vbmath::roundHalfEven(v), want) << v;
}

TEST(VbMath, WholePartGoesDown) {
    EXPECT_EQ(vbmath::wholePart(2.5), 2);
    // Rounds toward negative infinity rather than toward zero, so -2.5 gives -3 where truncation
    // would give -2.
    EXPECT_EQ(vbmath::wholePart(-2.5), -3);
    EXPECT_EQ(vbmath::wholePart(-3.0), -3);
}

TEST(VbMath, YearTestReadsTheNumberTheLineBeginsWith) {
    const std::pair<const char*, bool> cases[] = {
        {"1984", true}, {"  2022 ", true}, {"12ab", true}, {"0000", false}, {"ab12", false},
        {"198", false}, {"19845", false},  {"", false},    {"0001", true},  {"-123", false},
    };
    for (auto [text, want] : cases)
        EXPECT_EQ(vbmath::isYearLine(QString::fromLatin1(text)), want) << text;
    EXPECT_EQ(vbmath::leadingNumber(QStringLiteral("  12ab")), 12);
    EXPECT_EQ(vbmath::leadingNumber(QStringLiteral("ab12")), 0);
}

TEST(VbMath, TrimRemovesSpacesOnly) {
    EXPECT_EQ(vbmath::trimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(vbmath::trimSpaces(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    // The explicit lengths 3 and 2 keep the NUL in the strings, which shows that only the space
    // after it is trimmed.
    EXPECT_EQ(vbmath::trimSpaces(QString::fromLatin1("x\0 ", 3)), QString::fromLatin1("x\0", 2));
    EXPECT_EQ(vbmath::trimSpaces(QStringLiteral("   ")), QString());
}

#include "platform/clock.h"

TEST(Clock, ElapsedTimeWrapsAtMidnight) {
    EXPECT_DOUBLE_EQ(vbclock::elapsedSince(10.0, 12.5), 2.5);
    // The span crosses midnight: 0.5 seconds are left in a day of 86400 seconds, plus 1.5 seconds
    // after it, which gives 2.0.
    EXPECT_DOUBLE_EQ(vbclock::elapsedSince(86399.5, 1.5), 2.0);
    double now = 86399.0;
    vbclock::setSource([&now] { return now; });
    EXPECT_DOUBLE_EQ(vbclock::secondsSinceMidnight(), 86399.0);
    // An empty source puts back the default clock, whose reading must stay below one day's
    // seconds.
    vbclock::setSource({});
    EXPECT_LT(vbclock::secondsSinceMidnight(), 86400.0);
}
