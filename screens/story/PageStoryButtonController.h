#pragma once
// The story screen's buttons: back to the mode menu, and the epilogue of the
// page's episode (offered with the colour picture; nothing while the reward
// button is shown). The screen's music and settings button are its entry rule
// (ScreenGraph), applied when it starts.

#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PageStoryButtonController : public engine::Component {
public:
    engine::GameObject* rewardButton = nullptr;

    void BackButton();
    void EpliogueButton();
};

}  // namespace game
