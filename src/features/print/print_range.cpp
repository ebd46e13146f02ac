/*
 * Builds print ranges from a table whose entries 1 to count hold a paragraph at its first display
 * line and are empty on its other lines. A paragraph's number counts only non-empty entries, so
 * every builder counts them as it walks. Each range is a list of Pieces that keep the whole
 * paragraph text plus the start and length to print. firstDate and lastDate read dates from those
 * texts. printedText turns a piece into the characters drawn, moving any hit mark along with them.
 */
#include "features/print/print_range.h"

#include "platform/vb_math.h"

#include <algorithm>

namespace print {

namespace {

// Entry 0 is never in the table. Checking paragraphs.size() as well keeps `at` in bounds when
// count claims more entries than the list has.
bool inTable(const ParagraphTable& table, int entry) {
    return entry >= 1 && entry <= table.count && entry < table.paragraphs.size();
}

const QString& paragraphAt(const ParagraphTable& table, int entry) {
    return table.paragraphs.at(entry);
}

bool holdsParagraph(const ParagraphTable& table, int entry) {
    return inTable(table, entry) && !paragraphAt(table, entry).isEmpty();
}

// 1 for the first paragraph of the table, and so on.
int paragraphNumber(const ParagraphTable& table, int entry) {
    // Counts non-empty entries up to and including `entry`. With paragraphs at entries 1, 4 and 7,
    // entry 7 gives 3.
    int number = 0;
    for (int i = 1; i <= entry && inTable(table, i); ++i)
        if (!paragraphAt(table, i).isEmpty()) ++number;
    return number;
}

Piece wholePiece(const ParagraphTable& table, int entry, int number) {
    Piece piece;
    piece.paragraph = number;
    piece.text = paragraphAt(table, entry);
    piece.length = piece.text.size();
    piece.year = vbmath::isYearLine(piece.text);
    return piece;
}

struct Stretch {
    qsizetype start = 0;
    qsizetype length = 0;
};

// Where each display line of the paragraph at `entry` lies in it: its pieces in order, each without the
// spaces around it (and without the blanks a bookmark pads its line with).
std::vector<Stretch> lineStretches(const ParagraphTable& table, int entry) {
    std::vector<Stretch> stretches;
    const QString& text = paragraphAt(table, entry);
    qsizetype from = 0;
    // Walks the paragraph's display lines. It stops at the next paragraph's entry or at the first
    // line that is blank once trimmed.
    for (int j = entry; j <= table.count && j < table.displayLines.size(); ++j) {
        if (j > entry && !paragraphAt(table, j).isEmpty()) break;
        const QString piece = vbmath::trimSpaces(table.displayLines.at(j));
        if (piece.isEmpty()) break; // the blank line after the paragraph
        // Searching from the end of the previous stretch maps repeated words to the right line.
        // For "ab cd" with lines "ab" and "cd", the first stretch is {0,2} and the second is found
        // at 3. A line that is not found is placed at `from`, clamped to the text.
        qsizetype at = text.indexOf(piece, from);
        if (at < 0) at = std::min(from, text.size());
        // Clamped so that no stretch ever runs past the end of the text.
        const qsizetype length = std::min(piece.size(), text.size() - at);
        stretches.push_back({at, length});
        from = at + length;
    }
    return stretches;
}

} // namespace

int entryHolding(const ParagraphTable& table, int line) {
    // A line outside the table gives 0. Otherwise the walk back stops at the nearest non-empty
    // entry at or before the line.
    if (!inTable(table, line)) return 0;
    for (int i = line; i >= 1; --i)
        if (!paragraphAt(table, i).isEmpty()) return i;
    return 0;
}

Range wholeText(const ParagraphTable& table) {
    Range range{RangeKind::Whole, {}};
    int number = 0;
    for (int i = 1; inTable(table, i); ++i)
        if (!paragraphAt(table, i).isEmpty()) range.pieces.push_back(wholePiece(table, i, ++number));
    return range;
}

Range yearOf(const ParagraphTable& table, const QString& year) {
    Range range{RangeKind::Year, {}};
    int number = 0;
    bool inside = false;
    // `number` counts every paragraph before the year as well, so the pieces keep their numbers in
    // the whole text.
    for (int i = 1; inTable(table, i); ++i) {
        const QString& text = paragraphAt(table, i);
        if (text.isEmpty()) continue;
        ++number;
        const bool yearLine = vbmath::isYearLine(text);
        // A second year line ends the range. A year that is never matched leaves the range empty.
        if (yearLine && inside) break;
        // Compared after trimming spaces, so padded year lines still match `year`.
        if (yearLine && vbmath::trimSpaces(text) == year) inside = true;
        if (inside) range.pieces.push_back(wholePiece(table, i, number));
    }
    return range;
}

Range messageAt(const ParagraphTable& table, int line) {
    Range range{RangeKind::Message, {}};
    const int entry = entryHolding(table, line);
    if (entry > 0) range.pieces.push_back(wholePiece(table, entry, paragraphNumber(table, entry)));
    return range;
}

Range searchHits(const ParagraphTable& table, const std::vector<search::ParagraphHit>& hits) {
    Range range{RangeKind::SearchHits, {}};
    // The stable sort keeps the first-given hit first among hits on the same entry. The `counted`
    // check below then keeps only that one.
    std::vector<search::ParagraphHit> ordered = hits;
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const search::ParagraphHit& a, const search::ParagraphHit& b) { return a.entry < b.entry; });
    int number = 0;
    int counted = 0; // entries counted so far
    for (const search::ParagraphHit& hit : ordered) {
        if (!holdsParagraph(table, hit.entry)) continue;
        if (hit.entry == counted) continue; // one paragraph, one hit
        // The count resumes after the last counted entry, so across all hits each entry is scanned
        // at most once.
        for (int i = counted + 1; i <= hit.entry; ++i)
            if (!paragraphAt(table, i).isEmpty()) ++number;
        counted = hit.entry;
        Piece piece = wholePiece(table, hit.entry, number);
        // A hit that does not lie inside the paragraph's text still prints the paragraph, just
        // without a mark.
        if (hit.start >= 0 && hit.length > 0 && hit.start + hit.length <= piece.text.size()) {
            piece.hitStart = hit.start;
            piece.hitLength = hit.length;
        }
        range.pieces.push_back(std::move(piece));
    }
    return range;
}

Range selection(const ParagraphTable& table, const PageSelection& selected) {
    Range range{RangeKind::Selection, {}};
    if (!selected.shown) return range;
    const int first = selected.startLine;
    // `last` is never before `first` and never past count.
    const int last = std::min(std::max(selected.endLine, first), table.count);
    int entry = 0;
    std::vector<Stretch> stretches;
    for (int line = first; line <= last; ++line) {
        const int holder = entryHolding(table, line);
        // Skips lines that belong to no paragraph and lines that are blank once trimmed.
        if (holder == 0 || vbmath::trimSpaces(table.displayLines.value(line)).isEmpty()) continue;
        const bool newParagraph = holder != entry;
        if (newParagraph) {
            entry = holder;
            stretches = lineStretches(table, entry);
        }
        // The line's offset from the paragraph's first display line indexes its stretch. Lines
        // with no stretch are skipped.
        const size_t k = static_cast<size_t>(line - entry);
        if (k >= stretches.size()) continue;
        Stretch covered = stretches[k];
        if (selected.partialText) {
            // The characters Copy took from this line, found where the line lies in its paragraph.
            const QString& text = paragraphAt(table, entry);
            const QString& partial = *selected.partialText;
            if (partial.isEmpty()) return range;
            qsizetype at = text.indexOf(partial, covered.start);
            // A match that starts beyond this line's stretch falls back to the first occurrence
            // anywhere in the paragraph. No match at all returns the range with no pieces.
            if (at < 0 || at > covered.start + covered.length) at = text.indexOf(partial);
            if (at < 0) return range;
            covered = {at, partial.size()};
        }
        if (newParagraph) {
            range.pieces.push_back(wholePiece(table, entry, paragraphNumber(table, entry)));
            range.pieces.back().start = covered.start;
            range.pieces.back().length = covered.length;
        } else {
            Piece& piece = range.pieces.back();
            // Extends the current piece to the end of this line's stretch, covering any gap
            // between lines.
            piece.length = covered.start + covered.length - piece.start;
        }
        // A partial selection covers one line only, so the first line it is found on ends the
        // range.
        if (selected.partialText) break;
    }
    return range;
}

QStringList years(const ParagraphTable& table) {
    QStringList found;
    for (int i = 1; inTable(table, i); ++i)
        if (vbmath::isYearLine(paragraphAt(table, i)))
            found.append(vbmath::trimSpaces(paragraphAt(table, i)));
    return found;
}

QString dateOf(const QString& paragraph) {
    constexpr qsizetype kLongestDate = 40;
    const QString text = vbmath::trimSpaces(paragraph);
    if (vbmath::isYearLine(text)) return text;
    const qsizetype quote = text.indexOf(u'"');
    // Empty when there is no quote or the text begins with one. For `March 3, 2003. "Dear…`, the
    // text before the quote is "March 3, 2003." and the loop below chops the period.
    if (quote <= 0) return {};
    QString date = vbmath::trimSpaces(text.left(quote));
    while (date.endsWith(u'.') || date.endsWith(u',')) {
        date.chop(1);
        date = vbmath::trimSpaces(date);
    }
    const bool hasDigit = std::any_of(date.begin(), date.end(), [](QChar c) { return c.isDigit(); });
    if (!hasDigit || date.size() > kLongestDate) return {};
    return date;
}

namespace {

// The date of the first piece (from the front or from the back) that has one, a message's before a year
// line's: a year line is dated only by its year.
template <typename It> QString dateFrom(It begin, It end) {
    // The first year line's date is kept only as a fallback, returned when no non-year piece has a
    // date.
    QString year;
    for (It it = begin; it != end; ++it) {
        const QString date = dateOf(it->text);
        if (date.isEmpty()) continue;
        if (!it->year) return date;
        if (year.isEmpty()) year = date;
    }
    return year;
}

} // namespace

QString firstDate(const Range& range) {
    return dateFrom(range.pieces.begin(), range.pieces.end());
}

QString lastDate(const Range& range) {
    // Reverse iterators make the same search find the date of the last dated piece.
    return dateFrom(range.pieces.rbegin(), range.pieces.rend());
}

PrintedText printedText(const Piece& piece) {
    PrintedText out;
    // Clamped so a start or length outside the text prints only what exists, and end is never
    // before start.
    const qsizetype start = std::clamp<qsizetype>(piece.start, 0, piece.text.size());
    const qsizetype end = std::clamp<qsizetype>(piece.start + piece.length, start, piece.text.size());
    out.text.reserve(end - start);
    // Where each character of the stretch, and its end, lands in the printed text.
    std::vector<qsizetype> landsAt;
    landsAt.reserve(static_cast<size_t>(end - start + 1));
    // `landsAt` gets one position per source character plus one for the end. A dropped control
    // character shares the position of the character after it. For "a", NUL, "b" the positions are
    // [0,1,1,2] and the text printed is "ab".
    for (qsizetype k = start; k < end; ++k) {
        landsAt.push_back(out.text.size());
        const QChar c = piece.text.at(k);
        if (c == u'\t' || c == u'\n')
            out.text += u' ';
        else if (c.category() != QChar::Other_Control)
            out.text += c;
    }
    landsAt.push_back(out.text.size());
    if (piece.hitStart >= 0 && piece.hitLength > 0) {
        // The hit is clipped to the printed stretch before being mapped. In the example above, a
        // hit on "b" (start 2, length 1) maps to start 1, length 1.
        const qsizetype from = std::max(piece.hitStart, start);
        const qsizetype to = std::min(piece.hitStart + piece.hitLength, end);
        if (from < to) {
            out.hitStart = landsAt[static_cast<size_t>(from - start)];
            out.hitLength = landsAt[static_cast<size_t>(to - start)] - out.hitStart;
        }
        // A hit made only of dropped characters maps to zero length and is left unmarked.
        if (out.hitLength <= 0) out.hitStart = -1;
    }
    return out;
}

} // namespace print
