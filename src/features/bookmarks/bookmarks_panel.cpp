#include "features/bookmarks/bookmarks_panel.h"

#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/device_frame.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "shared/reader_controls.h"
#include "shared/reader_pictures.h"

#include <QColor>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The bookmark list. It tells a choice made with the keyboard from a selection made in code (only the
// user's own choices open a bookmark; clicks arrive as itemClicked), and offers its own keys first.
class BookmarkList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onKeyboardChoice;
    std::function<bool(QKeyEvent*)> onKey; // true when it took the key

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (onKey && onKey(e)) return;
        const int before = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before && onKeyboardChoice) onKeyboardChoice();
    }
};

// Draws an item from its first characters only (a whole item of the program's own is 201 long): a list
// read from a file may hold lines of megabytes, which the list would otherwise lay out whole to draw
// the little of them that shows.
class ItemStart : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        constexpr qsizetype kShown = 2 * bookmarks::kFieldLength + 1;
        if (option->text.size() > kShown) option->text.truncate(kShown);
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

BookmarksPanel::BookmarksPanel(QWidget* panel, bookmarks::PageReader readPage)
    : QObject(panel), panel_(panel), readPage_(std::move(readPage)),
      replaceGuard_(QCoreApplication::translate(
          "Kestrava", "The bookmarks file\n%1\ncould not be read when the program started, so "
                      "the list began empty.\n\nReplace that file with the bookmarks of this "
                      "session?")) {
    createControls();
    wireControls();
    createKeyboard();
}

void BookmarksPanel::createControls() {
    Label4 = new QLabel(QCoreApplication::translate("Kestrava", "Bookmarks"), panel_);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(readercontrols::arial9());
    readercontrols::inkLabel(Label4, design::kInk);
    twips::setGeometry(Label4, 300, 5000, 1100, 240);
    Text3 = new RenameBox(panel_);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(static_cast<int>(bookmarks::kFieldLength));
    Text3->setToolTip(QCoreApplication::translate("Kestrava", "Enter Text to Find then Click Find"));
    twips::setGeometry(Text3, kRenameBoxLeft, 4950, kRenameBoxWidth, 315);
    Text3->hide();
    auto button = [this](const char* name, const char* icon, const char* tip, double left) {
        auto* b = new QPushButton(panel_);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(readerpictures::iconSet(icon));
        b->setToolTip(translation::shown(tip));
        b->setFlat(true);
        twips::setGeometry(b, left, 4970, 300, 270);
        return b;
    };
    CommandBookmark = button("CommandBookmark", "bookmark", QT_TRANSLATE_NOOP("Kestrava", "  Add Bookmark  "),
                             kAddButtonLeft);
    CommandRename =
        button("CommandRename", "rename", QT_TRANSLATE_NOOP("Kestrava", " Rename Bookmark"), 1730);
    CommandDelete = button("CommandDelete", "delete", QT_TRANSLATE_NOOP("Kestrava", "Delete Bookmark"), 2060);
    const char* tips[] = {QT_TRANSLATE_NOOP("Kestrava", "Move Up"),
                          QT_TRANSLATE_NOOP("Kestrava", "Move Down")};
    for (int i = 1; i <= 2; ++i) {
        auto* move = new ImageControl(panel_, QStringLiteral("PictureList2Move%1").arg(i));
        move->setDrawnPicture(i == 1 ? readerpictures::moveUp : readerpictures::moveDown);
        move->autoSize();
        twips::setLeft(move, 2420);
        move->setToolTip(translation::shown(tips[i - 1]));
        PictureList2Move.add(i, move);
    }
    List2 = new BookmarkList(panel_);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(readercontrols::arial9());
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the start of each name shows: the padded name keeps the separator and the key out of view.
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List2->setTextElideMode(Qt::ElideNone);
    // Every row is one line in one font: the list sizes its rows from the first one instead of laying
    // out every item's text (thousands of padded items in a large file would take minutes).
    List2->setUniformItemSizes(true);
    List2->setItemDelegate(new ItemStart(List2));
    twips::setGeometry(List2, 300, 5300, 2328, 1000);
    deviceframe::keep(List2);

    mDelete = new QMenu(panel_->window());
    mDelete->setObjectName(QStringLiteral("mDelete"));
    mDeleteSelected = mDelete->addAction(QCoreApplication::translate("Kestrava", "Delete Selected"));
    mDeleteSelected->setObjectName(QStringLiteral("mDeleteSelected"));
    mClearList = mDelete->addAction(QCoreApplication::translate("Kestrava", "Clear List"));
    mClearList->setObjectName(QStringLiteral("mClearList"));
}

void BookmarksPanel::wireControls() {
    connect(CommandBookmark, &QPushButton::clicked, this, &BookmarksPanel::CommandBookmark_Click);
    connect(CommandRename, &QPushButton::clicked, this, &BookmarksPanel::CommandRename_Click);
    connect(CommandDelete, &QPushButton::clicked, this, &BookmarksPanel::CommandDelete_Click);
    connect(mDeleteSelected, &QAction::triggered, this, &BookmarksPanel::mDeleteSelected_Click);
    connect(mClearList, &QAction::triggered, this, &BookmarksPanel::mClearList_Click);
    for (int i = 1; i <= 2; ++i)
        connect(PictureList2Move[i], &ImageControl::clicked, this, [this, i] { PictureList2Move_Click(i); });
    connect(List2, &QListWidget::itemClicked, this, &BookmarksPanel::List2_Click);
    static_cast<BookmarkList*>(List2)->onKeyboardChoice = [this] { List2_Click(); };
    connect(Text3, &QLineEdit::returnPressed, this, &BookmarksPanel::CommandRename_Click);
    static_cast<RenameBox*>(Text3)->onEscape = [this] {
        CancelRename();
        emit focusToPage();
    };
}

// The panel without a mouse: the names a screen reader reads, and the list's keys.
void BookmarksPanel::createKeyboard() {
    PictureList2Move[1]->setKeyboardButton(QCoreApplication::translate("Kestrava", "Move Up"));
    PictureList2Move[2]->setKeyboardButton(QCoreApplication::translate("Kestrava", "Move Down"));
    List2->setAccessibleName(QCoreApplication::translate("Kestrava", "Bookmarks"));
    CommandBookmark->setAccessibleName(QCoreApplication::translate("Kestrava", "Add Bookmark"));
    CommandRename->setAccessibleName(QCoreApplication::translate("Kestrava", "Rename Bookmark"));
    CommandDelete->setAccessibleName(QCoreApplication::translate("Kestrava", "Delete Bookmark"));
    Text3->setAccessibleName(QCoreApplication::translate("Kestrava", "Bookmark name"));

    // A bookmark's name is padded with blanks up to its hidden key; a screen reader reads the name alone.
    auto readable = [this](int first, int last) {
        for (int row = first; row <= last && row < List2->count(); ++row) {
            QListWidgetItem* item = List2->item(row);
            const bookmarks::Split split = bookmarks::SplitItem(item->text());
            const QString name =
                split.ok ? bookmarks::NameForRenameBox(split).trimmed() : item->text().trimmed();
            if (item->data(Qt::AccessibleTextRole).toString() != name)
                item->setData(Qt::AccessibleTextRole, name);
        }
    };
    connect(List2->model(), &QAbstractItemModel::rowsInserted, this,
            [readable](const QModelIndex&, int first, int last) { readable(first, last); });
    connect(List2->model(), &QAbstractItemModel::dataChanged, this,
            [readable](const QModelIndex& from, const QModelIndex& to) { readable(from.row(), to.row()); });
    readable(0, List2->count() - 1);

    // Enter opens the bookmark, F2 renames it, Delete offers the delete menu, Alt+Up and Alt+Down move it.
    static_cast<BookmarkList*>(List2)->onKey = [this](QKeyEvent* e) {
        const bool alt = e->modifiers() == Qt::AltModifier;
        if (alt && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
            PictureList2Move_Click(e->key() == Qt::Key_Up ? 1 : 2);
            return true;
        }
        if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier) return false;
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            List2_Click();
            return true;
        case Qt::Key_F2:
            CommandRename_Click();
            return true;
        case Qt::Key_Delete:
            if (QListWidgetItem* item = List2->currentItem()) {
                // At the item's visible name, inside the list: the padded item is far wider than the list,
                // and the middle of its whole row lies off the panel.
                const QRect shown = List2->visualItemRect(item).intersected(List2->viewport()->rect());
                const QRect row = shown.isEmpty() ? List2->viewport()->rect() : shown;
                const int nameWidth = List2->fontMetrics().horizontalAdvance(
                    item->text().left(bookmarks::kFieldLength).trimmed());
                const QPoint at(row.left() + std::clamp(nameWidth / 2, 1, row.width() - 1), row.center().y());
                mDelete->popup(List2->viewport()->mapToGlobal(at));
            }
            return true;
        default:
            return false;
        }
    };
}

double BookmarksPanel::renameBoxHeight() const {
    return twips::height(Text3);
}

double BookmarksPanel::listHeightFor(int rows) const {
    const int row = List2->count() > 0 ? List2->sizeHintForRow(0) : List2->fontMetrics().height() + 2;
    return twips::fromPixelsY(rows * row + 2 * List2->frameWidth() + 2);
}

void BookmarksPanel::placeFrom(double renameBoxTop) {
    twips::setTop(Text3, renameBoxTop);
    twips::setTop(Label4, twips::top(Text3) + 75);
    for (QPushButton* b : {CommandRename, CommandBookmark, CommandDelete})
        twips::setTop(b, twips::top(Text3) + 20);
    twips::setTop(List2, twips::top(Text3) + twips::height(Text3) + 40);
    const double listHeight = twips::height(panel_) - twips::top(List2) - 30;
    if (listHeight < 0) return;
    twips::setHeight(List2, listHeight);
    const double gap = twips::height(CommandBookmark) - 2 * twips::height(PictureList2Move[1]);
    twips::setTop(PictureList2Move[1], twips::top(CommandBookmark) + gap / 2);
    twips::setTop(PictureList2Move[2], twips::top(CommandBookmark) + twips::height(CommandBookmark) -
                                           twips::height(PictureList2Move[2]) - gap / 2 + 10);
}

void BookmarksPanel::setFieldColour(const QColor& colour) {
    const QString field = QStringLiteral("background: %1;").arg(colour.name());
    Text3->setStyleSheet(field);
    List2->setStyleSheet(QStringLiteral("QListWidget { %1 }").arg(field));
}

QList<QWidget*> BookmarksPanel::tabChain() const {
    return {List2, CommandBookmark, CommandRename, CommandDelete, PictureList2Move[1], PictureList2Move[2]};
}

void BookmarksPanel::LoadBookmarks() {
    ignoreListClicks = false;
    const bookmarks::BookmarkFile file = bookmarks::ReadBookmarks(bookmarkFile());
    replaceGuard_.loaded(file.state == bookmarks::BookmarkFile::State::Unreadable);
    List2->addItems(file.items);
    bookmarksRead = file.items;
}

// The file is written only when the list is no longer the one it gave: a file the user did not change
// keeps its bytes, whatever form it was written in. Should the file have gone meanwhile, the list is all
// that is left of it, and it is written. A list that could not be read at load is left as it is, unless
// the user changed the list since and agrees to replace the file (which may still hold bookmarks that
// another run could read).
void BookmarksPanel::SaveBookmarks() {
    ignoreListClicks = true;
    QStringList items;
    for (int i = 0; i < List2->count(); ++i)
        items.append(List2->item(i)->text());
    const bool fileThere = QFileInfo::exists(bookmarkFile()) || QFileInfo(bookmarkFile()).isSymLink();
    if (items == bookmarksRead && (items.isEmpty() || fileThere)) return;
    if (!replaceGuard_.mayReplace(bookmarkFile())) return;
    QString error;
    if (!bookmarks::SaveBookmarks(bookmarkFile(), items, &error))
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The bookmarks could not be saved in the file\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(bookmarkFile()), error),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

int BookmarksPanel::selectedBookmark() const {
    const int row = List2->currentRow();
    return row >= 0 && List2->item(row)->isSelected() ? row : -1;
}

void BookmarksPanel::CommandBookmark_Click() {
    const bookmarks::PageView page = readPage_();
    const bookmarks::Added added =
        bookmarks::MakeBookmark(page.selection, page.displayLines, page.paragraphs, page.count);
    if (!added.ok) {
        dialogs::messageBox(translation::shown(bookmarks::kClickTextFirst));
        return;
    }
    emit focusToPage();
    List2->addItem(added.item);
}

void BookmarksPanel::List2_Click() {
    const int row = selectedBookmark();
    if (ignoreListClicks || row < 0 || List2->count() == 0) return;
    emit openingBookmark();
    const bookmarks::PageView page = readPage_();
    const bookmarks::Found found =
        bookmarks::FindBookmark(List2->item(row)->text(), page.paragraphs, page.count);
    if (!found.line) {
        dialogs::messageBox(found.problem, dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return;
    }
    emit lineChosen(found.line);
}

void BookmarksPanel::CommandRename_Click() {
    const int row = selectedBookmark();
    if (row < 0 || List2->count() == 0) return;
    ignoreListClicks = true;
    const bookmarks::Split split = bookmarks::SplitItem(List2->item(row)->text());
    if (!split.ok) {
        ignoreListClicks = false;
        dialogs::messageBox(QCoreApplication::translate(
                                "Kestrava",
                                "This bookmark cannot be renamed: it has no \"~\" between its name and "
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
            emit focusToPage();
            List2->insertItem(row, bookmarks::RenamedItem(split, Text3->text()));
            delete List2->takeItem(row + 1);
            List2->setCurrentRow(row);
        }
        List2->setEnabled(true);
        Text3->hide();
    }
    ignoreListClicks = false;
}

void BookmarksPanel::CancelRename() {
    if (Text3->isHidden()) return;
    Text3->hide();
    List2->setEnabled(true);
}

void BookmarksPanel::CommandDelete_Click() {
    mDelete->popup(QCursor::pos());
}

// Removing an item leaves no item selected (the list would otherwise select a neighbour by itself).
void BookmarksPanel::mDeleteSelected_Click() {
    const int row = selectedBookmark();
    if (row < 0 || List2->count() == 0) return;
    CancelRename();
    ignoreListClicks = true;
    delete List2->takeItem(row);
    List2->clearSelection();
    List2->setCurrentRow(-1);
    ignoreListClicks = false;
}

void BookmarksPanel::mClearList_Click() {
    if (List2->count() == 0) return;
    if (dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "Are you sure you want to Clear Bookmarks List"),
            dialogs::Buttons::YesNo, dialogs::Icon::None, QString(),
            // Enter alone must not throw the list away.
            dialogs::Answer::No) != dialogs::Answer::Yes)
        return;
    CancelRename();
    ignoreListClicks = true;
    List2->clear();
    ignoreListClicks = false;
}

// The moved item stays selected, and the page shows its bookmark as a click on it would.
void BookmarksPanel::PictureList2Move_Click(int index) {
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
