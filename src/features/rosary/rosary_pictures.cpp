/*
 * Paints the two pictures with QPainter on canvases from devicescale::canvas at the ratio asked
 * for. Drawing is in logical pixels, and every shape is placed as a fraction of the logical width
 * and height, so it scales with the canvas. Each later shape covers the ones before it, so each
 * picture is painted back to front. The rosary is a gradient ground, a chain and beads on an oval,
 * a medal, a pendant and a cross. The book is a page block, a cover with a darker spine, a gold
 * frame and cross, and a ribbon.
 */
#include "features/rosary/rosary_pictures.h"

#include "platform/design_look.h"
#include "platform/device_scale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

const QColor kBead(0x3A, 0x4A, 0x9A);
const QColor kBigBead(0x2B, 0x36, 0x78);
const QColor kChain(0x9C, 0x9C, 0xB4);
const QColor kGold(0xC8, 0xA0, 0x40);
const QColor kGoldDark(0x8E, 0x6C, 0x22);

// A bead with a little light on its upper left.
void bead(QPainter& p, QPointF at, double r, const QColor& colour) {
    // The gradient's centre sits 0.35 r up and left of the bead's centre, with radius 1.3 r.
    // Points of the bead farther than 1.3 r from that centre take the darkest colour.
    QRadialGradient shine(at - QPointF(r * 0.35, r * 0.35), r * 1.3);
    shine.setColorAt(0, colour.lighter(190));
    shine.setColorAt(0.45, colour);
    shine.setColorAt(1, colour.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(at, r, r);
}

} // namespace

namespace rosarypictures {

QImage rosary(qreal ratio) {
    QImage img = devicescale::canvas(3270, 4890, ratio, design::kBack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter works in logical pixels.
    const QSize logical = devicescale::logicalSize(img);
    const double w = logical.width(), h = logical.height();

    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, QColor(0xF6, 0xF5, 0xFF));
    ground.setColorAt(1, design::kLilac);
    p.fillRect(QRectF(0, 0, w, h), ground);

    // The loop: 54 beads around an oval whose foot is the centre medal.
    const QPointF centre(w / 2, h * 0.33);
    const double rx = w * 0.39, ry = h * 0.25;
    // y grows downward, so angle π/2 is the oval's lowest point, where the medal hangs.
    auto onLoop = [&](double a) { return centre + QPointF(rx * std::cos(a), ry * std::sin(a)); };
    const double gap = 0.2; // radians left free on each side of the medal
    const double start = std::numbers::pi / 2 + gap;
    // Beads run from π/2 + 0.2 over 2π − 0.4 radians, leaving 0.4 radians free around the medal.
    const double span = 2 * std::numbers::pi - 2 * gap;
    p.setPen(QPen(kChain, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath chain;
    chain.moveTo(onLoop(start - gap));
    // The chain starts at π/2 and covers the full 2π in 120 straight segments, passing through the
    // medal's place.
    for (int i = 1; i <= 120; ++i)
        chain.lineTo(onLoop(start - gap + (span + 2 * gap) * i / 120.0));
    p.drawPath(chain);
    const int beads = 54;
    for (int i = 0; i < beads; ++i) {
        // Each bead sits in the middle of its 1/54 slot of the span.
        const double a = start + span * (i + 0.5) / beads;
        // Every eleventh bead opens a decade.
        const bool large = i % 11 == 10;
        bead(p, onLoop(a), large ? w * 0.026 : w * 0.017, large ? kBigBead : kBead);
    }

    // The centre medal and the pendant.
    const QPointF medal = onLoop(std::numbers::pi / 2);
    const double x = medal.x();
    const double crossTop = h * 0.80;
    p.setPen(QPen(kChain, 1.2));
    // The line is drawn before the medal, so the medal covers its top end.
    p.drawLine(QPointF(x, medal.y()), QPointF(x, crossTop));
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(kGold);
    p.drawEllipse(medal, w * 0.04, w * 0.05);
    const double pendantTop = medal.y() + w * 0.09;
    // The pendant's length is cut into six pitches. The five beads sit at 0.5 to 4.5 pitches, the
    // first and last large, and the rest stays bare chain above the cross.
    const double pitch = (crossTop - pendantTop) / 6;
    for (int i = 0; i < 5; ++i) {
        const bool large = i == 0 || i == 4;
        bead(p, QPointF(x, pendantTop + pitch * (i + 0.5)), large ? w * 0.026 : w * 0.017,
             large ? kBigBead : kBead);
    }

    // The cross.
    const double arm = w * 0.035;
    QLinearGradient gold(x - arm, 0, x + arm, 0);
    gold.setColorAt(0, kGold.lighter(125));
    gold.setColorAt(1, kGoldDark);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(gold);
    QPainterPath cross;
    cross.addRect(QRectF(x - arm / 2, crossTop, arm, h * 0.17));
    cross.addRect(QRectF(x - arm * 2.2, crossTop + h * 0.045, arm * 4.4, arm));
    // simplified merges the two overlapping rectangles into one outline, so the pen draws no edge
    // of the upright across the crossbar.
    p.drawPath(cross.simplified());
    return img;
}

QImage holyBible(qreal ratio) {
    QImage img = devicescale::canvas(1500, 1800, ratio, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize logical = devicescale::logicalSize(img);
    const double w = logical.width(), h = logical.height();

    // The page block shows on the right and at the foot, under the cover.
    p.setPen(QPen(QColor(0xB8, 0xA8, 0x88), 1));
    p.setBrush(QColor(0xF6, 0xF0, 0xDC));
    // The page block is set right of and below the cover (0.14 against 0.06 of the width, 0.08
    // against 0.03 of the height), so only those edges show.
    p.drawRoundedRect(QRectF(w * 0.14, h * 0.08, w * 0.80, h * 0.86), 3, 3);
    for (int i = 1; i <= 4; ++i) {
        // Four page lines stacked 1.5 logical pixels apart, upward from 0.93 of the height.
        const double y = h * 0.93 - i * 1.5;
        p.drawLine(QPointF(w * 0.2, y), QPointF(w * 0.92, y));
    }

    // The cover, with its spine a shade darker.
    QLinearGradient leather(0, 0, w, h);
    leather.setColorAt(0, QColor(0x8E, 0x2A, 0x35));
    leather.setColorAt(1, QColor(0x5E, 0x15, 0x20));
    p.setPen(QPen(QColor(0x40, 0x0C, 0x14), 1));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(w * 0.06, h * 0.03, w * 0.80, h * 0.86), 4, 4);
    // A translucent fill over the cover's left tenth darkens it into the spine.
    p.fillRect(QRectF(w * 0.06, h * 0.03, w * 0.10, h * 0.86), QColor(0x4A, 0x10, 0x18, 150));

    // A gold frame and a gold cross on the cover.
    p.setPen(QPen(kGold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w * 0.22, h * 0.09, w * 0.58, h * 0.74));
    const double cx = w * 0.51, arm = w * 0.07;
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(cx - arm / 2, h * 0.22, arm, h * 0.44));
    p.drawRect(QRectF(cx - arm * 2.1, h * 0.33, arm * 4.2, arm));

    // The ribbon.
    p.setBrush(QColor(0xD8, 0xB0, 0x40));
    QPainterPath ribbon;
    // Five points: a strip hanging below the cover, with a notch cut into its foot.
    ribbon.moveTo(w * 0.70, h * 0.89);
    ribbon.lineTo(w * 0.76, h * 0.89);
    ribbon.lineTo(w * 0.76, h * 0.99);
    ribbon.lineTo(w * 0.73, h * 0.96);
    ribbon.lineTo(w * 0.70, h * 0.99);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    return img;
}

} // namespace rosarypictures
