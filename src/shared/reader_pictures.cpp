/*
 * Draws the reader's pictures and icons in code, each a QImage made for a given device pixel ratio
 * by devicescale::canvas or blankImage. Painting uses the logical size taken back from the image
 * (widthOf, heightOf), so shapes are placed as fractions or fixed offsets of that size and come
 * out alike at every ratio. icon draws one of the named icons on a 16 by 16 image; drawnIcon wraps
 * it for a ratio chosen later, and iconSet gathers its images for several ratios into a QIcon.
 */
#include "shared/reader_pictures.h"

#include "platform/design_look.h"
#include "platform/device_scale.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <cstring>

namespace {
using design::kInk;
using design::kLavender;

// The logical size of a picture being drawn: what its painter's coordinates span.
double widthOf(const QImage& img) {
    return devicescale::logicalSize(img).width();
}
double heightOf(const QImage& img) {
    return devicescale::logicalSize(img).height();
}

// At a ratio of 1 a one-pixel pen on whole coordinates fills the pixel to the right of and below the
// line; at other ratios the pen is centred on that logical pixel, so the outline stays where it was.
void alignThinPen(QPainter& p, qreal ratio) {
    // Called on a painter without antialiasing (thumb), where the half-unit shift decides which
    // pixels a one-unit line covers.
    if (ratio != 1) p.translate(0.5, 0.5);
}

QImage arrow(bool up, qreal ratio) {
    // A pale square framed in one unit with a filled triangle; the up and down forms mirror each
    // other about the middle (0.28 and 0.68 of the height against 0.72 and 0.32).
    QImage img = devicescale::canvas(192, 204, ratio, QColor(0xEC, 0xF8, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img), h = heightOf(img);
    p.setPen(QPen(QColor(0x94, 0xA4, 0xBE), 1));
    // The half-unit offset and the size less one keep the antialiased frame inside the picture's
    // edge pixels rather than half outside them.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    QPainterPath tri;
    if (up) {
        tri.moveTo(w / 2, h * 0.28);
        tri.lineTo(w * 0.80, h * 0.68);
        tri.lineTo(w * 0.20, h * 0.68);
    } else {
        tri.moveTo(w / 2, h * 0.72);
        tri.lineTo(w * 0.80, h * 0.32);
        tri.lineTo(w * 0.20, h * 0.32);
    }
    tri.closeSubpath();
    p.fillPath(tri, kInk);
    return img;
}
} // namespace

namespace readerpictures {

QImage titleBanner(qreal ratio) {
    // A band over the middle 76% of the height (0.12 to 0.88) that fades from kBack's colour at
    // alpha 0 at both ends through lilac to a near white centre, with lavender rules along its
    // edges over the middle 80% of the width.
    QImage img = devicescale::canvas(6624, 648, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img), h = heightOf(img);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(design::kBack.red(), design::kBack.green(), design::kBack.blue(), 0));
    g.setColorAt(0.2, design::kLilac);
    g.setColorAt(0.5, QColor(0xF6, 0xF4, 0xFF));
    g.setColorAt(0.8, design::kLilac);
    g.setColorAt(1, QColor(design::kBack.red(), design::kBack.green(), design::kBack.blue(), 0));
    p.fillRect(QRectF(0, h * 0.12, w, h * 0.76), g);
    p.setPen(QPen(kLavender, 1));
    p.drawLine(QPointF(w * 0.1, h * 0.12), QPointF(w * 0.9, h * 0.12));
    p.drawLine(QPointF(w * 0.1, h * 0.88), QPointF(w * 0.9, h * 0.88));
    return img;
}

// A soft glow of radius 0.46 of the width, a ring at 0.62 of that radius and a cross whose upright
// runs from 0.5 of the radius above the centre to 0.55 below, its bar 0.14 above; pen widths grow
// with the width.
QImage pageBackground(qreal ratio) {
    QImage img = devicescale::canvas(4200, 4200, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img);
    const QPointF c(w / 2.0, heightOf(img) / 2.0);
    const double r = w * 0.46;
    QRadialGradient glow(c, r);
    glow.setColorAt(0, QColor(0xF7, 0xF6, 0xFF, 180));
    glow.setColorAt(1, QColor(0xF7, 0xF6, 0xFF, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    // A faint cross inside a ring.
    p.setPen(QPen(QColor(0xDF, 0xDD, 0xF8), w * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    // FlatCap ends each arm at its end point instead of half a pen width beyond it.
    p.setPen(QPen(QColor(0xE4, 0xE2, 0xFA), w * 0.045, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.55));
    p.drawLine(QPointF(c.x() - r * 0.32, c.y() - r * 0.14), QPointF(c.x() + r * 0.32, c.y() - r * 0.14));
    return img;
}

QImage panelPicture(qreal ratio) {
    // A figure on a lavender to pale sky gradient: a halo centred at 0.3 of the height, a blue
    // mantle of two mirrored curves widening to the bottom edge, a white robe and a face over the
    // halo's centre.
    QImage img = devicescale::canvas(2328, 2400, ratio, design::kBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img), h = heightOf(img);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, kLavender);
    sky.setColorAt(1, QColor(0xF4, 0xF3, 0xFF));
    p.fillRect(QRectF(0, 0, w, h), sky);
    QRadialGradient halo(QPointF(w / 2, h * 0.3), w * 0.35);
    halo.setColorAt(0, QColor(255, 252, 230));
    halo.setColorAt(1, QColor(255, 252, 230, 0));
    p.setBrush(halo);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2, h * 0.3), w * 0.35, w * 0.35);
    QPainterPath mantle;
    mantle.moveTo(w * 0.5, h * 0.2);
    mantle.cubicTo(w * 0.3, h * 0.22, w * 0.28, h * 0.6, w * 0.18, h);
    mantle.lineTo(w * 0.82, h);
    mantle.cubicTo(w * 0.72, h * 0.6, w * 0.7, h * 0.22, w * 0.5, h * 0.2);
    p.fillPath(mantle, QColor(90, 110, 190));
    QPainterPath robe;
    robe.moveTo(w * 0.42, h * 0.4);
    robe.lineTo(w * 0.36, h);
    robe.lineTo(w * 0.64, h);
    robe.lineTo(w * 0.58, h * 0.4);
    p.fillPath(robe, QColor(248, 246, 240));
    p.setBrush(QColor(242, 214, 190));
    p.drawEllipse(QPointF(w * 0.5, h * 0.3), w * 0.08, h * 0.06);
    return img;
}

QImage arrowUp(qreal ratio) {
    return arrow(true, ratio);
}
QImage arrowDown(qreal ratio) {
    return arrow(false, ratio);
}

// Drawn without antialiasing on whole units: a frame one unit inside the right and bottom edges
// and three grip lines two units apart about the middle, from 3 units in on the left to 4 on the
// right.
QImage thumb(qreal ratio) {
    QImage img = devicescale::canvas(192, 204, ratio, QColor(0xB9, 0xCC, 0xE8));
    QPainter p(&img);
    alignThinPen(p, ratio);
    p.setPen(kInk);
    // Truncated to whole units so the frame and lines fall on whole coordinates.
    const int w = static_cast<int>(widthOf(img)), h = static_cast<int>(heightOf(img));
    p.drawRect(0, 0, w - 1, h - 1);
    for (int i = -1; i <= 1; ++i)
        p.drawLine(3, h / 2 + 2 * i, w - 4, h / 2 + 2 * i);
    return img;
}

QImage yearButton(qreal ratio) {
    QImage img = devicescale::canvas(240, 240, ratio, design::kBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, w - 3, w - 4));
    p.fillRect(QRectF(1.5, 2.5, w - 3, 3.5), QColor(0xC0, 0x40, 0x40));
    p.setPen(kInk);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawPoint(QPointF(4.5 + c * 3.5, 9 + r * 3));
    return img;
}

// A filled triangle pointing up, its corners half a unit inside the edges so the antialiased edge
// stays in the picture.
QImage moveUp(qreal ratio) {
    QImage img = devicescale::canvas(180, 120, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img), h = heightOf(img);
    QPainterPath t;
    t.moveTo(w / 2.0, 0.5);
    t.lineTo(w - 0.5, h - 0.5);
    t.lineTo(0.5, h - 0.5);
    t.closeSubpath();
    p.fillPath(t, kInk);
    return img;
}

QImage moveDown(qreal ratio) {
    // The ratio is set again on the mirrored copy so that it keeps moveUp's logical size.
    QImage img = moveUp(ratio).mirrored(false, true);
    img.setDevicePixelRatio(ratio);
    return img;
}

// A navy tick through three points given as fractions of the size: from the left middle down to
// near the bottom, then up to the top right.
QImage checkMark(qreal ratio) {
    QImage img = devicescale::canvas(192, 120, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0x80), 1.6));
    const double w = widthOf(img), h = heightOf(img);
    p.drawPolyline(
        QPolygonF({QPointF(w * 0.1, h * 0.5), QPointF(w * 0.4, h * 0.9), QPointF(w * 0.9, h * 0.1)}));
    return img;
}

// A black triangle pointing right, filling the picture from its left corners to the middle of its
// right edge.
QImage submenuArrow(qreal ratio) {
    QImage img = devicescale::canvas(60, 108, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthOf(img), h = heightOf(img);
    QPainterPath t;
    t.moveTo(0, 0);
    t.lineTo(w, h / 2.0);
    t.lineTo(0, h);
    t.closeSubpath();
    p.fillPath(t, Qt::black);
    return img;
}

// A name that matches none of the branches gives a transparent icon. Names are compared by their
// text with strcmp, so any string with the same text picks the same drawing.
QImage icon(const char* name, qreal ratio) {
    QImage img =
        devicescale::blankImage(QSize(16, 16), ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x3A, 0x5A, 0xB0);
    const QColor paper(0xFF, 0xFF, 0xFF);
    // A sheet at (x, y) framed in ink, the 0.5 offsets placing the one-unit pen on pixel centres,
    // with rules every 2 units from 3 below its top to before its last unit; for page(1, 1, 9, 11)
    // the rules fall at 4, 6, 8 and 10 (plus 0.5).
    auto page = [&](double x, double y, double w, double h) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(x + 0.5, y + 0.5, w, h));
        p.setPen(QPen(QColor(0x90, 0x90, 0xB0), 1));
        for (double ly = y + 3; ly < y + h - 1; ly += 2)
            p.drawLine(QPointF(x + 2.5, ly + 0.5), QPointF(x + w - 1.5, ly + 0.5));
    };
    if (!std::strcmp(name, "copy")) {
        // The second sheet is drawn last, so it covers the first where they overlap.
        page(1, 1, 9, 11);
        page(5, 4, 9, 11);
    } else if (!std::strcmp(name, "html")) {
        page(2, 1, 11, 14);
        p.setPen(QPen(blue, 1.5));
        p.drawText(QRectF(2, 4, 12, 10), Qt::AlignCenter, QStringLiteral("e"));
    } else if (!std::strcmp(name, "text") || !std::strcmp(name, "notes")) {
        page(2, 1, 11, 14);
        if (!std::strcmp(name, "notes")) {
            p.setPen(QPen(QColor(0xC0, 0x80, 0x20), 2));
            p.drawLine(QPointF(8, 13), QPointF(14, 4));
        }
    } else if (!std::strcmp(name, "print")) {
        // A printer: the paper going in at the back, the body, the printed sheet coming out.
        page(4, 0, 8, 6);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xC8, 0xCC, 0xDC));
        // The body spans the whole width between the two sheets, covering the lower part of the
        // back sheet.
        p.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1, 1);
        page(4, 9, 8, 6);
    } else if (!std::strcmp(name, "help")) {
        p.setBrush(blue);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    } else if (!std::strcmp(name, "textsize")) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 1, 10, 14), Qt::AlignCenter, QStringLiteral("A"));
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRectF(8, 5, 8, 10), Qt::AlignCenter, QStringLiteral("a"));
    } else if (!std::strcmp(name, "hide") || !std::strcmp(name, "show")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(design::kLilac);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(QColor(0x70, 0x90, 0xD0));
        p.setPen(Qt::NoPen);
        QPainterPath hill;
        hill.moveTo(2, 13);
        hill.lineTo(6, 7);
        hill.lineTo(10, 11);
        hill.lineTo(12, 9);
        hill.lineTo(14, 13);
        hill.closeSubpath();
        p.drawPath(hill);
        if (!std::strcmp(name, "show")) {
            p.setPen(QPen(blue, 1.5));
            p.drawLine(QPointF(4, 5), QPointF(12, 5));
        }
    } else if (!std::strcmp(name, "cross")) {
        // Two brown bars: an upright 2.5 units wide and a cross bar 3.5 units below its top.
        p.fillRect(QRectF(7, 1, 2.5, 14), QColor(0x8B, 0x5A, 0x2B));
        p.fillRect(QRectF(3, 4.5, 10.5, 2.5), QColor(0x8B, 0x5A, 0x2B));
    } else if (!std::strcmp(name, "handout")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(QColor(0x70, 0x90, 0xD0));
        p.drawRect(QRectF(4.5, 3.5, 7, 5));
        p.drawLine(QPointF(4, 11.5), QPointF(12, 11.5));
    } else if (!std::strcmp(name, "paste")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xC8, 0xA0, 0x60));
        p.drawRect(QRectF(2.5, 2.5, 10, 12));
        page(6, 6, 8, 9);
    } else if (!std::strcmp(name, "bookmark")) {
        // A ribbon with a notch cut up from the middle of its bottom edge to y 11.
        QPainterPath b;
        b.moveTo(4, 1);
        b.lineTo(12, 1);
        b.lineTo(12, 15);
        b.lineTo(8, 11);
        b.lineTo(4, 15);
        b.closeSubpath();
        p.fillPath(b, QColor(0xC0, 0x40, 0x40));
    } else if (!std::strcmp(name, "rename")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 4.5, 13, 7));
        p.drawLine(QPointF(5.5, 6), QPointF(5.5, 10));
    } else if (!std::strcmp(name, "delete")) {
        // Two red strokes corner to corner, 2.2 units wide.
        p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2.2));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    } else if (!std::strcmp(name, "search")) {
        // A ring with a handle from its lower right towards the corner.
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
    }
    return img;
}

PictureDrawer drawnIcon(const char* name) {
    // Only the pointer is captured, so the name must stay valid for as long as the drawer is kept,
    // as a string literal does.
    return [name](qreal ratio) { return icon(name, ratio); };
}

QIcon iconSet(const char* name) {
    // Ratios 1 and 2 always, then each screen's ratio not listed already, so every screen in use
    // has an image made for its ratio.
    QList<qreal> ratios{1, 2};
    for (const QScreen* s : QGuiApplication::screens())
        if (!ratios.contains(s->devicePixelRatio())) ratios.append(s->devicePixelRatio());
    QIcon set;
    for (qreal ratio : ratios)
        set.addPixmap(QPixmap::fromImage(icon(name, ratio)));
    return set;
}

} // namespace readerpictures
