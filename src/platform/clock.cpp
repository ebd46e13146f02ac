/*
 * Reports seconds since midnight from the function given to setSource when one is set, else from
 * the current time.
 */
#include "platform/clock.h"

#include <QTime>

namespace {
std::function<double()> g_source;
}

namespace vbclock {

double secondsSinceMidnight() {
    if (g_source) return g_source();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void setSource(std::function<double()> source) {
    g_source = std::move(source);
}

double elapsedSince(double start, double now) {
    constexpr double day = 86400.0;
    // Crossing midnight adds a day: start 86390 and now 10 give 20.
    return now >= start ? now - start : now + day - start;
}

} // namespace vbclock
