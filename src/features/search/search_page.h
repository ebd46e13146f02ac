#pragma once
// The search over all messages and the page it writes: every paragraph that holds the search text
// (letter case ignored), its first occurrence in red bold, and the number of such paragraphs at the end.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace search {

// The first hit in one paragraph: its entry in the paragraph table and its place in the paragraph.
struct ParagraphHit {
    int entry = 0;
    qsizetype start = 0;
    qsizetype length = 0;
};

struct SearchPage {
    QByteArray bytes;               // the whole page: Windows-1252, CR LF after every line
    int matches = 0;                // paragraphs that hold the text
    std::vector<ParagraphHit> hits; // one for each of those paragraphs, in the order of the text
};

// Where the text first occurs in the paragraph, both lower-cased for the comparison (0-based), or -1.
// An empty paragraph holds nothing.
qsizetype FindIgnoringCase(const QString& paragraph, const QString& text);

// The page for a search of `text` over entries 1 to `count` of the paragraph table (entry 0 and the
// entries after `count` are not read). The paragraph pieces and the text are escaped for HTML (&, <, >)
// so that what was found shows as it stands; a character outside Windows-1252 is written as a numeric
// character reference.
SearchPage BuildSearchPage(const QString& text, const QStringList& paragraphs, int count);

// The same page for the paragraphs that hold the text when accents, ligatures and letter case are
// ignored (see search_fold.h); each marks its first hit in the paragraph's own letters.
SearchPage BuildFoldedSearchPage(const QString& text, const QStringList& paragraphs, int count);

// The entry of the paragraph table (1 to `count`) whose paragraph a search page shows as `shown`, or 0.
// A page shows a paragraph with its runs of white space (spaces, TABs, line feeds) as one space and
// without leading or trailing spaces, and without its control characters (the NUL that ends the text),
// so both are compared in that form. The first such entry wins.
int FindShownParagraph(const QString& shown, const QStringList& paragraphs, int count);

} // namespace search
