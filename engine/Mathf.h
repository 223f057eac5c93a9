#pragma once
// Small float helpers shared by the engine and the game.

#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Tolerance used when game time is compared with a wait (0.5 s at 1/60 s is 30 frames).
    static constexpr double TimeEpsilon = 1e-4;

    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Unclamped would overshoot; like every caller in the game expects, t is limited to 0..1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
    }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
};

}  // namespace engine
