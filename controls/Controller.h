#pragma once
// One control mode of the board (touch strokes, the pad, zoom and pan). The
// arbiter (MapController) makes one mode current at a time and hands it each
// frame; the modes never switch themselves off, each caller does that.

#include "engine/Component.h"

namespace game {

class Controller : public engine::Component {
public:
    // One frame of the mode's work while it is current.
    virtual void ControlUpdate() = 0;
    // The mode has just been made current (also when it already was).
    virtual void OnControl() = 0;
    // The mode stops being current.
    virtual void OffControl() = 0;
};

}  // namespace game
