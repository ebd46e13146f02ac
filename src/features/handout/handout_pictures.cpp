/*
 * Draws the handout's pictures with QPainter onto canvases from devicescale, in fractions of each
 * canvas's logical size so that the shapes fit it at any pixel ratio. stMaryMsg paints an arched
 * sky frame, clips to it, and then lays the halo, mantle, robe, face, hands and stars over it,
 * each on top of the one before. icon picks one of three drawing helpers by index, and each helper
 * draws in a square of side s.
 */
#include "features/handout/handout_pictures.h"

#include "platform/design_look.h"
#include "platform/device_scale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The body's top right corner is cut from (0.78 s, 0.1 s) to (0.9 s, 0.22 s). Only the body has an
// outline.
void drawSave(QPainter& p, double s) {
    // A diskette: body, label and shutter.
    p.setPen(QPen(design::kInk, 1));
    p.setBrush(QColor(0x3A, 0x5A, 0xB0));
    QPainterPath body;
    body.moveTo(s * 0.1, s * 0.1);
    body.lineTo(s * 0.78, s * 0.1);
    body.lineTo(s * 0.9, s * 0.22);
    body.lineTo(s * 0.9, s * 0.9);
    body.lineTo(s * 0.1, s * 0.9);
    body.closeSubpath();
    p.drawPath(body);
    // The pen is turned off here, so the label, the shutter and the dark slot on it are drawn
    // without outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.24, s * 0.52, s * 0.52, s * 0.34));
    p.setBrush(QColor(0xC8, 0xD0, 0xE8));
    p.drawRect(QRectF(s * 0.28, s * 0.12, s * 0.4, s * 0.26));
    p.setBrush(design::kInk);
    p.drawRect(QRectF(s * 0.56, s * 0.15, s * 0.08, s * 0.2));
}

// Qt takes arc angles in sixteenths of a degree. Each arc spans 130°, one starting at 30° and the
// other at 210°, so the two are half a turn apart. FlatCap ends them square beneath the heads.
void drawRefresh(QPainter& p, double s) {
    // Two arrows chasing each other round a circle.
    QPen pen(QColor(0x2E, 0x8B, 0x57), s * 0.12, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(s * 0.2, s * 0.2, s * 0.6, s * 0.6);
    p.drawArc(ring, 30 * 16, 130 * 16);
    p.drawArc(ring, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    // The heads are filled with the arcs' own colour, so each arrow reads as one shape.
    p.setBrush(pen.color());
    auto head = [&](QPointF tip, QPointF a, QPointF b) {
        QPainterPath t;
        t.moveTo(tip);
        t.lineTo(a);
        t.lineTo(b);
        t.closeSubpath();
        p.drawPath(t);
    };
    head(QPointF(s * 0.08, s * 0.46), QPointF(s * 0.1, s * 0.26), QPointF(s * 0.34, s * 0.38));
    head(QPointF(s * 0.92, s * 0.54), QPointF(s * 0.9, s * 0.74), QPointF(s * 0.66, s * 0.62));
}

// The back is drawn before the front flap, which slopes out to 0.96 s so that the flap overlaps
// the back and the folder looks open.
void drawOpen(QPainter& p, double s) {
    // An open folder.
    p.setPen(QPen(QColor(0x8B, 0x6A, 0x20), 1));
    p.setBrush(QColor(0xE8, 0xC0, 0x60));
    QPainterPath back;
    back.moveTo(s * 0.08, s * 0.82);
    back.lineTo(s * 0.08, s * 0.2);
    back.lineTo(s * 0.36, s * 0.2);
    back.lineTo(s * 0.44, s * 0.3);
    back.lineTo(s * 0.84, s * 0.3);
    back.lineTo(s * 0.84, s * 0.82);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD8, 0x80));
    QPainterPath front;
    front.moveTo(s * 0.08, s * 0.82);
    front.lineTo(s * 0.22, s * 0.46);
    front.lineTo(s * 0.96, s * 0.46);
    front.lineTo(s * 0.84, s * 0.82);
    front.closeSubpath();
    p.drawPath(front);
}

} // namespace

namespace handoutpictures {

QImage stMaryMsg(qreal ratio) {
    QImage image = devicescale::canvas(1068, 1236, ratio, Qt::white, QImage::Format_RGB32);
    const double w = devicescale::logicalSize(image).width();
    const double h = devicescale::logicalSize(image).height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // An arched frame of soft sky.
    QPainterPath arch;
    arch.moveTo(w * 0.06, h * 0.97);
    arch.lineTo(w * 0.06, h * 0.36);
    // The arc starts at 180° and sweeps −180°, across the top from left to right. The ellipse
    // spans 0.03 h to 0.69 h, so its left point lies at 0.36 h, where the preceding lineTo ends.
    arch.arcTo(QRectF(w * 0.06, h * 0.03, w * 0.88, h * 0.66), 180, -180);
    arch.lineTo(w * 0.94, h * 0.97);
    arch.closeSubpath();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x9D, 0xB4, 0xE6));
    sky.setColorAt(1, design::kLilac);
    p.setPen(QPen(design::kInk, 1));
    p.setBrush(sky);
    p.drawPath(arch);
    // The mantle reaches h and the halo reaches 0.3 w from the head, both beyond the frame. The
    // clip cuts them at its edge.
    p.setClipPath(arch);

    // Halo.
    const QPointF head(w * 0.5, h * 0.3);
    QRadialGradient halo(head, w * 0.3);
    halo.setColorAt(0, QColor(255, 250, 215));
    halo.setColorAt(0.5, QColor(255, 238, 170, 200));
    // The halo's alpha reaches 0 at its radius, so the halo has no visible edge.
    halo.setColorAt(1, QColor(255, 238, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(head, w * 0.3, w * 0.3);

    // Mantle, robe, face and joined hands.
    QPainterPath mantle;
    mantle.moveTo(w * 0.5, h * 0.2);
    mantle.cubicTo(w * 0.3, h * 0.21, w * 0.27, h * 0.45, w * 0.2, h * 0.66);
    mantle.cubicTo(w * 0.15, h * 0.82, w * 0.12, h * 0.93, w * 0.1, h);
    mantle.lineTo(w * 0.9, h);
    mantle.cubicTo(w * 0.88, h * 0.93, w * 0.85, h * 0.82, w * 0.8, h * 0.66);
    // The last curve ends at the mantle's starting point, which closes the outline.
    mantle.cubicTo(w * 0.73, h * 0.45, w * 0.7, h * 0.21, w * 0.5, h * 0.2);
    QLinearGradient blue(0, h * 0.2, 0, h);
    blue.setColorAt(0, QColor(70, 100, 190));
    blue.setColorAt(1, QColor(30, 50, 120));
    p.setBrush(blue);
    p.drawPath(mantle);
    QPainterPath robe;
    robe.moveTo(w * 0.41, h * 0.38);
    robe.cubicTo(w * 0.37, h * 0.6, w * 0.35, h * 0.85, w * 0.33, h);
    robe.lineTo(w * 0.67, h);
    robe.cubicTo(w * 0.65, h * 0.85, w * 0.63, h * 0.6, w * 0.59, h * 0.38);
    robe.closeSubpath();
    p.setBrush(QColor(245, 243, 236));
    p.drawPath(robe);
    p.setBrush(QColor(242, 214, 190));
    p.drawEllipse(head, w * 0.09, h * 0.06);
    QPainterPath hands;
    hands.moveTo(w * 0.5, h * 0.46);
    hands.lineTo(w * 0.455, h * 0.56);
    hands.lineTo(w * 0.545, h * 0.56);
    hands.closeSubpath();
    p.drawPath(hands);

    // A crown of stars.
    p.setBrush(QColor(255, 255, 255, 230));
    for (int i = 0; i < 7; ++i) {
        // The seven angles run from 200° in steps of 23.3°, ending at 339.8°. With y pointing
        // down, every sine in that range is negative, so the stars form an arc above the head.
        // Their radius is a fixed 1.2 and does not scale with the canvas.
        const double a = (200 + i * 23.3) * M_PI / 180;
        p.drawEllipse(QPointF(head.x() + w * 0.2 * std::cos(a), head.y() + w * 0.2 * std::sin(a)), 1.2, 1.2);
    }
    return image;
}

QImage icon(int index, qreal ratio) {
    // The transparent ground leaves everything outside the drawing see-through.
    QImage img = devicescale::canvas(288, 288, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = devicescale::logicalSize(img).width();
    // Any index other than 0 or 1, negatives included, draws the folder.
    if (index == 0)
        drawSave(p, s);
    else if (index == 1)
        drawRefresh(p, s);
    else
        drawOpen(p, s);
    return img;
}

} // namespace handoutpictures
