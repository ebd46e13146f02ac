/*
 * Paints the splash picture layer by layer onto one image: a dark-to-lavender sky, a warm halo, a
 * blue mantle, a white robe, the face and hands, then stars. Every coordinate is a fraction of the
 * picture's pixel width or height, so the figure keeps its proportions at any size.
 */
#include "shared/splash_picture.h"

#include "platform/design_look.h"
#include "platform/device_scale.h"
#include "platform/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage drawSplashPicture(qreal ratio) {
    // The size in pixels follows from the twip constants; the ratio is passed to blankImage along
    // with it.
    const int w = twips::toPixelsX(kSplashPictureWidth);
    const int h = twips::toPixelsY(kSplashPictureHeight);
    QImage image = devicescale::blankImage(QSize(w, h), ratio, QImage::Format_RGB32, design::kInk);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, design::kInk);
    sky.setColorAt(1, design::kLavender);
    p.fillRect(QRect(0, 0, w, h), sky);

    // A halo of light behind the head.
    const QPointF head(w / 2.0, h * 0.27);
    // The halo's radius, 0.42 of the width, also sizes the ellipse drawn with it, so the gradient
    // fades to transparent exactly at the ellipse's edge.
    QRadialGradient halo(head, w * 0.42);
    halo.setColorAt(0, QColor(255, 250, 220));
    halo.setColorAt(0.35, QColor(255, 240, 190, 200));
    halo.setColorAt(1, QColor(255, 240, 190, 0));
    p.setBrush(halo);
    p.setPen(Qt::NoPen);
    p.drawEllipse(head, w * 0.42, w * 0.42);

    // Veil and mantle: one flowing shape.
    QPainterPath mantle;
    // The mantle starts and ends at the top of the head, 0.17 of the height, so the path closes on
    // itself; its bottom edge runs along 0.98.
    mantle.moveTo(w * 0.50, h * 0.17);
    mantle.cubicTo(w * 0.30, h * 0.18, w * 0.26, h * 0.40, w * 0.22, h * 0.62);
    mantle.cubicTo(w * 0.18, h * 0.80, w * 0.14, h * 0.92, w * 0.12, h * 0.98);
    mantle.lineTo(w * 0.88, h * 0.98);
    mantle.cubicTo(w * 0.86, h * 0.92, w * 0.82, h * 0.80, w * 0.78, h * 0.62);
    mantle.cubicTo(w * 0.74, h * 0.40, w * 0.70, h * 0.18, w * 0.50, h * 0.17);
    QLinearGradient blue(0, h * 0.17, 0, h);
    blue.setColorAt(0, QColor(70, 100, 190));
    blue.setColorAt(1, QColor(30, 50, 120));
    p.setBrush(blue);
    p.drawPath(mantle);

    // Robe.
    QPainterPath robe;
    robe.moveTo(w * 0.40, h * 0.36);
    robe.cubicTo(w * 0.36, h * 0.60, w * 0.34, h * 0.85, w * 0.32, h * 0.98);
    robe.lineTo(w * 0.68, h * 0.98);
    robe.cubicTo(w * 0.66, h * 0.85, w * 0.64, h * 0.60, w * 0.60, h * 0.36);
    robe.closeSubpath();
    p.setBrush(QColor(245, 243, 236));
    p.drawPath(robe);

    // Face and joined hands.
    p.setBrush(QColor(242, 214, 190));
    // The face shares the halo's centre at 0.27 of the height, so the light sits directly behind
    // it.
    p.drawEllipse(QPointF(w * 0.50, h * 0.27), w * 0.085, h * 0.052);
    QPainterPath hands;
    hands.moveTo(w * 0.50, h * 0.44);
    hands.lineTo(w * 0.455, h * 0.53);
    hands.lineTo(w * 0.545, h * 0.53);
    hands.closeSubpath();
    p.drawPath(hands);

    // A few stars.
    p.setBrush(QColor(255, 255, 255, 220));
    const QPointF stars[] = {{0.12, 0.08}, {0.88, 0.10}, {0.20, 0.20},
                             {0.82, 0.24}, {0.10, 0.34}, {0.90, 0.38}};
    for (const QPointF& s : stars)
        p.drawEllipse(QPointF(w * s.x(), h * s.y()), 1.6, 1.6);
    return image;
}
