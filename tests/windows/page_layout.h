#pragma once
// The reader page's scroll bar and text area by the window's layout numbers, so that tests judge the
// window by its design and not by the measures it computes itself.
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"

#include <QtGlobal>

namespace pagelayout {

// The thumb's top-most position, twips below the container's top.
constexpr double kTrackTop = 280;

// The scroll bar's container runs from below the menu bar, the title and their gaps to 400 twips above
// the client area's bottom (the status bar and a gap).
inline double containerHeight(const Form1* f) {
    const double pageTop = 375 + 75 + 648 + 175;
    return f->height() * 15.0 - pageTop - 300 - 100;
}

// The thumb travels the container's height less 718 twips: the arrows, the thumb and the gaps.
inline int trackLength(const Form1* f) {
    return static_cast<int>(containerHeight(f) - 718);
}

inline double thumbLowest(const Form1* f) {
    return kTrackTop + trackLength(f);
}

// The thumb's top for a top line: one page of text is a page count's share of the travel.
inline double thumbTopFor(const Form1* f, int top) {
    const int perPage = f->pageState().linesPerPage;
    const int pages = qRound(double(messageStore().count) / perPage);
    return kTrackTop + (double(trackLength(f)) / pages) * (double(top) / perPage);
}

// The page's text area: from its left edge to the scroll bar.
inline double textAreaWidth(const Form1* f) {
    return twips::left(control<PictureBox>(f, "PictureScrollContainer")) -
           twips::left(control<PictureBox>(f, "PictureMessages"));
}

inline double thumbTop(const Form1* f) {
    return twips::top(control<ImageControl>(f, "PictureScroll", 2));
}

} // namespace pagelayout
