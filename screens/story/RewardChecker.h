#pragma once
// The story page's episode reward: the reward button asks the ads manager for a
// rewarded video, and a watched video stores "episode_reward" + page = 1 and
// opens the episode's epilogue. Every page change hides the reward button and
// shows the click image (nothing shows the button again).

#include <string>

#include "engine/Component.h"
#include "online/RewardReceiver.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class RewardChecker : public engine::Component, public RewardReceiver {
public:
    static constexpr const char* EPISODE_REWARD_KEY = "episode_reward";

    RewardChecker() : RewardReceiver(Order::Episode) {}

    engine::GameObject* rewardButton = nullptr;
    engine::GameObject* clickImage = nullptr;
    // The reward key of the page shown ("episode_reward0" to "episode_reward19").
    std::string curKey;

    void ChangePage(int page);
    void RewardButtonClick();
    // Called by the ads manager for a watched video while the story screen is loaded.
    void GetReward() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
