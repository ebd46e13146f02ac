#include "platform/device_frame.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// Lies over the whole box, above its viewport and scroll bars, and lets every mouse event through.
class FrameOverlay : public QWidget {
public:
    explicit FrameOverlay(QFrame* box) : QWidget(box), box_(box) {
        setObjectName(box->objectName() + QStringLiteral("Frame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(box->rect());
        box->installEventFilter(this);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == box_ && e->type() == QEvent::Resize) setGeometry(box_->rect());
        // A child added later (a scroll bar made on demand) would lie above the frame.
        if (watched == box_ && e->type() == QEvent::ChildAdded) raise();
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (box_->frameWidth() <= 0 || width() < 3 || height() < 3) return;
        // The colours of the four sides as the style draws them at 100 %.
        QImage probe(9, 9, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        {
            QPainter pp(&probe);
            QStyleOptionFrame option;
            option.initFrom(box_);
            option.rect = probe.rect();
            option.frameShape = box_->frameShape();
            option.lineWidth = box_->lineWidth();
            option.midLineWidth = box_->midLineWidth();
            if (box_->frameShadow() == QFrame::Sunken)
                option.state |= QStyle::State_Sunken;
            else if (box_->frameShadow() == QFrame::Raised)
                option.state |= QStyle::State_Raised;
            box_->style()->drawControl(QStyle::CE_ShapedFrame, &option, &pp, box_);
        }
        const QColor left = probe.pixelColor(0, 4), right = probe.pixelColor(8, 4);
        const QColor top = probe.pixelColor(4, 0), bottom = probe.pixelColor(4, 8);

        // The device pixels the box owns: its edges rounded to the nearest device pixel boundary, halves up,
        // as the window system rounds them when it clips the box's painting.
        QPainter p(this);
        const QTransform toDevice = p.deviceTransform();
        const QRectF inDevice = toDevice.mapRect(QRectF(rect()));
        const auto boundary = [](double d) { return static_cast<int>(std::floor(d + 0.5)); };
        const int x0 = boundary(inDevice.left()), x1 = boundary(inDevice.right());
        const int y0 = boundary(inDevice.top()), y1 = boundary(inDevice.bottom());
        if (x1 - x0 < 3 || y1 - y0 < 3) return;
        const QTransform toLogical = toDevice.inverted();
        auto fill = [&](int x, int y, int w, int h, const QColor& c) {
            if (c.alpha() == 0) return;
            p.fillRect(toLogical.mapRect(QRectF(x, y, w, h)), c);
        };
        fill(x0, y0, x1 - x0, 1, top);
        fill(x0, y1 - 1, x1 - x0, 1, bottom);
        fill(x0, y0, 1, y1 - y0, left);
        fill(x1 - 1, y0, 1, y1 - y0, right);
    }

private:
    QFrame* box_;
};

} // namespace

namespace deviceframe {

void keep(QFrame* box) {
    new FrameOverlay(box);
}

} // namespace deviceframe
