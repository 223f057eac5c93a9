#pragma once
// The play screen's shell: the back button and key, the back pop-up's reset
// and list buttons, the fail pop-up's replay, list and reward buttons, and the
// settings button. Reset, replay and list draw the pen mark over the pressed
// button for 0.25 s and then leave the board; a press while the mark is being
// drawn, or while a scene change is under way, is dropped whole (so a stray
// second tap cannot delete the board that list has just saved).
//
// References the scene does not wire are found by name when the screen starts:
// "BackPopUp" (with "ResetButton", "ListButton"), "FailPopUp" (with
// "ReplayButton", "ListButton", "RewardButton"), "BackButton", the screen's own
// "SettingButton", the MakerEffect and the MapChecker.

#include <functional>

#include "engine/Transform.h"
#include "engine/Component.h"

namespace game {

class LifeController;
class MakerEffect;
class MapChecker;
class PopUp;

class PagePlayButtonController : public engine::Component {
public:
    PopUp* backPopUp = nullptr;
    PopUp* failPopUp = nullptr;
    MakerEffect* makerEffect = nullptr;
    engine::Transform* backPopUpResetPlay = nullptr;
    engine::Transform* backPopUpList = nullptr;
    engine::Transform* failPopUpReplay = nullptr;
    engine::Transform* failPopUpList = nullptr;
    MapChecker* mapChecker = nullptr;
    // Writes the board before list leaves it (the board writes only when it has
    // an unsaved change).
    std::function<void()> saveMap;

    void BackButton();
    // transformIndex 0: the back pop-up's button; any other: the fail pop-up's.
    void ResetPlayButton(int transformIndex);
    void ListButton(int transformIndex);
    void RewardButton();
    void SettingButton();

protected:
    void Start() override;
    void Update() override;

private:
    void FindShell();
    // The pen mark over `button`, then `change`.
    void MarkThen(engine::Transform* button, std::function<void()> change);
    [[nodiscard]] bool Busy() const;
};

}  // namespace game
