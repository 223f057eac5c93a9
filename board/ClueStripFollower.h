#pragma once
// Keeps a clue strip's frame on the board while the board is zoomed and
// panned: the strips sit under their own clipping windows (the row strip's
// rows must not spill over the column strip, nor the zoomed board over the
// clue numbers), so this object copies the board's world position and scale
// before the clue strips adjust their holders. It follows on the zoom mode's
// events, subscribed when it is made, ahead of the clue lines' own listeners.

#include "engine/Component.h"
#include "engine/Transform.h"

namespace game {

class ZoomController;

class ClueStripFollower : public engine::Component {
public:
    engine::Transform* target = nullptr;          // the board; set before the component is added
    ZoomController* zoomController = nullptr;      // set before the component is added

    void Follow();

protected:
    void Awake() override;
    void Start() override { Follow(); }
};

}  // namespace game
