#pragma once
// What is really known of the frame a window manager puts around a top-level window. Under X11 a window
// manager that publishes _NET_FRAME_EXTENTS says exactly how wide it draws; without it (XWayland under
// some compositors, some window managers) the frame Qt reports may include an invisible shadow or be a
// guess, and on Wayland a client neither knows its frame nor places itself.
#include <QSize>
#include <optional>

class QWidget;

namespace windowframe {

// True on Wayland: the compositor places windows; move() and centring are ignored there.
bool placedByCompositor();

// Whether frames are known at all on this display: under X11, when the window manager says it publishes
// _NET_FRAME_EXTENTS; never on Wayland. Empty on other platforms (offscreen), where nothing is asked.
std::optional<bool> framesKnown();

// The frame the window manager has published for this window (left + right, top + bottom), in pixels;
// empty when it has published none (yet), or when the platform has no such thing.
std::optional<QSize> publishedFrame(const QWidget* window);

// On Wayland, makes the reader window (the top-level window named "Form1") the transient parent of
// `window`, as the message boxes and the About window have it: the compositor then keeps the window with
// the reader. Elsewhere nothing changes.
void ownedByReader(QWidget* window);

} // namespace windowframe
