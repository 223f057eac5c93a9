/*
 * Holds colours as floats for arithmetic and as bytes for storage, with conversions both ways. The
 * constructors and operator* do not clamp, so a Color may leave 0..1; Color32::From brings it back
 * into range.
 */
#pragma once
// Colours: Color is four floats 0..1 (what components hold), Color32 four bytes
// (what textures store). Conversions round to the nearest byte.

#include <cmath>
#include <cstdint>

#include "engine/Mathf.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    // From 0..255 byte values, e.g. Color::FromBytes(211, 149, 139).
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    static Color Lerp(Color x, Color y, float t) {
        return {Mathf::Lerp(x.r, y.r, t), Mathf::Lerp(x.g, y.g, t), Mathf::Lerp(x.b, y.b, t),
                Mathf::Lerp(x.a, y.a, t)};
    }

    // Multiplies channel by channel, alpha included, so white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly. A colour that went through bytes may differ from its source: 0.5
    // becomes 128, which reads back as about 0.502.
    constexpr bool operator==(const Color&) const = default;
};

// The default is fully transparent black, whereas a default Color is opaque.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 From(Color c) {
        // Clamping comes first so that the cast cannot wrap: 1.2 gives 255, where 306 would have
        // become 50.
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    [[nodiscard]] constexpr Color ToColor() const {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
