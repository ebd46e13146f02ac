#pragma once
// The colour rule of every gradient in the program: a level v gives red = green = 0.75 v and blue = v,
// each rounded halves to even and at most 255.
namespace design {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

Rgb shadeRgb(double v);

} // namespace design
