#pragma once
// The control arbiter of the play board: holds the three control modes (touch
// strokes, the pad, zoom and pan), decides which one is current and hands it
// each frame. It also keeps LastTouchIndex, the cell on which the last stroke
// ended or the pad cursor stands, which the touch and pad modes share.

#include <vector>

#include "board/CellIndex.h"
#include "engine/Component.h"

namespace game {

class Controller;
class MapRenderer;

class MapController : public engine::Component {
public:
    enum class ControllState : int { None = -1, Touch = 0, Pad = 1, Zoom = 2 };

    // Wired in the scene: [0] the touch mode, [1] the pad, [2] the zoom mode.
    std::vector<Controller*> _controllers;
    MapRenderer* mapRenderer = nullptr;
    CellIndex LastTouchIndex;
    // The mouse button whose press starts a stroke: 0, the primary pointer
    // (mouse button 0 or the first finger); the desktop controls set 1 for the
    // duration of a right-button stroke.
    int strokeButton = 0;

    [[nodiscard]] ControllState CurControllState() const { return _controllState; }
    [[nodiscard]] Controller* CurController() const { return _curController; }

    // Makes the mode current and calls its OnControl (also when it already was);
    // it never calls the old mode's OffControl, each caller does that itself.
    void ChangeControllState(ControllState controllState);

    // The per-frame step; public so that a screen that drives its own frame
    // order (the tutorial) can call it.
    void ControlStep();

protected:
    // After the board's start step: the cursor starts on the top-left cell.
    void Start() override;
    void Update() override { ControlStep(); }

private:
    ControllState _controllState = ControllState::None;
    Controller* _curController = nullptr;
};

}  // namespace game
