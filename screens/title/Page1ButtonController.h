#pragma once
// The title menu's buttons: start (to the mode menu), the tutorial, the intro,
// the store page for a rating, the achievements, and the exit pop-up's quit and
// close. Each plays its click first. The back key (the screen graph's rule for
// this screen) closes the top pop-up or opens the exit pop-up.

#include <string>

#include "engine/Component.h"

namespace game {

class PopUp;

class Page1ButtonController : public engine::Component {
public:
    PopUp* exitPopUp = nullptr;

    void StartButton();
    void HowToButton();
    void IntroButton();
    void ReviewButton();
    void AchievementButton();
    // Quits the app (the window closes and the store is flushed).
    void ExitButton();
    // Closes the exit pop-up with its click.
    void CloseButton();

    // "market://details?id=" and the build's package id for the title's review button.
    [[nodiscard]] static std::string ReviewUrl();
};

}  // namespace game
