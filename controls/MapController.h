#pragma once
// Which control mode owns the board, and the cell the last stroke ended on or
// the pad cursor stands on (shared by the touch and pad modes). The modes
// themselves and the per-frame hand-over come with the control modes; this is
// the state the board and the runner's dump read.

#include "board/CellIndex.h"
#include "engine/Component.h"

namespace game {

class MapRenderer;

class MapController : public engine::Component {
public:
    enum class ControllState : int { None = -1, Touch = 0, Pad = 1, Zoom = 2 };

    MapRenderer* mapRenderer = nullptr;  // wired in the scene
    CellIndex LastTouchIndex;

    [[nodiscard]] ControllState CurControllState() const { return _controllState; }
    void SetControllState(ControllState state) { _controllState = state; }

protected:
    // After the board's start step: the cursor starts on the top-left cell.
    void Start() override;

private:
    ControllState _controllState = ControllState::None;
};

}  // namespace game
