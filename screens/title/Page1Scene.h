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

    // Where the logo and the start button stand, in design units from the
    // safe area's centre, for a safe area `safeHeight` high whose background
    // is drawn `backgroundScale` times its size.
    struct TitleLayout {
        float logoY = 150.0f;
        float logoHeight = 220.0f;
        float startY = -120.0f;
    };
    [[nodiscard]] static TitleLayout Layout(float safeHeight, float backgroundScale);
};

}  // namespace game
