#pragma once
// Horizontal swipes of the primary pointer for paged screens: a release at
// least minimalVariation pixels left or right of where the pointer went down.
// Only the horizontal distance counts.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector2.h"

namespace game {

class Swipe : public engine::Component {
public:
    // A sixth of the screen width in whole pixels, set when the component is made.
    float minimalVariation = 100.0f;
    engine::Vector2 startPos{};
    engine::Event<> OnLeftSwipe;
    engine::Event<> OnRightSwipe;

protected:
    void Awake() override;
    void Update() override;

private:
    void CheckSwipe();
};

}  // namespace game
