#pragma once
// The text the Copy command puts on the clipboard: whole display lines joined back into running text,
// or the characters under a one-row highlight found by measuring the line's text.
#include <QString>
#include <QStringList>
#include <functional>

// Width in twips of a caption in the page's font, as the ruler label measures it.
using CopyRuler = std::function<double(const QString&)>;

// The selection as Copy reads it, once, when the command starts.
struct CopySelection {
    int startLine = 0; // pPic4LineNoStartSelect
    int endLine = 0;   // pPic4LineNoEndSelect
    double highlightLeft = 0;
    double highlightWidth = 0;
    double highlightHeight = 0;
};

// Display lines first to last joined back together: an empty line (and every line past the end of the
// table, which counts as empty) becomes CR LF CR LF, any other line is followed by one space. Numbers
// below 1 add nothing. The result is not trimmed; CopyResult trims it.
QString LineCopyText(const QStringList& displayLines, int first, int last);

// The characters of one line under a highlight that begins highlightLeft twips from the line's start
// and is highlightWidth twips wide, a cut inside a word widened by one character on each side. Empty
// when the highlight begins right of the line's end; the rest of the line when it reaches beyond it.
// Not trimmed; CopyResult trims it.
QString PartialCopyText(const QString& line, double highlightLeft, double highlightWidth,
                        const CopyRuler& ruler);

// A highlight one row high and narrower than the text is a stretch of one line; anything else stands
// for whole lines.
bool IsPartialSelection(double highlightHeight, double highlightWidth, double lineHeight, double rightLimit);

// The clipboard text for a selection: the partial or the line copy, with leading and trailing spaces
// removed (line breaks and other white space stay).
QString CopyResult(const QStringList& displayLines, const CopySelection& selection, double lineHeight,
                   double rightLimit, const CopyRuler& ruler);
