#pragma once
// Moves the pad's buttons between their two-hand and one-hand places as the
// layout animation runs (HandModeChanger), and shows the centre button only
// in the one-hand layout.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

namespace game {

class HandModeChanger;

class PadLayout : public engine::Component {
public:
    struct Place {
        engine::RectTransform* rect = nullptr;
        engine::Vector2 twoHand;
        engine::Vector2 oneHand;
    };

    HandModeChanger* changer = nullptr;
    std::vector<Place> places;
    engine::GameObject* centerButton = nullptr;

    // Puts every button where the layout now stands.
    void Apply();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    float applied_ = -1.0f;
};

}  // namespace game
