#pragma once
// The few X11 requests the program makes of the window manager (task bar, frame extents), through the
// display connection Qt holds. Everything here answers "nothing" off the X11 platform.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace x11 {

// Qt's connection to the X server; null on other platforms (offscreen, Wayland).
xcb_connection_t* connection();

// The atom of a name; XCB_ATOM_NONE when there is no connection, or when the name is not known to the
// server yet and `create` is false. Found atoms are kept: each is asked of the server once.
xcb_atom_t atom(const char* name, bool create = false);

// The 32-bit values of a window's property of that type, or nothing when it has none.
std::optional<std::vector<uint32_t>> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

} // namespace x11
