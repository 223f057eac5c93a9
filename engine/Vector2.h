/*
 * A small value type: arithmetic returns new vectors, and only the compound assignments change one
 * in place. Lengths, distances and normalizing all rest on magnitude(), while interpolation is
 * left to Mathf one component at a time.
 */
#pragma once
// A 2D point or direction of floats (world units or screen pixels).

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root, so compare it with a squared limit: (3, 4) gives 25, not 5.
    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y; }
    // (3, 4) gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector instead of dividing
    // by almost nothing.
    [[nodiscard]] Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {Mathf::Lerp(a.x, b.x, t), Mathf::Lerp(a.y, b.y, t)};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise product (scales).
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact float comparison; values that went through different arithmetic may differ in the last
    // bits.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
