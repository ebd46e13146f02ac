// The year button and the list of years: a choice in the list brings that year's line to the top of
// the page and marks it with the highlight.
#include "features/search/search_panel.h"
#include "platform/design_look.h"
#include "platform/device_frame.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "shared/reader_pictures.h"
#include "store/message_store.h"

#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>

namespace {
// Tells whether a mouse button went down on the list and has not come up yet. A press that changes
// the current row is followed by a click; only that click chooses the year.
class ListPressWatch : public QObject {
public:
    using QObject::QObject;
    bool pressed = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            pressed = true;
        else if (e->type() == QEvent::MouseButtonRelease)
            pressed = false;
        return false;
    }
};

// Draws only the rows that the list shows whole, as at 100 %. Rows keep their height at every display
// scale, but where the glyphs lie in a row does not: at 150 % the top of the row below the last whole one
// would show as a cut-off strip of ink at the list's foot.
class WholeRowsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && option.rect.bottom() >= view->viewport()->height()) return;
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// The first four characters of a line, as the list's items hold them.
QString firstFour(const QString& text) {
    return text.left(4);
}
} // namespace

void Form1::createYears() {
    PictureYears = new ImageControl(this, QStringLiteral("PictureYears"));
    PictureYears->setDrawnPicture(readerpictures::yearButton);
    PictureYears->autoSize();
    PictureYears->setToolTip(QCoreApplication::translate("Kestrava", "Select by Year"));

    ListYears = new QListWidget(this);
    ListYears->setObjectName(QStringLiteral("ListYears"));
    QFont years(QStringLiteral("Times New Roman"));
    years.setPointSizeF(9.6);
    years.setBold(true);
    ListYears->setFont(years);
    ListYears->setStyleSheet(QStringLiteral("QListWidget { color: %1; }").arg(design::kInk.name()));
    twips::setGeometry(ListYears, 0, 0, 1785, 5700);
    ListYears->setItemDelegate(new WholeRowsDelegate(ListYears));
    deviceframe::keep(ListYears);
    ListYears->hide();
}

void Form1::wireYears() {
    connect(PictureYears, &ImageControl::mouseDown, this, [this] { PictureYears->setBorderSingle(true); });
    connect(PictureYears, &ImageControl::mouseUp, this, [this] { PictureYears->setBorderSingle(false); });
    connect(PictureYears, &ImageControl::clicked, this, &Form1::PictureYears_Click);

    // A choice is made by a mouse click (also on the item that is already current), by the keys or by
    // setting the current row in code.
    auto* watch = new ListPressWatch(ListYears);
    ListYears->viewport()->installEventFilter(watch);
    connect(ListYears, &QListWidget::itemClicked, this, [this] { ListYears_Click(); });
    connect(ListYears, &QListWidget::currentRowChanged, this, [this, watch](int row) {
        if (row >= 0 && !watch->pressed && !yearKeysMoving_) ListYears_Click();
    });
}

void Form1::PictureYears_Click() {
    if (!ListYears->isHidden()) {
        ListYears->hide();
        return;
    }
    twips::setGeometry(ListYears, twips::left(PictureFinfBookmark) + searchPanel_->historyBox().left(),
                       twips::top(PictureYears) + twips::height(PictureYears), twips::width(ListYears), 5700);
    // Until a year is chosen the list has no current item. Saying so keeps the list from making its
    // first year current when it takes the focus (as it does when the window is activated), which
    // would read as a choice.
    if (ListYears->currentRow() < 0) ListYears->setCurrentIndex(QModelIndex());
    ListYears->show();
    ListYears->raise();
}

void Form1::ListYears_Click() {
    if (yearJumpRunning) return;
    yearJumpRunning = true;
    ListYears->setCursor(Qt::WaitCursor);
    const QListWidgetItem* item = ListYears->currentItem();
    const QString chosen = firstFour(item ? item->text() : QString());
    const MessageStore& store = messageStore();
    for (int i = 1; i <= store.count; ++i) {
        const QString& line = store.line(i);
        if (firstFour(line) == chosen && vbmath::trimSpaces(line).size() == 4) {
            ShowLineAtTop(i);
            break;
        }
    }
    ListYears->unsetCursor();
    ListYears->hide();
    yearJumpRunning = false;
}
