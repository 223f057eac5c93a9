#pragma once
// The size of the game's screen in pixels, set by the backend. Origin at the
// bottom-left corner, y upwards.

#include "engine/Rect.h"

namespace engine {

class Screen {
public:
    [[nodiscard]] static int width();
    [[nodiscard]] static int height();
    [[nodiscard]] static Rect rect() {
        return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
    }
};

}  // namespace engine
