#pragma once
// The mode menu's buttons: the item collection and the story, each drawing the
// pen mark over the chosen button for 0.25 s before the change (the story's
// music fades out over 1 s first, when music is on), and back to the title. A
// press while the pen mark is drawn asks for nothing.

#include "engine/GameObject.h"

namespace game {

class MakerEffect;

class Page2ButtonController : public engine::Component {
public:
    static constexpr float MAKER_TIME = 0.25f;
    static constexpr float STORY_BGM_FADE_TIME = 1.0f;

    MakerEffect* makerEffect = nullptr;
    engine::GameObject* itemButton = nullptr;
    engine::GameObject* storyButton = nullptr;

    void ItemButton();
    void StoryButton();
    void BackButton();

private:
    [[nodiscard]] bool Drawing() const;
};

}  // namespace game
