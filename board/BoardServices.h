#pragma once
// What the board rules ask of the managers around them: the player's options,
// effect sounds, the end of a first play and the move to the completion
// screen. An unset hook goes to the manager itself (SettingMgr for the options
// and the first-play flag, SoundMgr for sounds; the options read as their
// stored defaults while there is no SettingMgr); the completion screen's scene
// change is wired by the play screen. Tests set their own hooks. Back to unset
// with every new engine.

#include <functional>
#include <string_view>

namespace game {

class BoardServices {
public:
    // Options, read at the moment of every rule decision.
    std::function<bool()> useAutoCheck;
    std::function<bool()> useAutoFill;
    std::function<bool()> useMapColor;
    std::function<bool()> useOneHandMode;
    // An effect clip by name ("wrong", "logicButton", "game_fail").
    std::function<void(std::string_view)> playEfx;
    // The player has finished a board: the first-play flag goes off.
    std::function<void()> firstPlayDone;
    // Moves to the completion screen. Default: nothing.
    std::function<void()> loadCompleteScene;

    [[nodiscard]] static BoardServices& Current();

    [[nodiscard]] bool UseAutoCheck() const;
    [[nodiscard]] bool UseAutoFill() const;
    [[nodiscard]] bool UseMapColor() const;
    [[nodiscard]] bool UseOneHandMode() const;
    void PlayEfx(std::string_view name) const;
    void FirstPlayDone() const;
    void LoadCompleteScene() const {
        if (loadCompleteScene) loadCompleteScene();
    }
};

}  // namespace game
