#pragma once
// Number rules the program follows everywhere: rounding halves to even, the whole part going down,
// and reading the number a text begins with.
#include <QString>
#include <cfenv>
#include <cmath>

namespace vbmath {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
inline long long roundHalfEven(double v) {
    return static_cast<long long>(std::nearbyint(v));
}

// The whole part, going down for negative numbers (-2.5 -> -3).
inline long long wholePart(double v) {
    return static_cast<long long>(std::floor(v));
}

// The number a text begins with, skipping spaces; 0 when it begins with no number ("12ab" -> 12).
double leadingNumber(const QString& text);

// A line of a year: exactly four characters and the number it begins with is greater than 0.
// Leading and trailing spaces are removed first.
bool isYearLine(const QString& line);

// Removes leading and trailing space characters only (TAB, NUL and LF stay).
QString trimSpaces(const QString& text);

} // namespace vbmath
