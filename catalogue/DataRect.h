#pragma once
// A puzzle's square in its atlas: left edge x, top edge y measured downwards
// from the atlas's top edge, and the side in pixels (the board is size × size cells).

#include <cstdint>

namespace game {

struct DataRect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t size = 0;

    constexpr bool operator==(const DataRect&) const = default;
};

}  // namespace game
