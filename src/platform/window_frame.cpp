#include "platform/window_frame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1StringView("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// The 32-bit values of a window's property, or nothing when it has none.
std::optional<std::vector<uint32_t>> property(xcb_connection_t* connection, xcb_window_t window,
                                              xcb_atom_t name, xcb_atom_t type) {
    if (name == XCB_ATOM_NONE) return std::nullopt;
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, name, type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return std::nullopt;
    std::optional<std::vector<uint32_t>> values;
    if (reply->format == 32 && reply->type == type) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.emplace(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

} // namespace

namespace windowframe {

bool placedByCompositor() {
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

std::optional<bool> framesKnown() {
    if (placedByCompositor()) return false;
    xcb_connection_t* connection = x11Connection();
    if (!connection) return std::nullopt;
    static const bool known = [connection] {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
        if (!screen || extents == XCB_ATOM_NONE) return false;
        const auto supported =
            property(connection, screen->root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        return supported && std::find(supported->begin(), supported->end(), extents) != supported->end();
    }();
    return known;
}

std::optional<QSize> publishedFrame(const QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->windowHandle()) return std::nullopt;
    const auto values = property(connection, static_cast<xcb_window_t>(window->winId()),
                                 atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!values || values->size() < 4) return std::nullopt;
    const auto& v = *values; // left, right, top, bottom
    return QSize(static_cast<int>(v[0] + v[1]), static_cast<int>(v[2] + v[3]));
}

void ownedByReader(QWidget* window) {
    if (!placedByCompositor()) return;
    for (QWidget* reader : QApplication::topLevelWidgets()) {
        if (reader == window || reader->objectName() != QLatin1StringView("Form1")) continue;
        window->winId();
        reader->winId();
        window->windowHandle()->setTransientParent(reader->windowHandle());
        return;
    }
}

} // namespace windowframe
