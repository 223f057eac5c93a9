#pragma once
// Routes the frame's pointers to UI elements: for each touch (several at once)
// or the mouse when no finger is down, the topmost raycast target under it gets
// pointer down, up, click, drag and scroll events (see PointerHandlers.h).

#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/PointerEventData.h"
#include "engine/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class InputState;

class EventSystem {
public:
    // Movement in pixels after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    void Process(const InputState& input);
    void Clear() { pointers_.clear(); }

    // The topmost raycast target under a screen point (draw order), or null.
    [[nodiscard]] static Graphic* RaycastTopmost(Vector2 screenPoint);
    // Every raycast target under the point, topmost first.
    [[nodiscard]] static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // True when any pointer is over a raycast target this frame.
    [[nodiscard]] bool IsPointerOverUI() const { return overUI_; }

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press;     // received the down
        Ref<GameObject> clickTarget;
        Ref<GameObject> drag;      // receives drag events once dragging
        bool eligibleForClick = false;
    };
    void Down(int id, Vector2 pos);
    void Move(int id, Vector2 pos, Vector2 delta);
    void Up(int id, Vector2 pos, bool canceled = false);

    std::map<int, PointerState> pointers_;
    bool overUI_ = false;
};

}  // namespace engine
