#pragma once
// Stacks a line's clue numbers inside its strip, the last clue next to the
// board: a row's numbers right to left from the strip's right edge, a column's
// bottom to top from its lower edge. The strip keeps one size in world units
// whatever the board size (its group is scaled by the board's cell scale), so
// the backing covers the whole strip. Laid out once the numbers exist.

#include "board/LogicHintGroup.h"
#include "engine/Component.h"

namespace game {

class LogicHintGroupLayout : public engine::Component {
public:
    // The strip's depth away from the board, in world units at zoom scale 1.
    float stripDepth = 90.0f;
    // Space between two numbers, in the group's own units.
    float gap = 0.0f;
    // One cell across the line, in the group's own units (a 5-cell board's cell).
    float cellUnits = 96.0f;

    void Layout();

protected:
    void Start() override { Layout(); }
    void LateUpdate() override {
        if (group_ == nullptr || laidOut_ != group_->logicHints.size()) Layout();
    }

private:
    LogicHintGroup* group_ = nullptr;
    std::size_t laidOut_ = static_cast<std::size_t>(-1);
};

}  // namespace game
