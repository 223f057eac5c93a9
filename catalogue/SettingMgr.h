#pragma once
// The player's options, the game's one-way progress flags and the values fixed
// once per run from the device (the language index and two screen-fitting
// values). The options live in the stored-settings store and are shown in the
// settings pop-up as seven on/off switches: flipping one stores it at once;
// those that change a running board are applied when the pop-up closes, through
// the play screen's SettingChangeController. The keys are in SettingKeys.h.

#include <string>

#include "catalogue/SettingChangeController.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "services/MonoSingleton.h"

namespace game {

class OnOffToggle;
class PopUp;

class SettingMgr : public MonoSingleton<SettingMgr> {
public:
    static constexpr const char* REVIEW_KEYWORD = "ShowReviewPopUp";

    // Language index: 0 Korean, 1 English (any other system language), 2 Japanese.
    [[nodiscard]] static int LANGUAGE() { return language_; }
    // The UI scaler's width-or-height match: 0 on screens narrower than 9:16, else 1.
    [[nodiscard]] static float CANVAS_SCALE_MATCH() { return canvasScaleMatch_; }
    // Half the view height in world units that keeps the view 576 units wide.
    [[nodiscard]] static float CAMERA_ORTHOGRAPHIC_SIZE() { return cameraOrthographicSize_; }
    // Sets both fitting values for a screen of this size: when the manager is
    // made, and again when a desktop window changes its shape.
    static void FitScreen(int width, int height);

    // Progress flags, read from the store each time.
    // True until the first puzzle is completed; only ever cleared (stores 0).
    [[nodiscard]] static bool IsFirstPlay();
    static void ClearFirstPlay();
    // True once the intro has played to its end; only ever set (stores 1).
    [[nodiscard]] static bool IsShowIntro();
    static void SetShowIntro();

    // Wired in the managers scene.
    engine::GameObject* settingButton = nullptr;  // the shared settings button
    PopUp* popUp = nullptr;                       // the settings pop-up
    OnOffToggle* autoCheckToggle = nullptr;
    OnOffToggle* autoFillToggle = nullptr;
    OnOffToggle* mapColorToggle = nullptr;
    OnOffToggle* bgmToggle = nullptr;
    OnOffToggle* soundToggle = nullptr;
    OnOffToggle* zoomToggle = nullptr;
    OnOffToggle* oneHandeModeToggle = nullptr;
    // The play screen's applier; none on other screens.
    engine::Ref<SettingChangeController> changeController;

    [[nodiscard]] bool UseAutoCheck() const { return useAutoCheck_; }
    [[nodiscard]] bool UseAutoFill() const { return useAutoFill_; }
    [[nodiscard]] bool UseMapColor() const { return useMapColor_; }
    [[nodiscard]] bool UseBgm() const { return useBgm_; }
    [[nodiscard]] bool UseSound() const { return useSound_; }
    [[nodiscard]] bool UseZoom() const { return useZoom_; }
    [[nodiscard]] bool UseOneHandMode() const { return useOneHandMode_; }

    [[nodiscard]] bool IsShowReviewPopUp() const { return isShowReviewPopUp_; }
    void SetShowReviewPopUp();

    // A saved board resumes with its own automatic check: the option and its
    // switch follow for the rest of the run (no glide, no event); the stored
    // option is left as it was.
    void InitAutoCheck(bool value);

    // The switches' change handlers: each stores its key at once (no flush).
    void SetAutoCheck(bool value);
    void SetAutoFill(bool value);
    void SetMapColor(bool value);
    void SetBgm(bool value);
    void SetSound(bool value);
    void SetZoom(bool value);
    void SetOneHandMode(bool value);

    // Shows or hides the shared settings button.
    void ButtonSetActive(bool value);
    // Plays "basic_button" unless already open, then opens the pop-up.
    void OpenPopUp();
    // The pop-up's close handler: the play screen applies the marked changes.
    void Change();

    // The instance if one exists; never makes one (for the state dump).
    [[nodiscard]] static SettingMgr* Existing() { return instance.get(); }
    // The seven options in force, by their keys.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void Mark(SettingChangeController::Setting setting);
    void ReadOptions();

    bool ready_ = false;
    bool useAutoCheck_ = true;
    bool useAutoFill_ = true;
    bool useMapColor_ = true;
    bool useBgm_ = true;
    bool useSound_ = true;
    bool useZoom_ = true;
    bool useOneHandMode_ = false;
    bool isShowReviewPopUp_ = false;

    static inline int language_ = 1;
    static inline float canvasScaleMatch_ = 1.0f;
    static inline float cameraOrthographicSize_ = 512.0f;
};

}  // namespace game
