#pragma once
// Texts as screen readers read them: the pieces around an offset answered by our own bounded walk
// (text_segments.h) rather than by the toolkit's default, which can spin for ever at the end of a text;
// and the program's line boxes (the search box, the rename box, the input boxes) given a view of that
// kind, whose one run of attributes covers the whole text.
#include <QAccessible>
#include <QString>

namespace accessibletext {

// The piece of `text` at, before or after `offset` (-1 stands for the end), with its bounds in *start
// and *end (-1 both when there is none).
QString pieceAt(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start, int* end);
QString pieceBefore(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start,
                    int* end);
QString pieceAfter(const QString& text, int offset, QAccessible::TextBoundaryType kind, int* start, int* end);

// The characters of `text` from start to end, as an accessible text gives them: both kept inside the text,
// an end of -1 standing for the text's end.
QString slice(const QString& text, int start, int end);

// Installs the line boxes' view (and the windows', window_access.h) once; later calls do nothing. Done
// before the first box is made: the toolkit keeps the view it made first for each control.
void install();

} // namespace accessibletext
