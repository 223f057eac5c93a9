#pragma once
// The stroke's length label, in screen pixels beside the finger (its parent is
// a screen-space overlay) and clear of the stroke: above the finger while the
// stroke runs along a row, a sixth of the screen width left of it (right of it
// near the left edge) while it runs along a column, so it never hides the
// cells where the stroke began. Kept on the screen.

#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

class SelectCellsCount : public engine::Component {
public:
    SelectCellsCount();

    // x = −(screen width) / 6 in whole pixels, taken when the label is made.
    const engine::Vector3 PLUS_POS;
    engine::Text* text = nullptr;  // wired in the scene; else the text on this object

    void SetPosition(engine::Vector2 wPos);
    // Beside the finger and clear of a stroke along a row (or a column).
    void SetPosition(engine::Vector2 wPos, bool alongRow);
    void SetText(int n);

protected:
    void Awake() override;
};

}  // namespace game
