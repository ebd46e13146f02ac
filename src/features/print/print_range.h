#pragma once
// What can be printed, found in the paragraphs: the selection, the message that holds a line, a year,
// the messages of the last search, or the whole collection. A range is kept as stretches of paragraphs
// (a paragraph's number and characters), never as display lines, which follow the page's width.
#include "features/search/search_page.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace print {

// The paragraphs as the store files them: entry i of the table holds a whole paragraph at the number
// of its first display line and is empty elsewhere; display lines 1 to count.
struct ParagraphTable {
    QStringList displayLines;
    QStringList paragraphs;
    int count = 0;
};

// The selection as the page shows it: whole display lines first to last, or, on one line, the stretch
// of characters Copy takes (its text).
struct PageSelection {
    bool shown = false;
    int startLine = 0;
    int endLine = 0;
    std::optional<QString> partialText;
};

// One printed stretch of a paragraph.
struct Piece {
    int paragraph = 0;   // 1 for the table's first paragraph, and so on
    QString text;        // the whole paragraph (trimmed, as the table holds it)
    qsizetype start = 0; // the printed characters of it
    qsizetype length = 0;
    bool year = false;       // a year line: printed bold
    qsizetype hitStart = -1; // a search hit inside the printed characters, marked; -1 for none
    qsizetype hitLength = 0;
};

enum class RangeKind { Selection, Message, Year, SearchHits, Whole };

struct Range {
    RangeKind kind = RangeKind::Whole;
    std::vector<Piece> pieces;
};

// The paragraph that holds display line `line` (walking back to its first line); 0 when none does.
int entryHolding(const ParagraphTable& table, int line);

Range wholeText(const ParagraphTable& table);
// The year line `year` ("2003") and every paragraph up to the next year line; empty when no such year.
Range yearOf(const ParagraphTable& table, const QString& year);
// The paragraph that holds display line `line`; empty when none does.
Range messageAt(const ParagraphTable& table, int line);
// The paragraphs of the hits, each with its hit marked, in the order of the text.
Range searchHits(const ParagraphTable& table, const std::vector<search::ParagraphHit>& hits);
// The selection: the stretch of each paragraph its lines cover, or the partial stretch of one line.
// Empty when nothing is selected or the lines hold no text.
Range selection(const ParagraphTable& table, const PageSelection& selected);

// The years of the table, in order.
QStringList years(const ParagraphTable& table);

// The date a paragraph begins with: a year line's year, or a message's text before its first double
// quote (without the spaces and a final period or comma around it) when that holds a digit and is
// short; empty otherwise (an introductory note).
QString dateOf(const QString& paragraph);
// The dates of the first and of the last message of the range that have one (a year line's year only
// when no message has one); empty when nothing has one.
QString firstDate(const Range& range);
QString lastDate(const Range& range);

// What a piece prints: its characters, a TAB or a line feed as a space and without any other control
// character (the NUL that ends the text), which has no glyph; the hit moves with the characters.
struct PrintedText {
    QString text;
    qsizetype hitStart = -1;
    qsizetype hitLength = 0;
};
PrintedText printedText(const Piece& piece);

} // namespace print
