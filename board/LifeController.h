#pragma once
// Lives of the board: one icon per remaining life, the newest on top. (The
// reward sequence that gives lives back comes with the lives and hints.)

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Text.h"

namespace game {

class MapChecker;

class LifeController : public engine::Component {
public:
    const engine::Template* pf_life = nullptr;  // without one, plain objects stand for the icons
    engine::Text* rewardLifeText = nullptr;
    MapChecker* mapChecker = nullptr;
    engine::Event<> rewardEvent;
    std::vector<engine::GameObject*> lifes;
    int rewardLife = 1;

    void AddLife();
    // False (and no change) with no life left; else takes one and says whether it was the last.
    bool LoseLife();
    [[nodiscard]] int GetLifeCount() const { return static_cast<int>(lifes.size()); }

protected:
    void Awake() override;
};

}  // namespace game
