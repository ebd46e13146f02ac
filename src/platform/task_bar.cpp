#include "platform/task_bar.h"

#include "platform/x11_properties.h"

#include <QWidget>

#include <algorithm>

namespace taskbar {

void keepOut(QWidget* window) {
    xcb_connection_t* connection = x11::connection();
    if (!connection || !window->isWindow()) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = x11::atom("_NET_WM_STATE", true);
    const xcb_atom_t skipTaskBar = x11::atom("_NET_WM_STATE_SKIP_TASKBAR", true);
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE) return;

    // Until the window is mapped the state is a property of the window's own (EWMH); Qt adds its own
    // states to what it finds there when it maps the window.
    std::vector<uint32_t> states = x11::property(id, state, XCB_ATOM_ATOM).value_or(std::vector<uint32_t>{});
    if (std::find(states.begin(), states.end(), skipTaskBar) != states.end()) return;
    states.push_back(skipTaskBar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

} // namespace taskbar
