#pragma once
// Game time of the current engine. It advances only by the frame time given to
// Engine::Frame (fixed in headless runs), never from a clock.

namespace engine {

class Time {
public:
    // The frame time of the current frame, in seconds.
    [[nodiscard]] static float deltaTime();
    // Game time at the start of the current frame: the sum of all frame times so far.
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    // Frames begun so far; 1 during the first frame.
    [[nodiscard]] static long long frameCount();
};

}  // namespace engine
