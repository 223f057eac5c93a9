/*
 * Turns one 64-bit state into raw bits, fractions and ranges, all drawn through Next(). An extra
 * draw anywhere shifts the results of later ones, so a seeded run depends on the order of calls.
 */
#include "engine/Random.h"

namespace engine {

Random& Random::Shared() {
    static Random random;
    return random;
}

void Random::Seed(std::uint64_t seed) { state_ = seed; }

// SplitMix64: small, fast and well spread even for neighbouring seeds.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision, so the largest result is 1 - 2^-53.
double Random::Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

float Random::Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range uses no draw, and returning here keeps the modulo below from dividing by
    // zero.
    if (maxExclusive <= min) return min;
    // Widened first, because the span of two ints can exceed an int. For 3 to 7 the span is 4, and
    // a draw of 10 gives 3 + 2 = 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
