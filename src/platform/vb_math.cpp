/*
 * Text and number helpers: trimSpaces cuts only space characters from both ends, leadingNumber
 * reads the signed decimal a text starts with, and isYearLine joins the two to test a trimmed
 * four-character line.
 */
#include "platform/vb_math.h"

namespace vbmath {

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    // When nothing was cut, the same string is returned as it came.
    return (first == 0 && last == text.size()) ? text : text.mid(first, last - first);
}

double leadingNumber(const QString& text) {
    // Spaces may also stand between the digits ("1 984" reads 1984), as the old number reader allowed.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipSpaces = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
    };
    skipSpaces();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
        skipSpaces();
    }
    double value = 0;
    bool seenPoint = false;
    double scale = 1;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t') continue;
        // Only the first point counts: a second one is not a digit and stops the number, so
        // "1.2.3" reads 1.2.
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9') break;
        if (seenPoint) {
            scale /= 10;
            value += (c.unicode() - u'0') * scale;
        } else {
            value = value * 10 + (c.unicode() - u'0');
        }
    }
    // Example: " -1 2.5x" skips the space, takes the sign, reads 1 and 2 across the gap, then .5,
    // and stops at x, giving -12.5.
    return negative ? -value : value;
}

bool isYearLine(const QString& line) {
    const QString t = trimSpaces(line);
    return t.size() == 4 && leadingNumber(t) > 0;
}

} // namespace vbmath
