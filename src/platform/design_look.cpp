#include "platform/design_look.h"

QColor Shade(double v) {
    const design::Rgb c = design::shadeRgb(v);
    return {c.red, c.green, c.blue};
}

namespace design {

QString inkStyle(const QColor& colour) {
    return QStringLiteral("color: %1; background: transparent;").arg(colour.name());
}

} // namespace design
