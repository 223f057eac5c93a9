#pragma once
// Switches the pad between its two-hand and one-hand layouts by playing
// "ModeChanger" (to one hand) or "RewindModeChanger" (back) on layer 0; a
// switch made halfway through reverses from the mirrored point.

#include "engine/Animator.h"
#include "engine/Component.h"

namespace game {

class HandModeChanger : public engine::Component {
public:
    static constexpr const char* TO_ONE_HAND = "ModeChanger";
    static constexpr const char* TO_TWO_HAND = "RewindModeChanger";

    bool isOneHandMode = false;

    void Init();
    void ChangeMode(bool value);

    // How far the layout is towards one hand: 0 two-hand, 1 one-hand.
    [[nodiscard]] float OneHandAmount() const;

protected:
    // Needs the Animator on the same object, with both states, added first.
    void Awake() override;

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace game
