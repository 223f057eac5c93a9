#pragma once
// Moves the object's children out from its centre in evenly spread directions
// while they fade, over `lifeTime` seconds; then they stay hidden until the
// owner destroys the effect.

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class PaticleBurst : public engine::Component {
public:
    static constexpr int kCount = 6;
    float lifeTime = 1.0f;
    float distance = 90.0f;  // canvas units travelled by the end

protected:
    void Start() override;

private:
    engine::Task Spread();
};

}  // namespace game
