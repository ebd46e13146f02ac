#pragma once
// The search as the user sees it: the search page written to the app folder, then the answer: a message
// when nothing was found, otherwise the offer to save the page as a search log and the viewer on the page.
// The reader window's search button runs WriteSearchPage, records the text in its history, then runs
// PresentSearchPage.
#include <QString>
#include <QStringList>

namespace search {

struct SearchRun {
    bool written = false; // the search page holds this search
    int matches = 0;
};

// Writes the search page for `text` over entries 1 to `count` of the paragraph table. A page that cannot
// be written is reported (the file and the reason) and `written` stays false: nothing may then show the
// page of an earlier search.
SearchRun WriteSearchPage(const QString& text, const QStringList& paragraphs, int count);

// "No Match Found for your Search" when nothing was found. Otherwise the question whether to save the
// page; on Yes the name (the search text proposed), checked and used with ".html" appended, the page
// copied into the search log folder, replacing a log of that name; a name that cannot be used is
// explained and asked again. Then the viewer shows the saved copy, or the search page itself.
void PresentSearchPage(const QString& text, int matches);

} // namespace search
