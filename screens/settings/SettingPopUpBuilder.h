#pragma once
// Builds the settings manager's object for the managers scene: the SettingMgr
// with its settings canvas, the shared settings button and the settings pop-up
// ("SettingPopUp": a title, seven labelled switches and "CloseButton"), all
// wired. Everything sits under the manager's object and so lives for the run.
//
// Object names scripts use: "SettingButton", "SettingPopUp", "SettingPopUp/CloseButton",
// "AutoCheckToggle", "AutoFillToggle", "MapColorToggle", "BgmToggle",
// "SoundToggle", "ZoomToggle", "OneHandToggle".

namespace game {

class SettingMgr;

class SettingPopUpBuilder {
public:
    // Draw order of the settings canvas: above every screen's canvas, below the
    // full-screen fade cover.
    static constexpr int kSortingOrder = 50;

    // Makes the object "SettingMgr" and returns its manager (null for a duplicate).
    static SettingMgr* Build();
};

}  // namespace game
