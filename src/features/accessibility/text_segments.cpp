#include "features/accessibility/text_segments.h"

namespace textsegments {
namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// A word's letters may hold an apostrophe between them ("aujourd'hui", "l’amour").
bool joinsWord(const QString& text, int i) {
    const QChar c = text.at(i);
    return (c == u'\'' || c == QChar(0x2019)) && i > 0 && i + 1 < text.size() && isWordChar(text.at(i - 1)) &&
           isWordChar(text.at(i + 1));
}

bool inWord(const QString& text, int i) {
    return isWordChar(text.at(i)) || joinsWord(text, i);
}

bool isBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x2028);
}

bool endsSentence(QChar c) {
    return c == u'.' || c == u'!' || c == u'?' || c == QChar(0x2026);
}

// Whether a piece of this kind starts at i (0 < i < size).
bool startsAt(const QString& text, int i, Kind kind) {
    const QChar prev = text.at(i - 1);
    switch (kind) {
    case Kind::Character:
        // The two halves of a character outside the basic plane stay together.
        return !(prev.isHighSurrogate() && text.at(i).isLowSurrogate());
    case Kind::Word:
        // A word runs from its first letter to the next word's first letter (its spaces and marks with
        // it); a line break ends it.
        return (inWord(text, i) && !inWord(text, i - 1)) || isBreak(prev);
    case Kind::Sentence: {
        if (isBreak(prev)) return true;
        if (text.at(i).isSpace()) return false;
        // After a full stop and the spaces that follow it.
        int j = i - 1;
        while (j >= 0 && text.at(j).isSpace() && !isBreak(text.at(j)))
            --j;
        return j < i - 1 && j >= 0 && endsSentence(text.at(j));
    }
    case Kind::Line:
    case Kind::Paragraph:
        return isBreak(prev) && !(prev == u'\r' && text.at(i) == u'\n');
    case Kind::Whole:
        return false;
    }
    return false;
}

} // namespace

Segment at(const QString& text, int offset, Kind kind) {
    const int size = static_cast<int>(text.size());
    if (offset < 0 || offset > size) return {};
    if (kind == Kind::Whole) return {0, size};
    if (offset == size) {
        if (kind == Kind::Character || size == 0) return {size, size};
        // The empty line after a final break; otherwise the last piece.
        if ((kind == Kind::Line || kind == Kind::Paragraph) && isBreak(text.at(size - 1)))
            return {size, size};
        offset = size - 1;
    }
    int start = offset;
    while (start > 0 && !startsAt(text, start, kind))
        --start;
    int end = offset + 1;
    while (end < size && !startsAt(text, end, kind))
        ++end;
    return {start, end};
}

Segment before(const QString& text, int offset, Kind kind) {
    const Segment here = at(text, offset, kind);
    if (here.start <= 0) return {};
    return at(text, here.start - 1, kind);
}

Segment after(const QString& text, int offset, Kind kind) {
    const Segment here = at(text, offset, kind);
    if (here.start < 0 || here.end >= static_cast<int>(text.size())) return {};
    return at(text, here.end, kind);
}

} // namespace textsegments
