#pragma once
// The play screen's first-play hint on cancelling a stroke: on a first play,
// the first board opened from a stage or story screen opens it once per
// install (a stored flag); a board opened straight from the command line
// never does. While open, its hand drags along a row of cells and on out of
// it, the stroke's highlight following and clearing as the hand leaves.

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace game {

class PopUp;

class CancelHandAnim : public engine::Component {
public:
    static constexpr float LOOP_SECONDS = 2.4f;

    // Set by the builder: the board was opened from a stage or story screen.
    bool openedFromList = false;
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* highlight = nullptr;
    float rowStart = -150.0f;  // the first cell's centre, in the panel
    float rowEnd = 150.0f;     // the last cell's centre
    float outside = 260.0f;    // where the hand lets go, off the row

    // Whether this board shows the hint (first play, flag unset, opened from a list).
    [[nodiscard]] bool ShouldOpen() const;

protected:
    void Start() override;
    void Update() override;

private:
    float time_ = 0.0f;
};

}  // namespace game
