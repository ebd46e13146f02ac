// The drawn menus from the keyboard, as in every desktop program: F10 or Alt alone opens File, Alt+F,
// Alt+V and Alt+D their menu; Left and Right go from menu to menu, Up and Down from row to row (into the
// Text Size panel with Right or Enter on its row), Enter runs a row and Escape closes. The menus look as
// they do under the mouse: the keys go through the mouse's own routines.
#include "menu/menu_bar.h"
#include "menu/text_size_panel.h"
#include "platform/image_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

constexpr int kTitles = 3;

// Whether the event goes to a widget of this window (a box in front of it gets its own keys).
bool inWindow(const QObject* watched, const QWidget* window) {
    const auto* w = qobject_cast<const QWidget*>(watched);
    return w && w->window() == window;
}

} // namespace

// Watches the whole application's keys for the menus: Alt pressed and released alone, and every key
// while a menu is open, wherever the focus is in the window.
//
// With a screen reader running, the accessibility bridge holds every key press and release back until the
// reader has seen it and then posts a copy; Alt+F has opened its menu (a shortcut acts at once) long before
// the copies of Alt going down and up come. Alt alone is therefore judged on the keys as they come from the
// keyboard (spontaneous events): this filter puts itself in front of the bridge whenever the window is
// activated, and the copies that follow are not taken for a second Alt. Should the bridge stand in front
// after all (no key has come straight from the keyboard yet), the copies are all there is to judge by.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(MenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        // Alt with a click, or Alt that switched to another window, is not Alt alone.
        if (type == QEvent::MouseButtonPress) armed_ = false;
        if (type == QEvent::WindowActivate && watched == bar_->window_) {
            armed_ = false;
            // In front again of filters installed since; once this event is through, as the application's
            // filters are being walked now.
            QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        QWidget* window = bar_->window_;
        if (!inWindow(watched, window) || !window->isEnabled()) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const bool alt = key->key() == Qt::Key_Alt;
        if (e->spontaneous() && type != QEvent::ShortcutOverride) firstHand_ = true;
        // Any other key, going down (Alt+V is seen only as its shortcut check) or up, is not Alt alone.
        if (!alt) armed_ = false;
        if (type == QEvent::ShortcutOverride) return false;
        const bool judged = e->spontaneous() || !firstHand_;
        if (type == QEvent::KeyPress) {
            // Alt comes with or without its own modifier, depending on the keyboard's driver.
            if (alt && judged)
                armed_ = !key->isAutoRepeat() && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
            if (bar_->anyOpen() && !alt) return bar_->menuKeyPress(key);
            return false;
        }
        if (alt && judged && std::exchange(armed_, false)) bar_->ToggleMenuFromKeyboard();
        return false; // the release goes on, so that the screen reader sees Alt come up
    }

private:
    MenuBar* bar_;
    bool armed_ = false;     // Alt went down alone and nothing else came since
    bool firstHand_ = false; // keys come to this filter straight from the keyboard
};

void MenuBar::createMenuKeys() {
    new MenuKeys(this);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window_);
    connect(f10, &QShortcut::activated, this, [this] { ToggleMenuFromKeyboard(); });
    auto shortcut = [this](QKeySequence keys, int title) {
        auto* s = new QShortcut(keys, window_);
        connect(s, &QShortcut::activated, this, [this, title] { OpenMenuFromKeyboard(title); });
    };
    shortcut(QKeySequence(Qt::ALT | Qt::Key_F), 0);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_V), 1);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_D), 2);
}

// A menu opened from the keyboard lights its first row, as a desktop's menus do: Enter or Right on
// Text Size then goes into its panel.
void MenuBar::OpenMenuFromKeyboard(int title) {
    CloseMenus();
    sizeRowFromKeys_ = -1;
    LabelMenu_MouseMove(title);
    ImageMenu_MouseMove(0);
    menuFromKeys_ = true;
}

void MenuBar::ToggleMenuFromKeyboard() {
    if (isOpen())
        CloseMenus();
    else
        OpenMenuFromKeyboard(0);
}

bool MenuBar::anyOpen() const {
    return isOpen() || sizes_->isOpen();
}

int MenuBar::litMenuRow() const {
    for (int i = 0; i < openMenuRows(); ++i)
        if (!ShapeMenu[i]->isHidden()) return i;
    return -1;
}

bool MenuBar::menuKeyPress(QKeyEvent* e) {
    // A menu the mouse opened takes the arrows and Escape; once an arrow moves in it, it is the
    // keyboard's. Other keys go on to the control that has the focus.
    const int k = e->key();
    const bool arrowOrEscape = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left ||
                               k == Qt::Key_Right || k == Qt::Key_Escape;
    if (!menuFromKeys_ && !arrowOrEscape) return false;
    menuFromKeys_ = true;
    const int rows = openMenuRows();
    const int lit = litMenuRow();
    const bool sizesOpen = sizes_->isOpen();
    const bool inSizes = sizeRowFromKeys_ >= 0 && sizesOpen;
    switch (e->key()) {
    case Qt::Key_Escape:
        CloseMenus();
        return true;
    case Qt::Key_Left:
        if (inSizes) {
            sizeRowFromKeys_ = -1;
            sizes_->unlightRows();
        } else if (isOpen()) {
            OpenMenuFromKeyboard((openMenu + kTitles - 1) % kTitles);
        }
        return true;
    case Qt::Key_Right:
        if (!inSizes && lit >= 0 && sizesOpen) {
            enterSizePanel();
        } else if (!inSizes && isOpen()) {
            OpenMenuFromKeyboard((openMenu + 1) % kTitles);
        }
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = e->key() == Qt::Key_Down ? 1 : -1;
        if (inSizes) {
            sizeRowFromKeys_ = (sizeRowFromKeys_ + step + 3) % 3;
            sizes_->Label8_MouseMove(sizeRowFromKeys_);
        } else if (rows > 0) {
            const int next = lit < 0 ? (step > 0 ? 0 : rows - 1) : (lit + step + rows) % rows;
            ImageMenu_MouseMove(next);
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (inSizes) {
            const int row = sizeRowFromKeys_;
            CloseMenus();
            sizeRowFromKeys_ = -1;
            sizes_->Label8_Click(row);
        } else if (lit < 0) {
            if (rows > 0) ImageMenu_MouseMove(0);
        } else if (sizesOpen) {
            enterSizePanel(); // the Text Size row opens its panel instead of running
        } else {
            ImageMenu_Click(lit);
        }
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        CloseMenus();
        return false; // the focus moves on as usual
    default:
        // A menu takes the keys while it is open: nothing is typed into the boxes behind it.
        return e->key() != Qt::Key_Alt;
    }
}

void MenuBar::enterSizePanel() {
    sizeRowFromKeys_ = 0;
    sizes_->Label8_MouseMove(0);
}
