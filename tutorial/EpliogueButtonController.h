#pragma once
// The epilogue screen's back button: back to the story page it was opened from,
// with the button sound. (The screen's entry rule hides the settings button.)

#include "engine/Component.h"

namespace game {

class EpliogueButtonController : public engine::Component {
public:
    void BackButton();
};

}  // namespace game
