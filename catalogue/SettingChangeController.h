#pragma once
// The play screen's applier of option changes. While it exists, each option
// switch flipped in the settings pop-up marks its change here; when the pop-up
// closes, Change runs the marked appliers once each, in the order of Setting, with
// the option's value at that moment (a switch flipped twice is still applied).
//
// The appliers reach the board through the events below: the play screen's
// builder subscribes the board's parts to them (the lives display, the colour
// view, the move history, the clue lines, the zoom and the pad layout). Each
// event receives the option's current value.

#include <array>

#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class SettingChangeController : public engine::Component {
public:
    enum class Setting { AutoCheck = 0, AutoFill = 1, MapColor = 2, Zoom = 3, OneHandeMode = 4, Max = 5 };

    // Automatic check: lives shown when on; board repainted for the colour view;
    // the board's autocheck set; when on, filled marks re-judged and the undo and
    // redo buttons hidden, when off, shown disabled with both histories emptied;
    // then every clue line re-checked.
    engine::Event<bool> OnChangeAutoCheck;
    // Automatic fill: when turned on, every clue line re-checked (filling the finished ones).
    engine::Event<bool> OnChangeAutoFill;
    // Colour view: the board repainted.
    engine::Event<bool> OnChangeMapColor;
    // Zoom: when turned off, the return to the basic zoom starts.
    engine::Event<bool> OnChangeZoom;
    // One-hand mode: the pad layout follows the option.
    engine::Event<bool> OnChangeOneHandMode;

    void SetChange(Setting setting);
    // Runs and clears the marked changes.
    void Change();
    [[nodiscard]] bool IsMarked(Setting setting) const;

    void ChangeAutoCheck();
    void ChangeAutoFill();
    void ChangeMapColor();
    void ChangeZoom();
    void ChangeOneHandMode();

protected:
    // Registers with SettingMgr; the reference reads as none once this is gone.
    void Awake() override;

private:
    std::array<bool, static_cast<int>(Setting::Max)> _changes{};
};

}  // namespace game
