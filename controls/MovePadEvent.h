#pragma once
// One direction button of the pad: its press and release go to the pad.

#include "controls/PadController.h"
#include "engine/Component.h"
#include "engine/PointerHandlers.h"

namespace game {

class SpriteSwap;

class MovePadEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    PadController* controller = nullptr;
    SpriteSwap* spriteSwap = nullptr;
    PadController::PadDir dir = PadController::PadDir::Left;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // The same as a pointer going down and up (the desktop's arrow keys).
    void Press();
    void Release();
};

}  // namespace game
