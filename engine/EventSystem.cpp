/*
 * Turns the frame's input snapshot into handler calls on UI objects. Process passes each touch, or
 * mouse button 0 as pointer -1 when there are no touches, to Down, Move or Up, which share one
 * PointerState per pointer id in pointers_. Down picks the targets by raycast and stores them;
 * Move and Up work from those stored targets and ignore an id that had no Down. A last sweep in
 * Process drops entries whose pointer is no longer held.
 */
#include "engine/EventSystem.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputState.h"
#include "engine/PointerHandlers.h"

namespace engine {
namespace {

// The nearest object at or above start with an active, enabled handler of kind I.
template <class I>
std::pair<GameObject*, I*> FindHandler(GameObject* start) {
    for (GameObject* go = start; go != nullptr;) {
        for (const auto& c : go->components()) {
            // A disabled handler does not end the search: the walk goes on to later components and
            // then to the ancestors.
            if (auto* h = dynamic_cast<I*>(c.get()); h != nullptr && c->isActiveAndEnabled()) return {go, h};
        }
        Transform* parent = go->transform()->parent();
        go = parent != nullptr ? parent->gameObject() : nullptr;
    }
    return {nullptr, nullptr};
}

// Unlike FindHandler this does not climb. It serves targets already chosen, so a handler disabled
// since the press gets nothing, and a Ref that yields null can be passed straight in.
template <class I>
I* HandlerOn(GameObject* go) {
    if (go == nullptr) return nullptr;
    for (const auto& c : go->components()) {
        if (auto* h = dynamic_cast<I*>(c.get()); h != nullptr && c->isActiveAndEnabled()) return h;
    }
    return nullptr;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    std::vector<DrawItem> items = DrawList::BuildUI();
    // Items come in draw order, so walking them backwards puts the topmost hit first, which
    // RaycastTopmost relies on.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* g = dynamic_cast<Graphic*>(it->component);
        if (g == nullptr || !g->raycastTarget) continue;
        if (it->clip && !it->clip->Contains(screenPoint)) continue;
        if (g->ContainsScreenPoint(screenPoint)) hits.push_back(g);
    }
    return hits;
}

Graphic* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::Process(const InputState& input) {
    overUI_ = false;
    const auto& touches = input.touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            switch (t.phase) {
                case TouchPhase::Began: Down(t.fingerId, t.position); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: Move(t.fingerId, t.position, t.deltaPosition); break;
                case TouchPhase::Ended: Up(t.fingerId, t.position); break;
                case TouchPhase::Canceled: Up(t.fingerId, t.position, true); break;
            }
        }
    } else {
        Vector2 pos = input.rawMousePosition();
        // The down test must come before the held test, because InputState sets both flags on the
        // frame of a press.
        if (input.RawMouseDown(0)) {
            Down(-1, pos);
        } else if (input.RawMouseHeld(0)) {
            auto it = pointers_.find(-1);
            // The mouse has no delta of its own, so it comes from the stored position: from (100,
            // 50) to (104, 50) gives (4, 0).
            Vector2 last = it != pointers_.end() ? it->second.data.position : pos;
            Move(-1, pos, pos - last);
        } else if (input.RawMouseUp(0)) {
            Up(-1, pos);
        }
    }
    if (input.wheel() != 0.0f) {
        Vector2 pos = input.rawMousePosition();
        if (Graphic* hit = RaycastTopmost(pos)) {
            // The wheel needs no press and leaves pointers_ alone. Over a child without a scroll
            // handler it goes to the nearest ancestor that has one.
            auto [go, handler] = FindHandler<IScrollHandler>(hit->gameObject());
            if (handler != nullptr) {
                PointerEventData data;
                data.position = pos;
                data.scrollDelta = input.wheel();
                handler->OnScroll(data);
            }
        }
    }
    // A pointer whose finger is gone without an up (lost) is forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        bool present = it->first == -1 ? (touches.empty() && input.RawMouseHeld(0)) : false;
        for (const Touch& t : touches) {
            if (t.fingerId == it->first && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) present = true;
        }
        // Both branches give the next entry, so the loop header has no increment.
        it = present ? std::next(it) : pointers_.erase(it);
    }
}

void EventSystem::Down(int id, Vector2 pos) {
    PointerState& p = pointers_[id];
    // A reused id starts afresh. The entry stays even when nothing is hit; it then has no targets,
    // so Move only tracks its position and Up sends nothing.
    p = PointerState{};
    p.data.pointerId = id;
    p.data.position = pos;
    p.data.pressPosition = pos;
    Graphic* hit = RaycastTopmost(pos);
    if (hit == nullptr) return;
    overUI_ = true;
    GameObject* target = hit->gameObject();
    auto [downGo, down] = FindHandler<IPointerDownHandler>(target);
    auto [clickGo, click] = FindHandler<IPointerClickHandler>(target);
    auto [dragGo, drag] = FindHandler<IDragHandler>(target);
    // The three targets may be different objects: a press on a button inside a draggable list can
    // have the button as press and click target and the list as drag target.
    p.press = downGo != nullptr ? downGo : clickGo;
    p.clickTarget = clickGo;
    p.drag = dragGo;
    p.eligibleForClick = clickGo != nullptr;
    p.data.pointerPress = p.press.get();
    if (down != nullptr) down->OnPointerDown(p.data);
}

void EventSystem::Move(int id, Vector2 pos, Vector2 delta) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& p = it->second;
    p.data.position = pos;
    p.data.delta = delta;
    GameObject* dragGo = p.drag.get();
    if (dragGo == nullptr) return;
    if (!p.data.dragging) {
        // The distance is measured from the press, not from the last frame: two moves of 6 pixels
        // the same way make 12 and start a drag. Exactly 10 starts one too.
        if (Vector2::Distance(pos, p.data.pressPosition) < kDragThreshold) return;
        p.data.dragging = true;
        // Once a drag has begun the click is lost, even if the pointer comes back to where it was
        // pressed.
        p.eligibleForClick = false;
        // A press on something other than the dragged element ends here.
        GameObject* press = p.press.get();
        if (press != nullptr && press != dragGo) {
            if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(p.data);
            // Cleared so that Up does not send this object a second OnPointerUp.
            p.press = nullptr;
        }
        if (auto* begin = HandlerOn<IBeginDragHandler>(dragGo)) begin->OnBeginDrag(p.data);
    }
    // The frame that begins a drag goes on to OnDrag as well; a pointer held still sends none.
    if (delta != Vector2{}) {
        if (auto* drag = HandlerOn<IDragHandler>(p.drag.get())) drag->OnDrag(p.data);
    }
}

// A canceled touch (the system took it away) releases its press but clicks nothing.
void EventSystem::Up(int id, Vector2 pos, bool canceled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied out and erased before the handlers run, so nothing they do to pointers_ can touch the
    // state used here.
    PointerState p = it->second;
    pointers_.erase(it);
    p.data.position = pos;
    if (GameObject* press = p.press.get()) {
        if (auto* up = HandlerOn<IPointerUpHandler>(press)) up->OnPointerUp(p.data);
    }
    if (p.eligibleForClick && !canceled && p.clickTarget.get() != nullptr) {
        Graphic* hit = RaycastTopmost(pos);
        GameObject* under = hit != nullptr ? FindHandler<IPointerClickHandler>(hit->gameObject()).first : nullptr;
        // A click needs the same click target at release as at press. Because the search climbs,
        // pressing one child of a button and releasing on another still counts.
        if (under != nullptr && under == p.clickTarget.get()) {
            if (auto* click = HandlerOn<IPointerClickHandler>(under)) click->OnPointerClick(p.data);
        }
    }
    // A canceled drag is ended too, so a handler that saw OnBeginDrag can finish.
    if (p.data.dragging) {
        if (auto* end = HandlerOn<IEndDragHandler>(p.drag.get())) end->OnEndDrag(p.data);
    }
}

}  // namespace engine
