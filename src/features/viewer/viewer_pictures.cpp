/*
 * Draws each picture of the viewer window in code and returns a new QImage on every call. The
 * button faces and the small shift arrows start from a premultiplied, fully transparent canvas, so
 * only the drawn shape shows. The decoration is opaque RGB32 and is painted from edge to edge.
 * Back and Forward share one arrow outline, and the two list-shift triangles share one helper; in
 * both cases a pointsLeft flag picks the direction.
 */
#include "features/viewer/viewer_pictures.h"

#include "platform/design_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The canvas is filled with transparent because a freshly constructed QImage holds uninitialised
// pixels.
QImage transparent(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage arrow(bool pointsLeft) {
    // The arrow needs 14 x 12 pixels: its tip reaches x 13 and its shaft starts at x 1, with
    // half-pixel points at top and bottom so the 1-pixel pen lands on whole pixels.
    QImage image = transparent(14, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A head and a shaft, drawn for the right-pointing arrow and mirrored for the left.
    path.moveTo(13, 6);
    path.lineTo(7, 0.5);
    path.lineTo(7, 3.5);
    path.lineTo(1, 3.5);
    path.lineTo(1, 8.5);
    path.lineTo(7, 8.5);
    path.lineTo(7, 11.5);
    path.closeSubpath();
    // The transform maps x to 14 - x, a mirror about the canvas centre. The tip at x 13 moves to x
    // 1 and the shaft end at x 1 moves to x 13, so both arrows fill the same width.
    if (pointsLeft) path = QTransform(-1, 0, 0, 1, 14, 0).map(path);
    p.setPen(QPen(design::kMenuInk, 1));
    p.setBrush(Shade(300));
    p.drawPath(path);
    return image;
}

QImage triangle(bool pointsLeft) {
    QImage image = transparent(10, 10);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape;
    // The tip is at x 2 for left and x 8 for right, with the base 6 pixels away. Both triangles
    // fit one 10 x 10 canvas with a 1-pixel margin above and below.
    if (pointsLeft)
        shape << QPointF(2, 5) << QPointF(8, 1) << QPointF(8, 9);
    else
        shape << QPointF(8, 5) << QPointF(2, 1) << QPointF(2, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(design::kInk);
    p.drawPolygon(shape);
    return image;
}

} // namespace

namespace viewerpictures {

QImage deleteFile() {
    QImage image = transparent(14, 14);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(design::kInk, 1));
    p.setBrush(Qt::white);
    // The page outline sits on half-pixel coordinates so its 1-pixel antialiased pen covers whole
    // pixels.
    p.drawRect(QRectF(2.5, 0.5, 9, 12));
    // The cross is drawn after the page so it lies on top; round caps soften its four ends.
    p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 4), QPointF(11, 12));
    p.drawLine(QPointF(11, 4), QPointF(3, 12));
    return image;
}

QImage back() {
    return arrow(true);
}

QImage forward() {
    return arrow(false);
}

QImage shiftLeft() {
    return triangle(true);
}

QImage shiftRight() {
    return triangle(false);
}

QImage decoration() {
    // 2355 x 3435 twips at 15 twips a pixel.
    const int w = 157;
    const int h = 229;
    // An opaque format is enough here, because the sky gradient below covers every pixel.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, Shade(330));
    sky.setColorAt(1, Shade(230));
    p.fillRect(image.rect(), sky);

    // Soft light behind a cross, rays around it.
    const QPointF centre(w / 2.0, h * 0.36);
    // The centre is 36% of the way down, at (78.5, 82.44) for 157 x 229. The glow fades from a
    // warm white at the centre to fully clear at a radius of about 86 pixels.
    QRadialGradient glow(centre, w * 0.55);
    glow.setColorAt(0, QColor(255, 250, 225));
    glow.setColorAt(1, QColor(255, 250, 225, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, w * 0.55, w * 0.55);
    p.setPen(QPen(QColor(255, 244, 200, 150), 1.2));
    // Twenty-four rays, 15 degrees apart, go round the full circle. Each ray is about 110 pixels
    // long and is drawn only from 30% of its length outwards, which leaves a gap of about 33
    // pixels around the centre.
    for (int i = 0; i < 24; ++i) {
        QLineF ray(centre, centre + QPointF(w, 0));
        ray.setAngle(i * 15.0);
        ray.setLength(w * 0.7);
        p.drawLine(QLineF(ray.pointAt(0.3), ray.p2()));
    }
    p.setPen(QPen(design::kInk, 1));
    p.setBrush(QColor(0xFF, 0xF6, 0xD8));
    const double arm = 7;
    QPainterPath cross;
    cross.addRect(QRectF(centre.x() - arm / 2, centre.y() - 34, arm, 88));
    cross.addRect(QRectF(centre.x() - 26, centre.y() - 14, 52, arm));
    // simplified() merges the two overlapping rectangles into one outline, so the pen does not
    // draw their edges where they cross.
    p.drawPath(cross.simplified());

    // Hills at the foot, and a lilac frame.
    QPainterPath hills;
    hills.moveTo(0, h * 0.82);
    hills.cubicTo(w * 0.3, h * 0.74, w * 0.6, h * 0.9, w, h * 0.8);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(design::kLavender);
    p.drawPath(hills);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(design::kLilac, 3));
    // The frame is inset by 1.5 pixels so that the whole 3-pixel pen stays inside the image.
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    return image;
}

} // namespace viewerpictures
