/*
 * Cuts two-point grid lines to a world-space window by moving their ends. Awake ties Clip to the
 * zoom controller's scale and move events, so both must be wired before it runs. Each cut starts
 * from the full ends kept in original_, and the result goes to the renderers.
 */
#include "controls/BoardLineClip.h"

#include <algorithm>

#include "board/LineMaker.h"
#include "controls/ZoomController.h"
#include "engine/GameObject.h"

namespace game {

void BoardLineClip::Awake() {
    if (zoomController == nullptr) return;
    zoomController->OnChangedScale.Subscribe([this](float) { Clip(); });
    zoomController->OnMove.Subscribe([this] { Clip(); });
}

void BoardLineClip::Clip() {
    if (lineMaker == nullptr) return;
    const std::vector<engine::LineRenderer*>& lines = lineMaker->lines();
    // Taken again only when the number of lines changes. Copying on each call would store ends
    // that are already cut, and a line could not grow back after zooming out.
    if (original_.size() != lines.size()) {
        original_.clear();
        for (const engine::LineRenderer* line : lines) original_.push_back(line->positions);
    }
    // The window in the lines' own space (the board is never rotated).
    const engine::Transform* t = lineMaker->transform();
    const engine::Vector3 origin = t->position();
    const float scale = t->lossyScale().x > 0.0f ? t->lossyScale().x : 1.0f;
    // With the window from 100 to 500, the origin at 200 and a scale of 2, the local range is -50
    // to 150.
    const float xMin = (window.xMin() - origin.x) / scale;
    const float xMax = (window.xMax() - origin.x) / scale;
    const float yMin = (window.yMin() - origin.y) / scale;
    const float yMax = (window.yMax() - origin.y) / scale;
    // Lets a line on the window's border survive rounding; the clamp below then puts it exactly on
    // the edge.
    constexpr float kEdge = 0.01f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<engine::Vector3>& from = original_[i];
        if (from.size() != 2) continue;
        engine::Vector3 a = from[0];
        engine::Vector3 b = from[1];
        const bool vertical = a.x == b.x;
        const bool outside = vertical ? (a.x < xMin - kEdge || a.x > xMax + kEdge)
                                      : (a.y < yMin - kEdge || a.y > yMax + kEdge);
        lines[i]->gameObject()->SetActive(!outside);
        if (outside) continue;
        a.x = std::clamp(a.x, xMin, xMax);
        b.x = std::clamp(b.x, xMin, xMax);
        a.y = std::clamp(a.y, yMin, yMax);
        b.y = std::clamp(b.y, yMin, yMax);
        lines[i]->positions = {a, b};
    }
}

}  // namespace game
