#pragma once
// Until the start-up, title and menu screens exist, a plain start goes from the
// managers scene straight to the play screen of puzzle 0. With --start-scene
// the runner chooses the screen and this does nothing.

#include "engine/Component.h"

namespace game {

class PlayStartRouter : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
