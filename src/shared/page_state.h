#pragma once
// The reader page's position and measures in one place. The reader window writes them as the page moves
// or is measured again; the panels and windows that need them read them (through a const reference) and
// hear of a change through changed().
#include <QObject>

class PageState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int topLine = 1;      // the display line at the top of the page
    int linesPerPage = 0; // whole rows the page shows
    int lineHeight = 0;   // twips
    int fontSize = 12;    // points
    int pageCount = 0;    // pages of the whole text, as the scroll bar counts them
    bool endShown = false;
    int rightLimit = 0; // twips: where the page's lines must stop
    double trackTop = 280;
    int trackLength = 0;
    // The selected lines, first and last, and the line last clicked.
    int pPic4LineNoStartSelect = 0;
    int pPic4LineNoEndSelect = 0;
    int clickedLine = 1;
    bool searchLogFlag = false; // the page was last reached through a search

    // Called by the window each time it has drawn the page anew (its top line, measures or end may have
    // changed).
    void notifyChanged() { emit changed(); }

signals:
    void changed();
};
