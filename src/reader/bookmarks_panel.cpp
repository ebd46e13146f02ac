// The bookmarks panel: the list of bookmarks and its buttons.
#include "features/bookmarks/bookmark_list.h"
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/device_frame.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <functional>

using readercontrols::arial9;
using readercontrols::inkLabel;

namespace {

// The bookmark list, which tells a choice made with the keyboard from a selection made in code: only
// the user's own choices open a bookmark (clicks arrive as itemClicked).
class BookmarkList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onKeyboardChoice;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before && onKeyboardChoice) onKeyboardChoice();
    }
};

// The rename box: Enter applies the rename and Escape cancels it, as in any box that edits a name.
class RenameBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && onEscape) {
            onEscape();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// The rename box takes the caption's place and stops short of the buttons, so that Add and Rename stay
// in view and a second click on Rename can apply the name.
constexpr double kRenameBoxLeft = 300;
constexpr double kAddButtonLeft = 1400;
constexpr double kRenameBoxWidth = kAddButtonLeft - kRenameBoxLeft - 40;

QString bookmarkFile() {
    return appfolder::file(bookmarks::kFileName);
}

} // namespace

void Form1::createBookmarks() {
    Label4 = new QLabel(QStringLiteral("Bookmarks"), PictureFinfBookmark);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(arial9());
    inkLabel(Label4, design::kInk);
    twips::setGeometry(Label4, 300, 5000, 1100, 240);
    Text3 = new RenameBox(PictureFinfBookmark);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(static_cast<int>(bookmarks::kFieldLength));
    Text3->setToolTip(QStringLiteral("Enter Text to Find then Click Find"));
    twips::setGeometry(Text3, kRenameBoxLeft, 4950, kRenameBoxWidth, 315);
    Text3->hide();
    auto button = [this](const char* name, const char* icon, const char* tip, double left) {
        auto* b = new QPushButton(PictureFinfBookmark);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(readerpictures::iconSet(icon));
        b->setToolTip(QString::fromLatin1(tip));
        b->setFlat(true);
        twips::setGeometry(b, left, 4970, 300, 270);
        return b;
    };
    CommandBookmark = button("CommandBookmark", "bookmark", "  Add Bookmark  ", kAddButtonLeft);
    CommandRename = button("CommandRename", "rename", " Rename Bookmark", 1730);
    CommandDelete = button("CommandDelete", "delete", "Delete Bookmark", 2060);
    const char* tips[] = {"Move Up", "Move Down"};
    for (int i = 1; i <= 2; ++i) {
        auto* move = new ImageControl(PictureFinfBookmark, QStringLiteral("PictureList2Move%1").arg(i));
        move->setDrawnPicture(i == 1 ? readerpictures::moveUp : readerpictures::moveDown);
        move->autoSize();
        twips::setLeft(move, 2420);
        move->setToolTip(QString::fromLatin1(tips[i - 1]));
        PictureList2Move.add(i, move);
    }
    List2 = new BookmarkList(PictureFinfBookmark);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(arial9());
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the start of each name shows: the padded name keeps the separator and the key out of view.
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setTextElideMode(Qt::ElideNone);
    twips::setGeometry(List2, 300, 5300, 2328, 1000);
    deviceframe::keep(List2);

    mDelete = new QMenu(this);
    mDelete->setObjectName(QStringLiteral("mDelete"));
    mDeleteSelected = mDelete->addAction(QStringLiteral("Delete Selected"));
    mDeleteSelected->setObjectName(QStringLiteral("mDeleteSelected"));
    mClearList = mDelete->addAction(QStringLiteral("Clear List"));
    mClearList->setObjectName(QStringLiteral("mClearList"));
}

void Form1::wireBookmarks() {
    connect(CommandBookmark, &QPushButton::clicked, this, &Form1::CommandBookmark_Click);
    connect(CommandRename, &QPushButton::clicked, this, &Form1::CommandRename_Click);
    connect(CommandDelete, &QPushButton::clicked, this, &Form1::CommandDelete_Click);
    connect(mDeleteSelected, &QAction::triggered, this, &Form1::mDeleteSelected_Click);
    connect(mClearList, &QAction::triggered, this, &Form1::mClearList_Click);
    for (int i = 1; i <= 2; ++i)
        connect(PictureList2Move[i], &ImageControl::clicked, this, [this, i] { PictureList2Move_Click(i); });
    connect(List2, &QListWidget::itemClicked, this, &Form1::List2_Click);
    static_cast<BookmarkList*>(List2)->onKeyboardChoice = [this] { List2_Click(); };
    connect(Text3, &QLineEdit::returnPressed, this, &Form1::CommandRename_Click);
    static_cast<RenameBox*>(Text3)->onEscape = [this] {
        CancelRename();
        CommandSetFocus->setFocus();
    };
}

void Form1::LoadBookmarks() {
    ignoreListClicks = false;
    const bookmarks::BookmarkFile file = bookmarks::ReadBookmarks(bookmarkFile());
    bookmarkFileUnreadable = file.state == bookmarks::BookmarkFile::State::Unreadable;
    List2->addItems(file.items);
    bookmarksRead = file.items;
}

// The file is written only when the list is no longer the one it gave: a file the user did not change
// keeps its bytes, whatever form it was written in. Should the file have gone meanwhile, the list is all
// that is left of it, and it is written. A list that could not be read at load is left as it is, unless
// the user changed the list since and agrees to replace the file (which may still hold bookmarks that
// another run could read).
void Form1::SaveBookmarks() {
    ignoreListClicks = true;
    QStringList items;
    for (int i = 0; i < List2->count(); ++i)
        items.append(List2->item(i)->text());
    const bool fileThere = QFileInfo::exists(bookmarkFile()) || QFileInfo(bookmarkFile()).isSymLink();
    if (items == bookmarksRead && (items.isEmpty() || fileThere)) return;
    if (bookmarkFileUnreadable &&
        dialogs::messageBox(
            QStringLiteral("The bookmarks file\n%1\ncould not be read when the program started, so the "
                           "list began empty.\n\nReplace that file with the bookmarks of this session?")
                .arg(QDir::toNativeSeparators(bookmarkFile())),
            dialogs::Buttons::YesNo, dialogs::Icon::Exclamation) != dialogs::Answer::Yes)
        return;
    QString error;
    if (!bookmarks::SaveBookmarks(bookmarkFile(), items, &error))
        dialogs::messageBox(QStringLiteral("The bookmarks could not be saved in the file\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(bookmarkFile()), error),
                            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

int Form1::selectedBookmark() const {
    const int row = List2->currentRow();
    return row >= 0 && List2->item(row)->isSelected() ? row : -1;
}

void Form1::CommandBookmark_Click() {
    const MessageStore& store = messageStore();
    const bookmarks::Added added = bookmarks::MakeBookmark(
        {pageState_.pPic4LineNoStartSelect, pageState_.clickedLine, !Shape1->isHidden()}, store.displayLines,
        store.paragraphs, store.count);
    if (!added.ok) {
        dialogs::messageBox(bookmarks::kClickTextFirst);
        return;
    }
    CommandSetFocus->setFocus();
    List2->addItem(added.item);
}

void Form1::List2_Click() {
    const int row = selectedBookmark();
    if (ignoreListClicks || row < 0 || List2->count() == 0) return;
    pageState_.clickedLine = 1;
    const MessageStore& store = messageStore();
    const bookmarks::Found found =
        bookmarks::FindBookmark(List2->item(row)->text(), store.paragraphs, store.count);
    if (!found.line) {
        dialogs::messageBox(found.problem, dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return;
    }
    ShowLineAtTop(found.line);
    pageState_.searchLogFlag = false;
}

void Form1::CommandRename_Click() {
    const int row = selectedBookmark();
    if (row < 0 || List2->count() == 0) return;
    ignoreListClicks = true;
    const bookmarks::Split split = bookmarks::SplitItem(List2->item(row)->text());
    if (!split.ok) {
        ignoreListClicks = false;
        dialogs::messageBox(
            QStringLiteral("This bookmark cannot be renamed: it has no \"~\" between its name and "
                           "its key."),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return;
    }
    if (Text3->isHidden()) {
        Text3->clear();
        Text3->show();
        Text3->raise();
        Text3->setFocus();
        Text3->setText(bookmarks::NameForRenameBox(split));
        List2->setEnabled(false);
    } else {
        if (!Text3->text().isEmpty()) {
            CommandSetFocus->setFocus();
            List2->insertItem(row, bookmarks::RenamedItem(split, Text3->text()));
            delete List2->takeItem(row + 1);
            List2->setCurrentRow(row);
        }
        List2->setEnabled(true);
        Text3->hide();
    }
    ignoreListClicks = false;
}

void Form1::CancelRename() {
    if (Text3->isHidden()) return;
    Text3->hide();
    List2->setEnabled(true);
}

void Form1::CommandDelete_Click() {
    mDelete->popup(QCursor::pos());
}

// Removing an item leaves no item selected (the list would otherwise select a neighbour by itself).
void Form1::mDeleteSelected_Click() {
    const int row = selectedBookmark();
    if (row < 0 || List2->count() == 0) return;
    CancelRename();
    ignoreListClicks = true;
    delete List2->takeItem(row);
    List2->clearSelection();
    List2->setCurrentRow(-1);
    ignoreListClicks = false;
}

void Form1::mClearList_Click() {
    if (List2->count() == 0) return;
    if (dialogs::messageBox(QStringLiteral("Are you sure you want to Clear Bookmarks List"),
                            dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    CancelRename();
    ignoreListClicks = true;
    List2->clear();
    ignoreListClicks = false;
}

// The moved item stays selected, and the page shows its bookmark as a click on it would.
void Form1::PictureList2Move_Click(int index) {
    const int row = selectedBookmark();
    const int target = bookmarks::MoveTarget(
        List2->count(), row, index == 1 ? bookmarks::Direction::Up : bookmarks::Direction::Down);
    if (target < 0) return;
    CancelRename();
    ignoreListClicks = true;
    QListWidgetItem* item = List2->takeItem(row);
    List2->insertItem(target, item);
    List2->setCurrentRow(target);
    ignoreListClicks = false;
    List2_Click();
}
