#pragma once
// Random play for soak runs. Each call gives the next action as a few script
// lines, chosen from what the screen shows after the last frame: a tap on one
// of its active buttons, a stroke over the board's cells, a pad key, the back
// key, a drag, a pinch, the wheel, a pause and resume, undo or redo, or a
// wait. The same seed on the same build plays the same actions.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Soak {
public:
    explicit Soak(std::uint64_t seed) : rng_(seed) {}

    [[nodiscard]] std::vector<std::string> Next();

private:
    [[nodiscard]] int Below(int n);  // 0 .. n-1
    [[nodiscard]] bool Chance(double p);
    [[nodiscard]] std::vector<std::string> TapButton();
    [[nodiscard]] std::vector<std::string> Stroke();
    [[nodiscard]] std::vector<std::string> Pinch();
    [[nodiscard]] std::vector<std::string> Swipe();
    [[nodiscard]] std::vector<std::string> PadKey();
    [[nodiscard]] std::vector<std::string> Wait();

    std::mt19937_64 rng_;
};

}  // namespace engine
