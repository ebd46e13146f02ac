#pragma once
// The pieces of a text that a screen reader asks for around an offset: a character, a word, a sentence, a
// line or a paragraph. Every answer is found by one bounded walk over the text, so that no offset (at the
// start, inside, at the end or past it) can keep the program busy.
#include <QString>

namespace textsegments {

enum class Kind { Character, Word, Sentence, Line, Paragraph, Whole };

// A piece of the text: [start, end). start == end == -1 when there is no such piece.
struct Segment {
    int start = -1;
    int end = -1;
    bool operator==(const Segment&) const = default;
};

// The piece that holds `offset`. At the end of the text (offset == its length) a character is the empty
// piece there; the other kinds give the last piece, or the empty line after a final line break. An
// offset below 0 or past the end has no piece.
Segment at(const QString& text, int offset, Kind kind);
// The piece just before the one that holds `offset`, and the one just after it.
Segment before(const QString& text, int offset, Kind kind);
Segment after(const QString& text, int offset, Kind kind);

} // namespace textsegments
