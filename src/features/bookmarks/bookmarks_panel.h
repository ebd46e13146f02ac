#pragma once
// The bookmarks panel: the caption "Bookmarks", the bookmark list and its buttons (Add, Rename, Delete,
// Move Up, Move Down), the rename box and the delete popup, made on the reader's right-hand panel. It
// keeps the list and Bookmarks.dat; what it reads of the page comes through a PageReader, and what it
// does to the page goes out as signals.
#include "features/bookmarks/bookmark_list.h"
#include "platform/control_array.h"
#include "shared/replace_guard.h"

#include <QObject>
#include <QStringList>

#include <functional>

class ImageControl;
class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;

namespace bookmarks {

// What the panel reads of the page when a bookmark is added or opened.
struct PageView {
    AddRequest selection;     // the page's selection now
    QStringList displayLines; // entry 0 unused
    QStringList paragraphs;   // parallel to displayLines: a paragraph at its first display line
    int count = 0;            // the number of the last display line
};
using PageReader = std::function<PageView()>;

} // namespace bookmarks

class BookmarksPanel : public QObject {
    Q_OBJECT
public:
    // Makes the controls on `panel` (the reader's right-hand panel), which also owns them.
    BookmarksPanel(QWidget* panel, bookmarks::PageReader readPage);

    void LoadBookmarks(); // a step of the reader's Load
    void SaveBookmarks(); // a step of the reader's Unload

    // The rename box's height (twips), which the search history's height leaves room for.
    double renameBoxHeight() const;
    // The list's height, in twips, that shows this many whole bookmarks.
    double listHeightFor(int rows) const;
    // Places the rename box at `renameBoxTop` (twips) and the caption, the buttons and the list from it;
    // the list reaches down to the panel's foot. Stops, as the layout does, when the list has no room.
    void placeFrom(double renameBoxTop);
    // The background of the rename box and the list.
    void setFieldColour(const QColor& colour);
    // The panel's controls in the order Tab reaches them.
    QList<QWidget*> tabChain() const;

signals:
    // A bookmark is being opened: the page's clicked line goes back to the first, whether or not the
    // bookmark then leads anywhere.
    void openingBookmark();
    // A bookmark was opened: the page shows this display line at the top, marked.
    void lineChosen(int line);
    // The keyboard goes back to the page.
    void focusToPage();

private:
    void createControls();
    void wireControls();
    void createKeyboard();

    void CommandBookmark_Click();
    void List2_Click();
    void CommandRename_Click();
    void CommandDelete_Click();
    void mDeleteSelected_Click();
    void mClearList_Click();
    void PictureList2Move_Click(int index);
    // Ends a rename in progress without applying it: the rename box hides, the list takes clicks again.
    void CancelRename();
    // The row of the selected bookmark, or -1 when none is selected.
    int selectedBookmark() const;

    QWidget* panel_;
    bookmarks::PageReader readPage_;

    QLabel* Label4 = nullptr;   // "Bookmarks"
    QLineEdit* Text3 = nullptr; // the rename box, hidden
    QPushButton* CommandBookmark = nullptr;
    QPushButton* CommandRename = nullptr;
    QPushButton* CommandDelete = nullptr;
    QListWidget* List2 = nullptr;                // the bookmark list
    ControlArray<ImageControl> PictureList2Move; // 1 up, 2 down
    QMenu* mDelete = nullptr;                    // the delete popup
    QAction* mDeleteSelected = nullptr;
    QAction* mClearList = nullptr;

    bool ignoreListClicks = false;
    QStringList bookmarksRead;  // the list as Bookmarks.dat gave it: unchanged, it is not written
    ReplaceGuard replaceGuard_; // Bookmarks.dat could not be read: it is left alone unless changed
};
