#pragma once
// Screens that run the desktop at 125 %, 150 % or 200 % have more than one device pixel to each logical
// pixel. Every position, size and measure of the program stays logical (twips, 15 to a logical pixel);
// only the images that the program draws are kept in device pixels, with their device pixel ratio set,
// so that text, rules and gradients show at the screen's real resolution.
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

class QScreen;
class QWidget;

// A picture the program draws itself, at the device pixel ratio it is asked for.
using PictureDrawer = std::function<QImage(qreal ratio)>;

namespace devicescale {

// The device pixels that show a logical length or size at a ratio.
int devicePixels(double logical, qreal ratio);
QSize devicePixels(const QSize& logical, qreal ratio);
// The logical size of an image kept at its own ratio.
QSize logicalSize(const QImage& image);
// A new image of a logical size at a ratio: device pixels, the ratio set, filled.
QImage blankImage(const QSize& logical, qreal ratio, QImage::Format format, const QColor& fill);
// A new picture of a size in twips (at least one logical pixel each way) at a ratio, filled: the canvas
// the program's drawn pictures start from.
QImage canvas(double widthTwips, double heightTwips, qreal ratio, const QColor& fill,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied);
// The same picture in logical pixels, at a ratio of 1 (reduced smoothly when it was kept finer).
QImage atRatioOne(const QImage& image);

} // namespace devicescale

// Follows a window's device pixel ratio. When the window shows on, or moves to, a screen of another
// scale, or its screen's scale changes, every drawing surface and image control inside it is drawn
// again at the new ratio, and then `changed` runs, for what the window draws on its surfaces itself.
class ScaleWatch : public QObject {
    Q_OBJECT
public:
    ScaleWatch(QWidget* window, std::function<void()> changed);
    // Compares the window's ratio with the one things were drawn at, and redraws when they differ.
    void check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QScreen* screen);

    QWidget* window_;
    std::function<void()> changed_;
    qreal ratio_;
    bool windowFollowed_ = false;
    QList<QMetaObject::Connection> screenConnections_;
};
