#pragma once
// One finger on the screen in the current frame's input snapshot.

#include "engine/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  // movement since the last frame (zero when it began)
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
