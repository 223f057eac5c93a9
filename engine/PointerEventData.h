#pragma once
// What a UI pointer handler learns about the pointer that reached it.

#include "engine/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // The finger id of a touch, or -1 for the mouse.
    int pointerId = -1;
    Vector2 position;       // screen pixels now
    Vector2 pressPosition;  // where it went down
    Vector2 delta;          // movement since the last frame
    float scrollDelta = 0.0f;
    GameObject* pointerPress = nullptr;  // the object that received the down
    bool dragging = false;
};

}  // namespace engine
