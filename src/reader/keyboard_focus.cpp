// The reader without a mouse: which controls Tab reaches and in what order, the keys of the year list,
// the names a screen reader reads, and a mark on the drawn controls that have
// the keyboard.
#include "features/bookmarks/bookmarks_panel.h"
#include "features/search/search_panel.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "reader/reader_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Hands the key presses of one control to a function first; what it takes goes no further.
class KeyHook : public QObject {
public:
    KeyHook(QWidget* target, std::function<bool(QKeyEvent*)> onKey)
        : QObject(target), onKey_(std::move(onKey)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && onKey_(static_cast<QKeyEvent*>(e));
    }

private:
    std::function<bool(QKeyEvent*)> onKey_;
};

// Tells a function when a control is shown or hidden.
class ShownHook : public QObject {
public:
    ShownHook(QWidget* target, std::function<void(bool)> onShown)
        : QObject(target), onShown_(std::move(onShown)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) onShown_(e->type() == QEvent::Show);
        return false;
    }

private:
    std::function<void(bool)> onShown_;
};

bool isNavigation(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

void Form1::createKeyboardOrder() {
    // The page takes the keyboard at start, from Tab, and wherever the program hands the focus to its
    // hidden focus button.
    PictureMessages->setFocusPolicy(Qt::StrongFocus);
    CommandSetFocus->setFocusPolicy(Qt::NoFocus);
    CommandSetFocus->setFocusProxy(PictureMessages);
    pageFocusMark_ = new ShapeControl(PictureMessages, QStringLiteral("PageFocusMark"));
    pageFocusMark_->setFillColor(Qt::transparent);
    pageFocusMark_->setBorderColor(QColor(0x00, 0x00, 0x40));
    pageFocusMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pageFocusMark_->hide();

    PictureYears->setKeyboardButton(QCoreApplication::translate("Kestrava", "Select by Year"));
    ListYears->setAccessibleName(QCoreApplication::translate("Kestrava", "Years"));

    // The search panel's controls, then the bookmarks panel's.
    QList<QWidget*> order = {PictureMessages, PictureYears};
    order += searchPanel_->tabOrder();
    order += bookmarksPanel_->tabChain();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The year button opened from the keyboard gives the list the keyboard: the arrows move through the
    // years, Enter goes to the year, Escape closes the list.
    connect(PictureYears, &ImageControl::clicked, this, [this] {
        if (PictureYears->hasFocus() && !ListYears->isHidden()) ListYears->setFocus(Qt::TabFocusReason);
    });
    // Digits typed in the list find the year they begin, as a list box finds its items; the page goes to
    // it once the typing pauses, so that "2003" can be typed whole.
    auto* typing = new QTimer(ListYears);
    typing->setSingleShot(true);
    connect(typing, &QTimer::timeout, this, [this] {
        if (ListYears->isHidden() || ListYears->currentRow() < 0) return;
        PictureMessages->setFocus(Qt::OtherFocusReason);
        ListYears_Click();
    });
    new KeyHook(ListYears, [this, typing](QKeyEvent* e) {
        if (e->text().size() == 1 && e->text().at(0).isDigit() &&
            (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            yearKeysMoving_ = true;
            ListYears->keyboardSearch(e->text());
            yearKeysMoving_ = false;
            typing->start(std::max(QApplication::keyboardInputInterval(), 400) + 300);
            return true;
        }
        typing->stop();
        if (isNavigation(e->key())) {
            const int rows = ListYears->count();
            const int page =
                std::max(1, ListYears->viewport()->height() / std::max(1, ListYears->sizeHintForRow(0)));
            const int row = ListYears->currentRow();
            int next = row;
            switch (e->key()) {
            case Qt::Key_Up:
                next = row < 0 ? 0 : row - 1;
                break;
            case Qt::Key_Down:
                next = row + 1;
                break;
            case Qt::Key_PageUp:
                next = row - page;
                break;
            case Qt::Key_PageDown:
                next = row < 0 ? page - 1 : row + page;
                break;
            case Qt::Key_Home:
                next = 0;
                break;
            default:
                next = rows - 1;
            }
            // Moving through the list goes to no year yet: only Enter does.
            yearKeysMoving_ = true;
            ListYears->setCurrentRow(std::clamp(next, 0, std::max(0, rows - 1)));
            yearKeysMoving_ = false;
            return true;
        }
        // The focus moves before the list hides: a hidden list would hand it on as Tab does.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            PictureMessages->setFocus(Qt::OtherFocusReason);
            if (ListYears->currentRow() >= 0)
                ListYears_Click();
            else
                ListYears->hide();
            return true;
        }
        return false;
    });
    // Escape closes the list however it was opened, wherever the keyboard is in the window; from the
    // list itself the keyboard goes back to its button. Only while the list shows, so that Escape keeps
    // its meaning in the boxes otherwise.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, this, [this] {
        if (ListYears->hasFocus()) PictureYears->setFocus(Qt::TabFocusReason);
        ListYears->hide();
    });
    new ShownHook(ListYears, [escape](bool shown) { escape->setEnabled(shown); });
}

// The page's focus mark: a thin frame round the page while the keyboard brought the focus there.
void Form1::ShowPageFocusMark(bool shown) {
    if (!shown) {
        pageFocusMark_->hide();
        return;
    }
    pageFocusMark_->setGeometry(PictureMessages->rect());
    pageFocusMark_->raise();
    pageFocusMark_->show();
}
