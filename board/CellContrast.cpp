#include "board/CellContrast.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

double ToLinear(float channel) {
    const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

float ToSrgb(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    return static_cast<float>(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

}  // namespace

double CellContrast::Luminance(engine::Color c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

double CellContrast::Ratio(engine::Color a, engine::Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color CellContrast::Over(engine::Color top, engine::Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1.0f - a), top.g * a + bottom.g * (1.0f - a), top.b * a + bottom.b * (1.0f - a),
            1.0f};
}

engine::Color CellContrast::DrawnFill(engine::Color fill, engine::Color paper) {
    const engine::Color seen = Over(fill, paper);
    if (Ratio(seen, paper) >= MIN_FILL_CONTRAST) return fill;
    // Darker than the paper by the ratio (a colour lighter than a light paper by
    // 1.5 does not exist), with a little to spare for rounding to bytes. Scaling
    // the linear channels scales the luminance and keeps the hue.
    const double target = (Luminance(paper) + 0.05) / (MIN_FILL_CONTRAST + 0.02) - 0.05;
    const double now = Luminance(seen);
    const double k = now > 0.0 ? std::clamp(target / now, 0.0, 1.0) : 1.0;
    auto shade = [k](float c) { return ToSrgb(ToLinear(c) * k); };
    return {shade(seen.r), shade(seen.g), shade(seen.b), 1.0f};
}

}  // namespace game
