#include "platform/twips.h"

#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {
const char* const kLeft = "twipsLeft";
const char* const kTop = "twipsTop";
const char* const kWidth = "twipsWidth";
const char* const kHeight = "twipsHeight";

double logicalDpiX() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double logicalDpiY() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

// The client size the program gives the window, remembered as such (see requestedClientSize).
void resizeClient(QWidget* window, QSize client) {
    client = client.expandedTo(QSize(1, 1));
    window->setProperty("twipsRequestedClient", client);
    window->resize(client);
}

double stored(const QWidget* w, const char* name, double fallback) {
    const QVariant v = w->property(name);
    return v.isValid() ? v.toDouble() : fallback;
}

void apply(QWidget* w) {
    const double l = stored(w, kLeft, 0), t = stored(w, kTop, 0), wd = stored(w, kWidth, 0),
                 h = stored(w, kHeight, 0);
    w->setGeometry(twips::toPixelsX(l), twips::toPixelsY(t), std::max(0, twips::toPixelsX(wd)),
                   std::max(0, twips::toPixelsY(h)));
}

void setOne(QWidget* w, const char* name, double v) {
    // Fix all four first, so that a control placed in pixels keeps its other values.
    const double l = twips::left(w), t = twips::top(w), wd = twips::width(w), h = twips::height(w);
    w->setProperty(kLeft, l);
    w->setProperty(kTop, t);
    w->setProperty(kWidth, wd);
    w->setProperty(kHeight, h);
    w->setProperty(name, v);
    apply(w);
}

// A stored twips value holds only while the pixel geometry still agrees with it (something else, such
// as a label sizing itself, may have moved the widget since).
double read(const QWidget* w, const char* name, int px, bool horizontal) {
    const double fromPx = horizontal ? twips::fromPixelsX(px) : twips::fromPixelsY(px);
    const double v = stored(w, name, fromPx);
    const int back = horizontal ? twips::toPixelsX(v) : twips::toPixelsY(v);
    return back == px ? v : fromPx;
}
} // namespace

namespace twips {

double perPixelX() {
    return 1440.0 / logicalDpiX();
}
double perPixelY() {
    return 1440.0 / logicalDpiY();
}
int toPixelsX(double tw) {
    return static_cast<int>(std::floor(tw / perPixelX() + 0.5));
}
int toPixelsY(double tw) {
    return static_cast<int>(std::floor(tw / perPixelY() + 0.5));
}
double fromPixelsX(double px) {
    return px * perPixelX();
}
double fromPixelsY(double px) {
    return px * perPixelY();
}
QPoint toPixels(double x, double y) {
    return {toPixelsX(x), toPixelsY(y)};
}

void setGeometry(QWidget* w, double l, double t, double wd, double h) {
    w->setProperty(kLeft, l);
    w->setProperty(kTop, t);
    w->setProperty(kWidth, wd);
    w->setProperty(kHeight, h);
    apply(w);
}
void setLeft(QWidget* w, double v) {
    setOne(w, kLeft, v);
}
void setTop(QWidget* w, double v) {
    setOne(w, kTop, v);
}
void setWidth(QWidget* w, double v) {
    setOne(w, kWidth, v);
}
void setHeight(QWidget* w, double v) {
    setOne(w, kHeight, v);
}
double left(const QWidget* w) {
    return read(w, kLeft, w->x(), true);
}
double top(const QWidget* w) {
    return read(w, kTop, w->y(), false);
}
double width(const QWidget* w) {
    return read(w, kWidth, w->width(), true);
}
double height(const QWidget* w) {
    return read(w, kHeight, w->height(), false);
}

namespace {
const QSize kUsualFrame(2 * 4, 4 + 4 + 22); // borders and a caption bar, close to a common desktop
}

QSize frameExtra(const QWidget* window) {
    // On a real display only a frame the window manager publishes counts: none where it publishes none
    // (a frame measured there may hold an invisible shadow, or change from run to run), and the usual one
    // only until it publishes the window's own.
    if (const std::optional<bool> known = windowframe::framesKnown()) {
        if (!*known) return {0, 0};
        if (window->isVisible())
            if (const std::optional<QSize> published = windowframe::publishedFrame(window)) return *published;
        return kUsualFrame;
    }
    if (window->isVisible()) {
        const QSize extra = window->frameGeometry().size() - window->size();
        if (extra.width() > 0 || extra.height() > 0) return extra;
    }
    return kUsualFrame;
}

QSize requestedClientSize(const QWidget* window) {
    return window->property("twipsRequestedClient").toSize();
}

// The outer size set last is read back exactly while the window still has the client size it gave.
double windowWidth(const QWidget* window) {
    const int px = window->width() + frameExtra(window).width();
    const QVariant v = window->property("twipsOuterWidth");
    if (v.isValid() && toPixelsX(v.toDouble()) == px) return v.toDouble();
    return fromPixelsX(px);
}
double windowHeight(const QWidget* window) {
    const int px = window->height() + frameExtra(window).height();
    const QVariant v = window->property("twipsOuterHeight");
    if (v.isValid() && toPixelsY(v.toDouble()) == px) return v.toDouble();
    return fromPixelsY(px);
}
double windowLeft(const QWidget* window) {
    return fromPixelsX(window->frameGeometry().x());
}
double windowTop(const QWidget* window) {
    return fromPixelsY(window->frameGeometry().y());
}

void setWindowSize(QWidget* window, double outerWidth, double outerHeight) {
    const QSize extra = frameExtra(window);
    window->setProperty("twipsOuterWidth", outerWidth);
    window->setProperty("twipsOuterHeight", outerHeight);
    resizeClient(window,
                 QSize(toPixelsX(outerWidth) - extra.width(), toPixelsY(outerHeight) - extra.height()));
}
void setWindowPosition(QWidget* window, double l, double t) {
    if (windowframe::placedByCompositor()) return;
    window->move(toPixelsX(l), toPixelsY(t));
}

void centreOnScreen(QWidget* window) {
    if (windowframe::placedByCompositor()) return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size() + frameExtra(window);
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

namespace {
const char* const kPlaced = "twipsPlacedOuter";      // the outer rectangle asked for, in pixels
const char* const kPlacedExtra = "twipsPlacedExtra"; // the frame it was applied with

} // namespace

void placeWindow(QWidget* window, double l, double t, double outerWidth, double outerHeight) {
    const QRect outer(toPixelsX(l), toPixelsY(t), toPixelsX(outerWidth), toPixelsY(outerHeight));
    window->setProperty(kPlaced, outer);
    window->setProperty("twipsOuterWidth", outerWidth);
    window->setProperty("twipsOuterHeight", outerHeight);
    const QSize extra = frameExtra(window);
    window->setProperty(kPlacedExtra, extra);
    resizeClient(window, QSize(outer.width() - extra.width(), outer.height() - extra.height()));
    // A Wayland compositor places its windows itself.
    if (!windowframe::placedByCompositor()) window->move(outer.topLeft());
}

void settleFrame(QWidget* window) {
    const QVariant placed = window->property(kPlaced);
    if (!placed.isValid() || !window->isVisible()) return;
    QSize real;
    if (const std::optional<bool> known = windowframe::framesKnown()) {
        if (!*known) return forgetPlacement(window); // placed as asked already: there is no frame to add
        const std::optional<QSize> published = windowframe::publishedFrame(window);
        // Not framed yet, or Qt does not know it yet (it places the frame by what it knows).
        if (!published || (!published->isNull() && window->frameGeometry().size() == window->size())) return;
        real = *published;
    } else {
        real = window->frameGeometry().size() - window->size();
        if (real.width() <= 0 && real.height() <= 0) return; // no frame yet (or none at all)
    }
    // Once only: from here the window's size and place are the user's.
    forgetPlacement(window);
    const QRect outer = placed.toRect();
    if (real != window->property(kPlacedExtra).toSize())
        resizeClient(window, QSize(outer.width() - real.width(), outer.height() - real.height()));
    if (window->frameGeometry().topLeft() != outer.topLeft()) window->move(outer.topLeft());
}

void forgetPlacement(QWidget* window) {
    window->setProperty(kPlaced, QVariant());
}

double clientWidth(const QWidget* window) {
    return fromPixelsX(window->width());
}
double clientHeight(const QWidget* window) {
    return fromPixelsY(window->height());
}

} // namespace twips
