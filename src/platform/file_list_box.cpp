#include "platform/file_list_box.h"

#include "platform/text_file.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// The current entry's focus mark is drawn only on a selected entry: an entry that looks chosen is one
// that the window's commands act on. (Taking the focus makes the first entry current without
// selecting it.)
class SelectedFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shown(option);
        if (!(shown.state & QStyle::State_Selected)) shown.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, shown, index);
    }
};

} // namespace

FileListBox::FileListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long names are cut at the edge, not shortened with an ellipsis: a list shifted sideways shows their
    // ends.
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new SelectedFocusDelegate(this));
    connect(this, &QListWidget::itemClicked, this, &FileListBox::Click);
}

void FileListBox::setPath(const QString& folder) {
    path_ = folder;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh() {
    clear();
    if (path_.isEmpty()) return;
    // Hidden files are not listed, as the system's own file lists leave them out.
    addItems(textfile::filesMatching(path_, pattern_));
}

QString FileListBox::selectedFileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString FileListBox::filePath(const QString& fileName) const {
    return QDir(path_).filePath(fileName);
}

void FileListBox::keyPressEvent(QKeyEvent* e) {
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    if (currentRow() != before) emit Click();
}

void FileListBox::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    emit mouseMoved();
}
