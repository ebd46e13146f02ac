/*
 * Thin helpers over Qt's xcb connection: connection hands it out only on the xcb platform, atom
 * interns names and keeps the ones found, and property reads a window's 32-bit values under an
 * atom. Each answers nothing when there is no connection.
 */
#include "platform/x11_properties.h"

#include <QGuiApplication>
#include <QHash>

#include <cstdlib>
#include <cstring>

namespace x11 {

xcb_connection_t* connection() {
    // The offscreen platform answers to the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name, bool create) {
    xcb_connection_t* c = connection();
    if (!c) return XCB_ATOM_NONE;
    static QHash<QByteArray, xcb_atom_t> known;
    const QByteArray key(name);
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, create ? 0 : 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    // A name the server does not know yet may become known later: only found atoms are kept.
    if (result != XCB_ATOM_NONE) known.insert(key, result);
    return result;
}

std::optional<std::vector<uint32_t>> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    xcb_connection_t* c = connection();
    if (!c || name == XCB_ATOM_NONE) return std::nullopt;
    // The length is counted in 32-bit units, so at most 4096 values are read.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, name, type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply) return std::nullopt;
    std::optional<std::vector<uint32_t>> values;
    // A property of another type or format yields an empty result, even though the server
    // answered.
    if (reply->format == 32 && reply->type == type) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.emplace(v, v + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

} // namespace x11
