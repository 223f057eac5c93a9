#pragma once
// The play screen "PagePlay": the board of MapMgr's current puzzle with its
// clue strips, grid, lives, hint, undo and redo buttons, the direction pad
// (O, X and centre buttons), the back button and the pop-ups the board opens,
// all wired. The shared settings button ("SettingButton", which opens the one
// "SettingPopUp") belongs to the settings manager and is shown here.
//
// Object names scripts use: "Board", "HintButton", "UndoButton", "RedoButton",
// "BackButton", "OButton", "XButton", "CenterButton", "PadLeft", "PadRight",
// "PadDown", "PadUp", "FailPopUp" (with "ReplayButton", "ListButton",
// "RewardButton") and "BackPopUp" (with "ResetButton", "ListButton"). What the
// shell's buttons do is wired by the play shell, which finds them by name.

#include "engine/CanvasScaler.h"
#include "engine/Template.h"
#include "engine/Vector2.h"

namespace game {

class PagePlayScene {
public:
    static constexpr const char* kName = "PagePlay";

    // Layout of the board in the 576 x 1024 design space (world units).
    static constexpr engine::Vector2 kBoardCentre{44.0f, 27.0f};
    static constexpr float kRowStripDepth = 90.0f;
    static constexpr float kColStripDepth = 150.0f;

    // The scene builder.
    static void Build();

    // The cross mark's template (registered once per engine); the managers
    // scene gives it to the object pool.
    [[nodiscard]] static const engine::Template* CrossTemplate();
    // The clue strip (row or column), position mark and grid line templates, for the
    // tutorial's board, which shows its clues as this board does.
    [[nodiscard]] static const engine::Template* LogicHintGroupTemplate(bool isRow);
    [[nodiscard]] static const engine::Template* GraduationMarkTemplate();
    [[nodiscard]] static const engine::Template* GridLineTemplate();
    // A board screen's world camera ("Main Camera") and its canvas in world units
    // under it: the view widens only on screens narrower than 9:16, so one canvas
    // unit stays one world unit. Returns the canvas's scaler.
    static engine::CanvasScaler* BuildBoardView(const char* canvasName);
};

}  // namespace game
