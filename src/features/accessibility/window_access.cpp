/*
 * Makes the program's plain top-level windows read as frames named by their caption, and lets a
 * window close on Escape. install() registers factory with QAccessible at most once, guarded by
 * g_installed. The factory returns nullptr for non-windows, dialogs, main windows and menus, which
 * leaves those to Qt's own interfaces.
 */
#include "features/accessibility/window_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace windowaccess {
namespace {

// A plain top-level widget of the program: a frame whose name is its caption.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !w->isWindow() || w->windowType() != Qt::Window) return nullptr;
    if (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w) || qobject_cast<QMenu*>(w)) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

bool g_installed = false;

} // namespace

void install() {
    if (g_installed) return;
    g_installed = true;
    QAccessible::installFactory(factory);
}

void closeOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // The shortcut is parented to the window, so it lives as long as the window and fires while
    // that window is active.
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace windowaccess
