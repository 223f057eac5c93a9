#pragma once
// The title menu "Page1": the logo, the start button (which bounces now and
// then), four round buttons (tutorial, intro, rating, achievements) and the
// exit pop-up the back key opens.
//
// Object names scripts use: "StartButton", "HowToButton", "IntroButton",
// "ReviewButton", "AchievementButton", "ExitPopUp" with "ExitButton" and
// "CloseButton".

namespace game {

class Page1Scene {
public:
    static constexpr const char* kName = "Page1";
    static void Build();
};

}  // namespace game
