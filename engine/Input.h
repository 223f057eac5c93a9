#pragma once
// The input snapshot of the current frame, and the backend's way in.
//
// Game side: touches, the primary pointer (mouse button 0, also driven by the
// first finger down), the right mouse button (1), keys and the wheel, as they
// were at the start of this frame. Screen pixels, origin bottom-left, y up.
//
// Backend side: Push* records raw events at any time; the engine turns them into
// the snapshot at the start of the next frame. A press and its release that
// arrive before the same frame are seen in two frames (down, then up), so no tap
// is lost.

#include <vector>

#include "engine/KeyCode.h"
#include "engine/Touch.h"
#include "engine/Vector2.h"

namespace engine {

class Input {
public:
    [[nodiscard]] static int touchCount();
    // Touches in the order their fingers went down. i must be in 0 .. touchCount()-1.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& touches();

    // button 0: the primary pointer; 1: the right mouse button.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector2 mousePosition();
    // Wheel steps this frame, positive away from the user.
    [[nodiscard]] static float mouseScrollDelta();

    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);

    // Backend side.
    static void PushTouchDown(int fingerId, Vector2 position);
    static void PushTouchMove(int fingerId, Vector2 position);
    static void PushTouchUp(int fingerId, Vector2 position, bool canceled = false);
    static void PushMouseDown(int button, Vector2 position);
    static void PushMouseMove(Vector2 position);
    static void PushMouseUp(int button, Vector2 position);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);
    static void PushWheel(float steps);
};

}  // namespace engine
