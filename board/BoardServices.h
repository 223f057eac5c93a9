#pragma once
// What the board rules ask of the managers around them: the player's options,
// effect sounds, the end of a first play and the move to the completion
// screen. The managers wire these once they exist (the options from SettingMgr,
// sounds from SoundMgr, the scene change from SceneMgr); until a hook is set it
// has the plain default given below, and tests set their own. Back to the
// defaults with every new engine.

#include <functional>
#include <string_view>

namespace game {

class BoardServices {
public:
    // Options, read at the moment of every rule decision. Defaults: the stored
    // defaults (automatic check, fill and colour view on; one-hand mode off).
    std::function<bool()> useAutoCheck;
    std::function<bool()> useAutoFill;
    std::function<bool()> useMapColor;
    std::function<bool()> useOneHandMode;
    // An effect clip by name ("wrong", "logicButton", "game_fail"). Default: silent.
    std::function<void(std::string_view)> playEfx;
    // The player has finished a board (the first-play flag goes off). Default: nothing.
    std::function<void()> firstPlayDone;
    // Moves to the completion screen. Default: nothing.
    std::function<void()> loadCompleteScene;

    [[nodiscard]] static BoardServices& Current();

    [[nodiscard]] bool UseAutoCheck() const { return useAutoCheck ? useAutoCheck() : true; }
    [[nodiscard]] bool UseAutoFill() const { return useAutoFill ? useAutoFill() : true; }
    [[nodiscard]] bool UseMapColor() const { return useMapColor ? useMapColor() : true; }
    [[nodiscard]] bool UseOneHandMode() const { return useOneHandMode ? useOneHandMode() : false; }
    void PlayEfx(std::string_view name) const {
        if (playEfx) playEfx(name);
    }
    void FirstPlayDone() const {
        if (firstPlayDone) firstPlayDone();
    }
    void LoadCompleteScene() const {
        if (loadCompleteScene) loadCompleteScene();
    }
};

}  // namespace game
