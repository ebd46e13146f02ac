#include "platform/device_scale.h"

#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace devicescale {

int devicePixels(double logical, qreal ratio) {
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

QSize devicePixels(const QSize& logical, qreal ratio) {
    return {devicePixels(logical.width(), ratio), devicePixels(logical.height(), ratio)};
}

// Device sizes are rounded, so the logical size is the nearest whole number of logical pixels.
QSize logicalSize(const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    return {devicePixels(image.width() / ratio, 1), devicePixels(image.height() / ratio, 1)};
}

QImage blankImage(const QSize& logical, qreal ratio, QImage::Format format, const QColor& fill) {
    QImage image(devicePixels(logical, ratio), format);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

QImage canvas(double widthTwips, double heightTwips, qreal ratio, const QColor& fill, QImage::Format format) {
    const QSize logical(std::max(1, twips::toPixelsX(widthTwips)),
                        std::max(1, twips::toPixelsY(heightTwips)));
    return blankImage(logical, ratio, format, fill);
}

QImage atRatioOne(const QImage& image) {
    if (image.devicePixelRatio() == 1) return image;
    QImage one = image.scaled(logicalSize(image), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    one.setDevicePixelRatio(1);
    return one;
}

} // namespace devicescale

ScaleWatch::ScaleWatch(QWidget* window, std::function<void()> changed)
    : QObject(window), window_(window), changed_(std::move(changed)), ratio_(window->devicePixelRatioF()) {
    window->installEventFilter(this);
}

bool ScaleWatch::eventFilter(QObject* watched, QEvent* event) {
    // The window has a screen of its own from its first showing on; until then it draws at the ratio of
    // the screen it was made for.
    if (watched == window_ && event->type() == QEvent::Show) {
        if (!windowFollowed_ && window_->windowHandle()) {
            windowFollowed_ = true;
            connect(window_->windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
                follow(screen);
                check();
            });
            follow(window_->windowHandle()->screen());
        }
        check();
    }
    return QObject::eventFilter(watched, event);
}

void ScaleWatch::follow(QScreen* screen) {
    for (const QMetaObject::Connection& c : screenConnections_)
        disconnect(c);
    screenConnections_.clear();
    if (!screen) return;
    // A screen's new scale is announced as a change of its dots per inch; the windows on it take the new
    // ratio as that change is handled, so the check comes after.
    screenConnections_.append(connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScaleWatch::check,
                                      Qt::QueuedConnection));
    screenConnections_.append(
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScaleWatch::check, Qt::QueuedConnection));
}

void ScaleWatch::check() {
    const qreal ratio = window_->devicePixelRatioF();
    if (ratio == ratio_) return;
    ratio_ = ratio;
    for (PictureBox* surface : window_->findChildren<PictureBox*>())
        surface->refreshScale();
    for (ImageControl* image : window_->findChildren<ImageControl*>())
        image->refreshScale();
    if (changed_) changed_();
}
