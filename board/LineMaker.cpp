/*
 * Builds the grid as width + 1 vertical and height + 1 horizontal line objects, each running
 * between two points in local space. CreateLine adds to the lines already made, so it is meant to
 * run once per board.
 */
#include "board/LineMaker.h"

#include "engine/GameObject.h"

namespace game {

void LineMaker::CreateLine(int width, int height, float cellSize) {
    engine::Gradient thickGradient;
    // A single key gives the whole line one colour, opaque whatever the alpha of thickColor.
    thickGradient.keys = {{engine::Color(thickColor.r, thickColor.g, thickColor.b, 1.0f), 1.0f}};
    lines_.reserve(lines_.size() + static_cast<std::size_t>(width + height + 2));
    const float right = static_cast<float>(width) * cellSize;
    const float bottom = -static_cast<float>(height) * cellSize;
    for (int i = 0; i <= width; ++i) {
        const float x = static_cast<float>(i) * cellSize;
        // Counting starts at the left edge, so a width of 10 has thick lines at 0, 5 and 10.
        MakeLine({x, 0.0f}, {x, bottom}, i % 5 == 0, thickGradient);
    }
    for (int i = 0; i <= height; ++i) {
        // With a cell size of 20, boundary 3 lies at y = -60.
        const float y = -static_cast<float>(i) * cellSize;
        MakeLine({0.0f, y}, {right, y}, i % 5 == 0, thickGradient);
    }
}

engine::LineRenderer* LineMaker::MakeLine(engine::Vector3 from, engine::Vector3 to, bool thick,
                                          const engine::Gradient& thickGradient) {
    engine::GameObject* go = pf_line != nullptr ? engine::Object::Instantiate(*pf_line, transform())
                                                : engine::GameObject::Create("line", transform());
    engine::LineRenderer* line = go->GetComponent<engine::LineRenderer>();
    if (line == nullptr) line = go->AddComponent<engine::LineRenderer>();
    // The points are in local units, so the grid follows this object when it moves or scales.
    line->useWorldSpace = false;
    line->SetPositions({from, to});
    if (thick) {
        line->startWidth = 2.0f;
        line->endWidth = 2.0f;
        line->colorGradient = thickGradient;
        // Drawn over the thin lines where they cross.
        go->transform()->SetLocalPosition(go->transform()->localPosition() + engine::Vector3(0.0f, 0.0f, -1.0f));
    }
    lines_.push_back(line);
    return line;
}

}  // namespace game
