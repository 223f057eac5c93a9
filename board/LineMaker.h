#pragma once
// Draws the board's grid once: one straight line per cell boundary each way,
// every fifth boundary from the top-left corner (edges included) thick and in
// thickColor. The object sits at the board's top-left corner in board-local
// units; lines run right along x and down into negative y.

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Template.h"

namespace game {

class LineMaker : public engine::Component {
public:
    // One thin line (an object with a LineRenderer); its width and colour are
    // those of every thin line. Without one, plain lines are made.
    const engine::Template* pf_line = nullptr;
    engine::Color thickColor = engine::Color::black();

    void CreateLine(int width, int height, float cellSize);

    // The lines made, vertical ones first (0 … width), then horizontal (0 … height).
    [[nodiscard]] const std::vector<engine::LineRenderer*>& lines() const { return lines_; }

private:
    engine::LineRenderer* MakeLine(engine::Vector3 from, engine::Vector3 to, bool thick, const engine::Gradient& thickGradient);

    std::vector<engine::LineRenderer*> lines_;
};

}  // namespace game
