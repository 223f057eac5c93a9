#pragma once
// The stroke's length label: sits a sixth of the screen width left of the
// finger (its parent is a screen-space overlay, so positions are in pixels).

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
    void SetText(int n);

protected:
    void Awake() override;
};

}  // namespace game
