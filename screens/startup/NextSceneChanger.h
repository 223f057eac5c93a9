#pragma once
// On the managers scene: once the managers are there, sends a new player (the
// first play, the intro never seen) to the intro and everyone else straight to
// the title menu. With --start-scene the runner chooses the screen instead.

#include "engine/Component.h"

namespace game {

class NextSceneChanger : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
