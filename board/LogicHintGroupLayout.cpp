/*
 * Sizes a clue strip and places its numbers from the board edge outwards, walking the list
 * backwards so the last one lands at offset 0. It can be repeated at will, since sizes and
 * positions are set afresh from the current list.
 */
#include "board/LogicHintGroupLayout.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace game {

void LogicHintGroupLayout::Layout() {
    if (group_ == nullptr) group_ = GetComponent<LogicHintGroup>();
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (group_ == nullptr || rect == nullptr) return;
    // Recorded only once group and rectangle are known; until then LateUpdate keeps trying.
    laidOut_ = group_->logicHints.size();
    const float scale = transform()->localScale().x > 0.0f ? transform()->localScale().x : 1.0f;
    const float cell = cellUnits;
    // Undoes the group's own scale: at 0.5 a depth of 90 becomes 180 local units, which is 90
    // again on screen at zoom 1. A scale of 0 is read as 1 to avoid dividing by it.
    const float depth = stripDepth / scale;
    if (group_->isRow) {
        // The template puts the pivot at the top-right corner, against the board's left edge.
        rect->SetSizeDelta({depth, cell});
        float right = 0.0f;
        for (auto it = group_->logicHints.rbegin(); it != group_->logicHints.rend(); ++it) {
            engine::RectTransform* hint = (*it)->gameObject()->rectTransform();
            if (hint == nullptr) continue;
            hint->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
            hint->SetPivot({1.0f, 0.5f});
            hint->SetAnchoredPosition({right, 0.0f});
            // With widths of 20 and a gap of 4, the numbers sit at 0, -24 and -48.
            right -= hint->sizeDelta().x + gap;
        }
    } else {
        // The template puts the pivot at the bottom-left corner, on the board's top edge.
        rect->SetSizeDelta({cell, depth});
        float bottom = 0.0f;
        for (auto it = group_->logicHints.rbegin(); it != group_->logicHints.rend(); ++it) {
            engine::RectTransform* hint = (*it)->gameObject()->rectTransform();
            if (hint == nullptr) continue;
            hint->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            hint->SetPivot({0.5f, 0.0f});
            hint->SetAnchoredPosition({0.0f, bottom});
            bottom += hint->sizeDelta().y + gap;
        }
    }
}

}  // namespace game
