#include "reader/reader_accessible.h"

#include "features/accessibility/accessible_text.h"
#include "features/accessibility/announcer.h"
#include "menu/menu_bar.h"
#include "menu/text_size_panel.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QMap>
#include <QPointer>
#include <QTimer>

namespace {

Form1* readerOf(QObject* o) {
    for (QObject* p = o; p; p = p->parent())
        if (auto* f = qobject_cast<Form1*>(p)) return f;
    return nullptr;
}

// The drawn menu bar and its Text Size panel of the reader a control belongs to.
MenuBar* menuBarOf(QObject* o) {
    Form1* f = readerOf(o);
    return f ? f->findChild<MenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
TextSizePanel* textSizeOf(QObject* o) {
    Form1* f = readerOf(o);
    return f ? f->findChild<TextSizePanel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The page: a read-only document whose text is what the page shows.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QCoreApplication::translate("Kestrava", "Page");
        if (t == QAccessible::Value) return pageText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The font the page prints a row in: the page's size, bold for a year.
    static QFont rowFont(const Form1* f, const QString& line) {
        QFont font = f->pageFont();
        font.setPointSizeF(f->pageState().fontSize);
        font.setItalic(false);
        font.setBold(vbmath::isYearLine(line));
        return font;
    }

    // The text interface.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return accessibletext::slice(pageText(), start, end); }
    int characterCount() const override { return static_cast<int>(pageText().size()); }
    // Where a character of the shown lines is on the screen: its row one line height below the one
    // above, its left edge where the page prints the text before it.
    QRect characterRect(int offset) const override {
        const Form1* f = readerOf(object());
        const QString all = pageText();
        if (!f || offset < 0 || offset >= all.size() || f->pageState().lineHeight <= 0) return {};
        const qsizetype lineStart = offset == 0 ? 0 : all.lastIndexOf(u'\n', offset - 1) + 1;
        const int row = static_cast<int>(all.left(lineStart).count(u'\n'));
        const QString line = all.mid(lineStart).section(u'\n', 0, 0);
        const QFontMetrics metrics(rowFont(f, line));
        const qsizetype column = offset - lineStart;
        const int x = twips::toPixelsX(Form1::kTextLeft) + metrics.horizontalAdvance(line.left(column));
        const int width = std::max(1, metrics.horizontalAdvance(line.mid(column, 1)));
        const int top = twips::toPixelsY(static_cast<double>(row) * f->pageState().lineHeight);
        const int height = twips::toPixelsY(static_cast<double>(row + 1) * f->pageState().lineHeight) - top;
        return {widget()->mapToGlobal(QPoint(x, top)), QSize(width, height)};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const Form1* f = readerOf(object());
        if (!f || f->pageState().lineHeight <= 0) return -1;
        const QPoint at = widget()->mapFromGlobal(point);
        if (at.y() < 0 || at.x() < 0) return -1;
        const int row = static_cast<int>(twips::fromPixelsY(at.y()) / f->pageState().lineHeight);
        const QStringList lines = pageText().split(u'\n');
        if (row >= lines.size()) return -1;
        qsizetype start = 0;
        for (int i = 0; i < row; ++i)
            start += lines[i].size() + 1;
        const QString& line = lines[row];
        const QFontMetrics metrics(rowFont(f, line));
        const int x = at.x() - twips::toPixelsX(Form1::kTextLeft);
        if (x < 0) return static_cast<int>(start);
        for (qsizetype column = 0; column < line.size(); ++column)
            if (metrics.horizontalAdvance(line.left(column + 1)) > x) return static_cast<int>(start + column);
        return -1; // right of the line's end
    }
    void scrollToSubstring(int, int) override {}
    // One run of plain text covers the whole page: no part of it is left out of what is read.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // The pieces around an offset, by our own walk: the toolkit's can spin for ever at the text's end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                         int* end) const override {
        return accessibletext::pieceAt(pageText(), offset, kind, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                             int* end) const override {
        return accessibletext::pieceBefore(pageText(), offset, kind, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                            int* end) const override {
        return accessibletext::pieceAfter(pageText(), offset, kind, start, end);
    }

private:
    QString pageText() const {
        const Form1* f = readerOf(object());
        return f ? f->visiblePageText() : QString();
    }
};

// The hidden button that only hands the keyboard to the page: not a control of its own for the reader
// (it would say it has the focus beside the page).
class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

class TitleAccessible;

// One row of the Text Size panel (Small, Medium, Large): a menu item whose press chooses that size.
class SizeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SizeAccessible(QAccessibleInterface* row, QWidget* title, int size)
        : row_(row), title_(title), size_(size) {}
    bool isValid() const override { return !title_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return title_ ? title_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return row_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const TextSizePanel* sizes = textSizeOf(title_);
        return sizes ? sizes->textSizeCaption(size_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const TextSizePanel* sizes = textSizeOf(title_);
        return sizes ? sizes->rowRect(size_) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // Shown while its panel shows; lit (selected, and followed by the reader) under the mouse or keys.
    QAccessible::State state() const override {
        QAccessible::State s;
        const TextSizePanel* sizes = textSizeOf(title_);
        s.focusable = true;
        s.selectable = true;
        s.checkable = true;
        s.checked = sizes && sizes->isChecked(size_);
        s.invisible = !sizes || rect().isEmpty();
        s.selected = s.focused = sizes && sizes->litRow() == size_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        if (TextSizePanel* sizes = textSizeOf(title_)) sizes->chooseRow(size_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAccessibleInterface* row_;
    QPointer<QWidget> title_;
    int size_;
};

// One row of a drawn menu: a menu item whose press runs the row's command.
class RowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowAccessible(QWidget* title, int titleIndex, int row)
        : title_(title), titleIndex_(titleIndex), row_(row) {}
    bool isValid() const override { return !title_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return title_ ? title_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(title_); }
    ~RowAccessible() override {
        for (QAccessible::Id id : std::as_const(sizes_))
            QAccessible::deleteAccessibleInterface(id);
    }
    // The Text Size row holds the three sizes, as its panel shows them.
    int childCount() const override {
        const MenuBar* bar = menuBarOf(title_);
        return bar && bar->rowOpensTextSize(titleIndex_, row_) ? 3 : 0;
    }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        auto it = sizes_.find(i);
        if (it == sizes_.end())
            it = sizes_.insert(i, QAccessible::registerAccessibleInterface(
                                      new SizeAccessible(const_cast<RowAccessible*>(this), title_, i)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = sizes_.cbegin(); it != sizes_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const MenuBar* bar = menuBarOf(title_);
        const QStringList captions = bar ? bar->menuRowCaptions(titleIndex_) : QStringList();
        return row_ < captions.size() ? captions.at(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const MenuBar* bar = menuBarOf(title_);
        return bar && bar->isTitleOpen(titleIndex_) ? bar->rowRect(row_) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // Shown while its menu is open; lit (selected, and followed by the reader) under the mouse or keys.
    QAccessible::State state() const override {
        QAccessible::State s;
        const MenuBar* bar = menuBarOf(title_);
        s.focusable = true;
        s.selectable = true;
        s.hasPopup = childCount() > 0;
        s.invisible = !bar || !bar->isTitleOpen(titleIndex_);
        s.selected = s.focused = bar && bar->litRow(titleIndex_) == row_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        if (MenuBar* bar = menuBarOf(title_)) bar->RunMenuRow(titleIndex_, row_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> title_;
    int titleIndex_;
    int row_;
    mutable QMap<int, QAccessible::Id> sizes_;
};

// A menu title: a menu item that opens its menu, with the menu's rows as children.
class TitleAccessible : public QAccessibleWidget {
public:
    TitleAccessible(QWidget* title, int index)
        : QAccessibleWidget(title, QAccessible::MenuItem), index_(index) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    ~TitleAccessible() override {
        for (QAccessible::Id id : std::as_const(rows_))
            QAccessible::deleteAccessibleInterface(id);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<AutoLabel*>(widget())->caption().trimmed();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const MenuBar* bar = menuBarOf(widget());
        s.hasPopup = true;
        s.expandable = true;
        s.expanded = bar && bar->isTitleOpen(index_);
        s.collapsed = !s.expanded;
        // An open menu is where the keyboard is, as a native menu is: readers follow it only so.
        s.focusable = true;
        s.focused = s.expanded;
        return s;
    }
    int childCount() const override { return static_cast<int>(captions().size()); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        auto it = rows_.find(i);
        if (it == rows_.end())
            it = rows_.insert(
                i, QAccessible::registerAccessibleInterface(new RowAccessible(widget(), index_, i)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() && name != showMenuAction()) return;
        if (MenuBar* bar = menuBarOf(widget())) bar->openTitle(index_);
    }

private:
    QStringList captions() const {
        const MenuBar* bar = menuBarOf(widget());
        return bar ? bar->menuRowCaptions(index_) : QStringList();
    }
    int index_;
    mutable QMap<int, QAccessible::Id> rows_;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !readerOf(w)) return nullptr;
    const QString name = w->objectName();
    if (name == QLatin1String("PictureMessages")) return new PageAccessible(w);
    if (name == QLatin1String("CommandSetFocus")) return new HiddenAccessible(w);
    // The reader is a frame named by its title, as any main window.
    if (w->isWindow() && qobject_cast<Form1*>(w)) return new QAccessibleWidget(w, QAccessible::Window);
    if (name == QLatin1String("PictureMenu")) return new QAccessibleWidget(w, QAccessible::MenuBar);
    if (name.startsWith(QLatin1String("LabelMenu")) && className == QLatin1String("AutoLabel")) {
        bool ok = false;
        const int index = name.mid(9).toInt(&ok);
        if (ok) return new TitleAccessible(w, index);
    }
    return nullptr;
}

bool g_installed = false;
constexpr int kMenuThenRowMs = 300;

// The reader follows what the keyboard or the mouse lights, as it follows the focus.
void focusOn(QAccessibleInterface* a) {
    if (!a || !announcer::listening()) return;
    QAccessibleEvent focus(a, QAccessible::Focus);
    announcer::send(&focus);
}

QAccessibleInterface* titleOf(QWidget* window, int title) {
    auto* label = window->findChild<QWidget*>(QStringLiteral("LabelMenu%1").arg(title));
    return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
}

} // namespace

namespace readeraccessible {

void followMenus(QWidget* window, MenuBar* bar, TextSizePanel* sizes) {
    // A menu opened from the keys lights its first row at once; the reader is told of the row a moment
    // after the menu, so that it says the menu's name before the row's (told together, the row's focus
    // supersedes the menu's and the name is never said).
    auto* justOpened = new QTimer(window);
    justOpened->setSingleShot(true);
    QObject::connect(bar, &MenuBar::menuOpened, window, [window, justOpened](int title) {
        QAccessibleInterface* t = titleOf(window, title);
        if (!t || !announcer::listening()) return;
        QAccessibleEvent opened(t, QAccessible::PopupMenuStart);
        announcer::send(&opened);
        focusOn(t);
        justOpened->start(kMenuThenRowMs);
    });
    QObject::connect(bar, &MenuBar::rowLit, window, [window, bar, justOpened](int title, int row) {
        if (!announcer::listening()) return;
        auto tell = [window, bar, title, row] {
            if (bar->litRow(title) != row) return; // another row, or none, is lit by now
            if (QAccessibleInterface* t = titleOf(window, title)) focusOn(t->child(row));
        };
        if (justOpened->isActive())
            QTimer::singleShot(justOpened->remainingTime(), window, tell);
        else
            tell();
    });
    QObject::connect(sizes, &TextSizePanel::rowLit, window, [window, bar](int size) {
        for (int title = 0; title <= 2; ++title)
            for (int row = 0; row < bar->menuRowCaptions(title).size(); ++row)
                if (bar->rowOpensTextSize(title, row))
                    if (QAccessibleInterface* t = titleOf(window, title))
                        if (QAccessibleInterface* r = t->child(row)) focusOn(r->child(size));
    });
    // Back to the control that has the keyboard once the menus close.
    QObject::connect(bar, &MenuBar::menusClosed, window, [] {
        if (QWidget* w = QApplication::focusWidget()) focusOn(QAccessible::queryAccessibleInterface(w));
    });
}

void install() {
    if (g_installed) return;
    g_installed = true;
    QAccessible::installFactory(factory);
    accessibletext::install();
}

} // namespace readeraccessible
