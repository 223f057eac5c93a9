#pragma once
// The seeded generator behind every random choice of the game. One shared
// instance, seeded from the command line (--seed), so a scripted run makes the
// same choices every time; tests may make their own. The numbers depend only on
// the seed, not on the standard library's distributions.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    [[nodiscard]] static Random& Shared();

    void Seed(std::uint64_t seed);
    // The next raw 64 bits.
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Value();
    // Uniform float in [min, max] (the pitch range, a particle's speed).
    float Range(float min, float max);
    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
