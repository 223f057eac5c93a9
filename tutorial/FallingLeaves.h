#pragma once
// A falling-leaves effect over its own rectangle: a few leaves drift down on a
// sway and start again at the top when they leave the bottom. Every leaf's
// place, speed and sway come from its number, so a run looks the same each time.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace game {

class FallingLeaves : public engine::Component {
public:
    int count = 7;
    std::shared_ptr<engine::Sprite> leafA;
    std::shared_ptr<engine::Sprite> leafB;
    engine::Vector2 leafSize{36.0f, 44.0f};
    float speed = 70.0f;  // canvas units per second

protected:
    void Awake() override;
    void Update() override;

private:
    struct Leaf {
        engine::RectTransform* rect = nullptr;
        float x = 0.0f;      // share of the width, 0..1
        float y = 0.0f;      // units fallen from the top
        float speed = 1.0f;  // share of `speed`
        float phase = 0.0f;
    };
    void Place(Leaf& leaf) const;
    std::vector<Leaf> leaves_;
    float time_ = 0.0f;
};

}  // namespace game
