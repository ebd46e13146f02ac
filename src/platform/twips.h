#pragma once
// Twips, the unit of every position and size in the program's windows: 1440 to the inch, 15 to a pixel
// at 96 dots per inch, following the screen's logical DPI. Controls keep their geometry in twips (as
// dynamic properties) so that values read back are the values set; the pixel geometry follows.
#include <QPoint>
#include <QRect>

class QWidget;

namespace twips {

double perPixelX();
double perPixelY();

int toPixelsX(double tw);
int toPixelsY(double tw);
double fromPixelsX(double px);
double fromPixelsY(double px);
QPoint toPixels(double x, double y);

// Geometry of a control in twips, relative to its parent's client area.
void setGeometry(QWidget* w, double left, double top, double width, double height);
void setLeft(QWidget* w, double v);
void setTop(QWidget* w, double v);
void setWidth(QWidget* w, double v);
void setHeight(QWidget* w, double v);
double left(const QWidget* w);
double top(const QWidget* w);
double width(const QWidget* w);
double height(const QWidget* w);

// A top-level window's outer size and position (client area plus frame) in twips.
double windowWidth(const QWidget* window);
double windowHeight(const QWidget* window);
double windowLeft(const QWidget* window);
double windowTop(const QWidget* window);
void setWindowSize(QWidget* window, double outerWidth, double outerHeight);
void setWindowPosition(QWidget* window, double left, double top);
// Client size in twips (ScaleWidth, ScaleHeight).
double clientWidth(const QWidget* window);
double clientHeight(const QWidget* window);

// Places a window's outer frame in the middle of the screen's available area.
void centreOnScreen(QWidget* window);

// Gives a window an outer size and frame position, in twips. Until the window manager's frame is known
// the usual one is assumed; the placement is remembered, and settleFrame applies it again once the real
// frame shows, so that the outer size and the frame's place are exactly those asked for.
void placeWindow(QWidget* window, double left, double top, double outerWidth, double outerHeight);
// Call when the window is shown, moved or resized: the first time a real frame shows, corrects the size
// and place for it and forgets the placement (forgotten also a little after the window was shown, when
// no frame comes at all).
void settleFrame(QWidget* window);
void forgetPlacement(QWidget* window);

// Frame sizes added to the client area by the window manager, in pixels: on a real display the frame the
// window manager publishes for the window (the usual one until it does, none where it publishes none, as
// on Wayland); elsewhere the measured frame, or the usual one before the window is shown.
QSize frameExtra(const QWidget* window);

// The client size (pixels) the program last gave the window through these functions: a size other than
// this one at the end came from the user (or the window manager), not from the program.
QSize requestedClientSize(const QWidget* window);

} // namespace twips
