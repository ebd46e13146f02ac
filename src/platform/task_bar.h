#pragma once
// Windows that the task bar does not list.
class QWidget;

namespace taskbar {

// Asks the window manager to leave this top-level window out of the task bar, keeping its
// frame and title. Call it while the window is created but not yet on screen (from its show event); the
// window system forgets the request whenever the window is hidden. A no-op where the platform has no such
// request (offscreen, Wayland).
void keepOut(QWidget* window);

} // namespace taskbar
