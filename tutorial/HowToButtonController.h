#pragma once
// The tutorial screen's cancel button: back to the title menu at once (the
// board's crosses go back to their pool first). The screen's music
// ("lovely-waltz", faded in when it is not already playing) and its back key
// (the top pop-up closes, else the same as the cancel button) come with the
// screen's entry in the screen table, as on every screen.

#include "engine/Component.h"

namespace game {

class HowToButtonController : public engine::Component {
public:
    // "basic_button", then the title menu; nothing while a change is under way.
    void CancelButton();
};

}  // namespace game
