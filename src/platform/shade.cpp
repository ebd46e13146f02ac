/*
 * Computes one gradient colour from a level.
 */
#include "platform/shade.h"

#include "platform/vb_math.h"

#include <algorithm>

namespace design {

Rgb shadeRgb(double v) {
    // Clamped above only; a negative level stays negative.
    auto q = [](double x) { return static_cast<int>(std::min<long long>(255, vbmath::roundHalfEven(x))); };
    return {q(0.75 * v), q(0.75 * v), q(v)};
}

} // namespace design
