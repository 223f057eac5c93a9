#pragma once
// The pad's cursor frame: a square line around one cell, drawn in the frame's
// own space with its origin at the cell's bottom-left corner. It is a child of
// the board, so it scales and moves with the zoom; hidden until the pad is current.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/LineRenderer.h"

namespace game {

class SelectedCellLine : public engine::Component {
public:
    static constexpr engine::Color LINE_COLOR{0.7137255f, 0.3960785f, 0.3529412f, 1.0f};
    // The frame's width in board units: a share of the cell, never thinner than MIN_WIDTH.
    static constexpr float WIDTH_SHARE = 0.12f;
    static constexpr float MIN_WIDTH = 4.0f;

    engine::LineRenderer* lr = nullptr;
    // The frame's fourth (left) side, when the scene closes the frame; optional.
    engine::LineRenderer* closingLine = nullptr;

    void Init(float cellSize);

protected:
    void Awake() override;
};

}  // namespace game
