/*
 * Answers what the windowing system tells about window frames. placedByCompositor tells Wayland
 * from other platforms by platform name. framesKnown asks the X11 window manager once whether it
 * publishes frame extents, publishedFrame reads those extents for one window, and ownedByReader
 * ties a window to the reader on Wayland.
 */
#include "platform/window_frame.h"

#include "platform/x11_properties.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windowframe {

bool placedByCompositor() {
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

std::optional<bool> framesKnown() {
    if (placedByCompositor()) return false;
    xcb_connection_t* connection = x11::connection();
    if (!connection) return std::nullopt;
    // Worked out on the first call that has a connection, and kept for the rest of the process.
    static const bool known = [connection] {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_atom_t extents = x11::atom("_NET_FRAME_EXTENTS");
        if (!screen || extents == XCB_ATOM_NONE) return false;
        const auto supported = x11::property(screen->root, x11::atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
        return supported && std::find(supported->begin(), supported->end(), extents) != supported->end();
    }();
    return known;
}

std::optional<QSize> publishedFrame(const QWidget* window) {
    if (!x11::connection() || !window->windowHandle()) return std::nullopt;
    const auto values = x11::property(static_cast<xcb_window_t>(window->winId()),
                                      x11::atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!values || values->size() < 4) return std::nullopt;
    const auto& v = *values; // left, right, top, bottom
    // Example: extents 2, 2, 30, 2 give QSize(4, 32).
    return QSize(static_cast<int>(v[0] + v[1]), static_cast<int>(v[2] + v[3]));
}

void ownedByReader(QWidget* window) {
    if (!placedByCompositor()) return;
    for (QWidget* reader : QApplication::topLevelWidgets()) {
        if (reader == window || reader->objectName() != QLatin1StringView("Form1")) continue;
        // winId() creates the native windows, so both windowHandle() calls return a window to
        // link.
        window->winId();
        reader->winId();
        window->windowHandle()->setTransientParent(reader->windowHandle());
        return;
    }
}

} // namespace windowframe
