#pragma once
// Lives of the board: one icon per remaining life, the newest on top. A watched
// rewarded video gives rewardLife lives back and revives a lost board.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "online/RewardReceiver.h"

namespace game {

class MapChecker;
class PopUp;

class LifeController : public engine::Component, public RewardReceiver {
public:
    LifeController() : RewardReceiver(Order::Lives) {}

    const engine::Template* pf_life = nullptr;  // without one, plain objects stand for the icons
    // An empty heart in the place of each life lost: lostLifeHolder holds one per
    // life the board has had at most, behind the full hearts. Optional.
    const engine::Template* pf_lostLife = nullptr;
    engine::Transform* lostLifeHolder = nullptr;
    engine::Text* rewardLifeText = nullptr;
    PopUp* failPopUp = nullptr;  // the pop-up the board opens when it is lost
    MapChecker* mapChecker = nullptr;
    engine::Event<> rewardEvent;
    std::vector<engine::GameObject*> lifes;
    int rewardLife = 1;

    void AddLife();
    // False (and no change) with no life left; else takes one and says whether it was the last.
    bool LoseLife();
    [[nodiscard]] int GetLifeCount() const { return static_cast<int>(lifes.size()); }
    // At the end of this frame: rewardLife lives more, the fail pop-up closed
    // with its sound, the board playable again and marked saved, rewardEvent.
    // Nothing (a warning) when the board is not lost by then.
    // The ads manager calls it for a watched video while this board is loaded.
    void GetReward() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task Reward();
    void ShowLostLives();
    int lostLifeSlots_ = 0;
};

}  // namespace game
