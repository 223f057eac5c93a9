#pragma once
// Brings the running board in line when the player switches the automatic
// check, the automatic fill or the colour view in the settings pop-up during
// play (applied when the pop-up closes, once per option changed):
//
// - automatic check: lives shown exactly while it is on; filled cells
//   repainted; the board's autocheck set; switched on, every filled cell
//   outside the solution is judged again as a fill (a wrong mark that costs a
//   life; the board is lost when that takes the last one), and the undo and
//   redo buttons are hidden with the history emptied; switched off, the
//   buttons are shown, disabled, with the history emptied; then lines that
//   only matched by length are re-opened and every line examined again;
// - automatic fill switched on: every line examined again, crossing the lines
//   that become complete from now on;
// - colour view: filled cells repainted.
//
// A switch that changes the board marks it as changed (it is written at the
// next save), unless the board was just lost or is finished.

#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class MapChecker;
class SettingChangeController;
class UndoController;

class AutoModeApplier : public engine::Component {
public:
    // Wired in the layout; the play screen's board and applier are found when left unset.
    MapChecker* mapChecker = nullptr;
    UndoController* undoController = nullptr;
    SettingChangeController* settingChangeController = nullptr;

    // The automatic check now on: every filled cell outside the solution,
    // rows from y = 0 and each from x = 0, becomes a refused fill; then the
    // texture is uploaded and a board that lost its last life is lost.
    void ChangeUseAutoCheck();
    // Filled cells get the solution colour while both the check and the colour
    // view are on, else grey; crosses and wrong cells are left alone.
    void ChangeUseMapColor();

    // The appliers, with the option's new value.
    void ChangeAutoCheck(bool useAutoCheck);
    void ChangeAutoFill(bool useAutoFill);
    void ChangeMapColor();

protected:
    // Subscribes the appliers to the settings' change events.
    void Start() override;

private:
    [[nodiscard]] bool HasBoard();
    void MarkChanged();

    engine::ScopedConnection autoCheck_;
    engine::ScopedConnection autoFill_;
    engine::ScopedConnection mapColor_;
};

}  // namespace game
