#pragma once
// The zoom mode's class-wide scale, which every conversion between screen
// points and board cells reads. The board's start step sets it to the board's
// own scale before any touch is read, so a zoom left over from an earlier
// board never shifts the cells of the next one. (Pinch zoom and panning
// themselves belong to the zoom mode.)

#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class ZoomController : public engine::Component {
public:
    // The board's current zoom scale; 1 when not zoomed.
    static inline float CurScale = 1.0f;

    // Raised with the new scale whenever the board's scale changes, and after
    // every move of the board; the clue strips follow them.
    engine::Event<float> OnChangedScale;
    engine::Event<> OnMove;
};

}  // namespace game
