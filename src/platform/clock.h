#pragma once
// The seconds-since-midnight clock, replaceable so that waits can be tested.
#include <functional>

namespace vbclock {

double secondsSinceMidnight();

// Replaces the clock; an empty function restores the real one.
void setSource(std::function<double()> source);

// Seconds from start to now on a clock that wraps at midnight; never negative.
double elapsedSince(double start, double now);

} // namespace vbclock
