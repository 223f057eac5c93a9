#pragma once
// Spins its object about the world's vertical axis through its own position.

#include "engine/Component.h"

namespace game {

class IconRotate : public engine::Component {
public:
    float rotatePower = 90.0f;  // degrees per second, set in the scene

protected:
    void Update() override;
};

}  // namespace game
