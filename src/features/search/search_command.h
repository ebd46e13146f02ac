#pragma once
// The search as the user sees it: the search page written to the app folder, then the answer: a message
// when nothing was found, otherwise the offer to save the page as a search log. The search panel's button
// runs WriteSearchPage, records the text in its history, runs PresentSearchPage and shows the page it
// gives in the viewer.
#include "features/search/search_page.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace search {

struct SearchRun {
    bool written = false; // the search page holds this search
    int matches = 0;
    std::vector<ParagraphHit> hits; // the first hit of each of those paragraphs
};

// Writes the search page for `text` over entries 1 to `count` of the paragraph table. A page that cannot
// be written is reported (the file and the reason) and `written` stays false: nothing may then show the
// page of an earlier search.
SearchRun WriteSearchPage(const QString& text, const QStringList& paragraphs, int count);

// After a search that found nothing: when the text, compared without accents, ligatures and letter
// case, is in some messages, says so and asks whether to show them (No is the default). Yes writes their
// page as the search page. *asked tells whether the question was put (when not, nothing was found that
// way either); the run is written only when the user said Yes and the page could be written.
SearchRun OfferAccentFreeSearch(const QString& text, const QStringList& paragraphs, int count, bool* asked);

// "No Match Found for your Search" when nothing was found. Otherwise the question whether to save the
// page; on Yes the name (the search text proposed), checked and used with ".html" appended, the page
// copied into the search log folder, replacing a log of that name; a name that cannot be used is
// explained and asked again. Returns the page to show: the saved copy, or the search page itself; empty
// when nothing was found.
QString PresentSearchPage(const QString& text, int matches);

} // namespace search
