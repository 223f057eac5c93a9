#pragma once
// The held state of a pad button (O, X, centre): true while a pointer is down
// on it, with an event on each press and release.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"

namespace game {

class ButtonPressChecker : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event<> OnPointDownEvent;
    engine::Event<> OnPointUpEvent;

    [[nodiscard]] bool IsPressing() const { return isPressing_; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // The same as a pointer going down and up (the desktop's keys).
    void Press();
    void Release();

private:
    bool isPressing_ = false;
};

}  // namespace game
