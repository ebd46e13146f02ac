#include "features/documents/document_pictures.h"

#include "platform/design_look.h"
#include "platform/twips.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// A four-petalled flower; drawn again one tile further on each side, so that a flower cut by one edge
// of the tile continues at the opposite edge.
void flower(QPainter& p, QPointF at, double r, QSize tile) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPointF c = at + QPointF(dx * tile.width(), dy * tile.height());
            p.setBrush(QColor(0xE2, 0xDE, 0xFA));
            for (int k = 0; k < 4; ++k) {
                const double a = k * std::numbers::pi / 2 + std::numbers::pi / 4;
                p.drawEllipse(c + QPointF(r * std::cos(a), r * std::sin(a)), r * 0.75, r * 0.75);
            }
            p.setBrush(QColor(0xF4, 0xEE, 0xD8));
            p.drawEllipse(c, r * 0.45, r * 0.45);
        }
}

} // namespace

namespace documentpictures {

QImage background() {
    QImage img(std::max(1, twips::toPixelsX(2112)), std::max(1, twips::toPixelsY(1152)),
               QImage::Format_RGB32);
    img.fill(QColor(0xF5, 0xF4, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QSize tile = img.size();
    const double w = tile.width(), h = tile.height();
    flower(p, QPointF(w * 0.25, h * 0.25), h * 0.07, tile);
    flower(p, QPointF(w * 0.75, h * 0.75), h * 0.07, tile);
    // Dots between them, for an even texture.
    p.setBrush(QColor(0xE8, 0xE6, 0xFB));
    for (QPointF dot : {QPointF(w * 0.75, h * 0.25), QPointF(w * 0.25, h * 0.75)})
        p.drawEllipse(dot, h * 0.03, h * 0.03);
    return img;
}

} // namespace documentpictures
