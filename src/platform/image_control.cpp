#include "platform/image_control.h"

#include "platform/picture_box.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace {

// A drawn control that works as a button: its name, and a press action that clicks it.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ImageControl*>(widget())->clicked();
    }
};

QAccessibleInterface* buttonFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<ImageControl*>(object);
    return control && control->isKeyboardButton() ? new ButtonAccessible(control) : nullptr;
}

} // namespace

ImageControl::ImageControl(QWidget* parent, const QString& name) : MouseControl(parent, name) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageControl::setKeyboardButton(const QString& name) {
    static const bool installed = (QAccessible::installFactory(buttonFactory), true);
    Q_UNUSED(installed);
    keyboardButton_ = true;
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus); // a click leaves the keyboard where it was, as the mouse user expects
}

void ImageControl::keyPressEvent(QKeyEvent* e) {
    const bool press = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (keyboardButton_ && press && e->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    MouseControl::keyPressEvent(e);
}

void ImageControl::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason r = e->reason();
    focusFromKeys_ = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    update();
    MouseControl::focusInEvent(e);
}

void ImageControl::focusOutEvent(QFocusEvent* e) {
    focusFromKeys_ = false;
    update();
    MouseControl::focusOutEvent(e);
}

void ImageControl::setPicture(const QImage& picture) {
    drawer_ = nullptr;
    picture_ = picture;
    update();
}

void ImageControl::setDrawnPicture(const PictureDrawer& drawer) {
    drawer_ = drawer;
    picture_ = drawer_(devicePixelRatioF());
    update();
}

bool ImageControl::refreshScale() {
    if (!drawer_ || picture_.devicePixelRatio() == devicePixelRatioF()) return false;
    picture_ = drawer_(devicePixelRatioF());
    update();
    return true;
}

void ImageControl::autoSize() {
    if (picture_.isNull()) return;
    const QSize own = devicescale::logicalSize(picture_);
    twips::setWidth(this, twips::fromPixelsX(own.width() + (border_ ? 2 : 0)));
    twips::setHeight(this, twips::fromPixelsY(own.height() + (border_ ? 2 : 0)));
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect inner = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!picture_.isNull()) {
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(inner, picture_);
        } else {
            // A picture kept at another ratio than the screen's (a copy made before a change of scale) is
            // reduced or enlarged smoothly.
            p.setRenderHint(QPainter::SmoothPixmapTransform,
                            picture_.devicePixelRatio() != devicePixelRatioF());
            p.drawImage(QRect(inner.topLeft(), devicescale::logicalSize(picture_)), picture_);
        }
    }
    if (border_) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (focusFromKeys_ && hasFocus()) {
        p.setPen(QPen(QColor(0x00, 0x00, 0x40), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

ShapeControl::ShapeControl(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (maskOver_) {
        // What lies beneath, ANDed with the fill colour. The surface beneath is already painted into the
        // window's pixels when a shape that is not opaque paints, so the AND is done there, on the area
        // being painted only, with no copy of what lies beneath.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.fillRect(rect(), fill_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        p.fillRect(rect(), fill_);
    }
    if (border_.isValid()) {
        // Each ring of the border one pixel further in, so the whole width lies inside the rectangle.
        p.setPen(border_);
        for (int ring = 0; ring < borderWidth_; ++ring)
            p.drawRect(rect().adjusted(ring, ring, -1 - ring, -1 - ring));
    }
}
