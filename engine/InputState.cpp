/*
 * Builds each frame's input snapshot from queued raw events. BeginFrame ages the last snapshot,
 * feeds the queue to Apply until an event has to wait, works out touch movement, and merges mouse
 * button 0 with one leading finger into the primary pointer. rawMouse_ keeps what the mouse alone
 * did, while mouse_, read by MouseDown, MouseHeld and MouseUp, is the merged result. Down and up
 * flags last from one BeginFrame to the next, so it belongs once at the start of a frame.
 */
#include "engine/InputState.h"

#include <algorithm>

namespace engine {

Touch* InputState::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// The index is not checked; callers must pass a valid button, as Input does.
bool InputState::MouseDown(int button) const { return mouse_[static_cast<std::size_t>(button)].down; }
bool InputState::MouseHeld(int button) const { return mouse_[static_cast<std::size_t>(button)].held; }
bool InputState::MouseUp(int button) const { return mouse_[static_cast<std::size_t>(button)].up; }

void InputState::BeginFrame() {
    // Age last frame's snapshot.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      // A finished touch stays for one snapshot, so readers can
                                      // see its end, and goes here.
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    touchPrevious_.clear();
    for (auto& t : touches_) {
        // touchPrevious_ runs parallel to touches_ by index. It is rebuilt after the erase, and
        // TouchDown appends to both lists to keep them in step.
        touchPrevious_.push_back(t.position);
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    touchChanged_.clear();
    // Only the edges are cleared; held carries over until a release is applied.
    for (auto& b : rawMouse_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    wheel_ = 0.0f;

    while (!queue_.empty()) {
        // A refused event stays at the front and holds back everything behind it, whatever the
        // device, so order is kept. A key's down and up queued together take two frames.
        if (!Apply(queue_.front())) break;
        queue_.pop_front();
    }

    // Movement since the last frame.
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.phase == TouchPhase::Began || i >= touchPrevious_.size()) continue;
        // Several moves in one frame add up: x going from 100 to 103 to 107 gives 7. A touch that
        // began this frame keeps a zero delta.
        t.deltaPosition = t.position - touchPrevious_[i];
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2{}) t.phase = TouchPhase::Moved;
    }

    // The primary pointer: mouse button 0, or the first finger that went down
    // while no other was driving it.
    primaryDown_ = primaryUp_ = false;
    if (primaryFinger_) {
        Touch* t = FindTouch(*primaryFinger_);
        if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            primaryUp_ = true;
            primaryHeld_ = false;
            if (t != nullptr) pointerPosition_ = t->position;
            primaryFinger_.reset();
        } else {
            pointerPosition_ = t->position;
        }
    }
    // On the frame the leading finger lifts, no other takes over, so its up and a new finger's
    // down never share a frame. Only a finger in its Began frame qualifies: a second one already
    // down does not become primary later.
    if (!primaryFinger_ && !primaryUp_) {
        for (const auto& t : touches_) {
            if (t.phase == TouchPhase::Began) {
                primaryFinger_ = t.fingerId;
                primaryDown_ = true;
                primaryHeld_ = true;
                pointerPosition_ = t.position;
                break;
            }
        }
    }
    // On the up frame the position stays where the finger lifted, so the release is read there;
    // the mouse position returns the next frame.
    if (!primaryFinger_ && !primaryUp_) pointerPosition_ = mousePosition_;

    mouse_ = rawMouse_;
    mouse_[0].down = rawMouse_[0].down || primaryDown_;
    mouse_[0].held = rawMouse_[0].held || primaryHeld_;
    // Up is reported only when the other source is not holding: releasing the mouse while the
    // finger still drives the pointer gives no up, and the reverse holds too.
    mouse_[0].up = (rawMouse_[0].up && !primaryHeld_) || (primaryUp_ && !rawMouse_[0].held);
}

bool InputState::Apply(const RawEvent& e) {
    auto changedThisFrame = [this](int id) {
        return std::find(touchChanged_.begin(), touchChanged_.end(), id) != touchChanged_.end();
    };
    switch (e.kind) {
        case RawKind::TouchDown: {
            // Must precede the FindTouch test: a finger that ended this frame is still listed, and
            // its new press would be dropped as already down instead of waiting.
            if (changedThisFrame(e.id)) return false;
            if (FindTouch(e.id) != nullptr) return true;  // already down
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
            touchPrevious_.push_back(e.position);
            touchChanged_.push_back(e.id);
            return true;
        }
        case RawKind::TouchMove: {
            Touch* t = FindTouch(e.id);
            // Returning true uses the event up, so a move for an unknown or finished finger is
            // dropped and does not block the queue.
            if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            t->position = e.position;
            return true;
        }
        case RawKind::TouchUp:
        case RawKind::TouchCancel: {
            Touch* t = FindTouch(e.id);
            if (t == nullptr) return true;
            if (changedThisFrame(e.id)) return false;  // began this frame: end it in the next
            t->position = e.position;
            t->phase = e.kind == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            touchChanged_.push_back(e.id);
            return true;
        }
        case RawKind::MouseDown: {
            Button& b = rawMouse_[static_cast<std::size_t>(e.id)];
            // One edge per button per frame: a double click queued at once (down, up, down, up) is
            // spread over four frames.
            if (b.down || b.up) return false;
            // Set only once the event is accepted, so a waiting press does not move the pointer
            // early.
            mousePosition_ = e.position;
            if (b.held) return true;
            b.down = b.held = true;
            return true;
        }
        case RawKind::MouseUp: {
            Button& b = rawMouse_[static_cast<std::size_t>(e.id)];
            if (b.down || b.up) return false;
            mousePosition_ = e.position;
            // A release without a known press moves the pointer but reports no up.
            if (!b.held) return true;
            b.up = true;
            b.held = false;
            return true;
        }
        case RawKind::MouseMove: mousePosition_ = e.position; return true;
        case RawKind::KeyDown: {
            Button& k = keys_[static_cast<std::size_t>(e.id)];
            if (k.down || k.up) return false;
            if (k.held) return true;  // key repeat from the system: ignored
            k.down = k.held = true;
            return true;
        }
        case RawKind::KeyUp: {
            Button& k = keys_[static_cast<std::size_t>(e.id)];
            if (k.down || k.up) return false;
            if (!k.held) return true;
            k.up = true;
            k.held = false;
            return true;
        }
        // Wheel events never wait for a later frame themselves; steps of 1 and 2 in one frame read
        // as 3.
        case RawKind::Wheel: wheel_ += e.amount; return true;
    }
    return true;
}

}  // namespace engine
