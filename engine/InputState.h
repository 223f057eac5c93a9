#pragma once
// The engine's input: the queue of raw events pushed by the backend and the
// snapshot the game reads (through Input) during a frame.

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/KeyCode.h"
#include "engine/Touch.h"

namespace engine {

class InputState {
public:
    enum class RawKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Wheel };
    struct RawEvent {
        RawKind kind;
        int id = 0;  // finger id, mouse button or key
        Vector2 position;
        float amount = 0.0f;
    };

    void Push(const RawEvent& event) { queue_.push_back(event); }
    // Start of a frame: ages last frame's snapshot and applies queued events,
    // keeping for the next frame any event that would change the same finger,
    // button or key a second time.
    void BeginFrame();

    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    [[nodiscard]] bool MouseDown(int button) const;
    [[nodiscard]] bool MouseHeld(int button) const;
    [[nodiscard]] bool MouseUp(int button) const;
    // The mouse alone (the event system follows it when no finger is down).
    [[nodiscard]] bool RawMouseDown(int button) const { return rawMouse_[static_cast<std::size_t>(button)].down; }
    [[nodiscard]] bool RawMouseHeld(int button) const { return rawMouse_[static_cast<std::size_t>(button)].held; }
    [[nodiscard]] bool RawMouseUp(int button) const { return rawMouse_[static_cast<std::size_t>(button)].up; }
    [[nodiscard]] Vector2 rawMousePosition() const { return mousePosition_; }
    [[nodiscard]] Vector2 pointerPosition() const { return pointerPosition_; }
    [[nodiscard]] float wheel() const { return wheel_; }
    [[nodiscard]] bool KeyDown(KeyCode k) const { return keys_[Index(k)].down; }
    [[nodiscard]] bool KeyHeld(KeyCode k) const { return keys_[Index(k)].held; }
    [[nodiscard]] bool KeyUp(KeyCode k) const { return keys_[Index(k)].up; }

private:
    struct Button {
        bool down = false, held = false, up = false;
    };
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    bool Apply(const RawEvent& e);  // false: leave it for the next frame
    Touch* FindTouch(int fingerId);

    std::deque<RawEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<Vector2> touchPrevious_;  // positions at the end of the last frame, by index
    std::vector<int> touchChanged_;       // fingers that began or ended this frame
    std::array<Button, 3> mouse_{};        // 0 left (also the first finger), 1 right, 2 middle
    std::array<Button, 3> rawMouse_{};     // the mouse alone
    std::array<Button, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::optional<int> primaryFinger_;
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
    Vector2 mousePosition_;
    Vector2 pointerPosition_;
    float wheel_ = 0.0f;
};

}  // namespace engine
