/*
 * Measures a line's clues in ems, and places and sizes them in the group's own units. The
 * controller first takes the extents to choose a font that fits the fullest line, then passes
 * size, growth and zoom through SetClueSize, which stores them and runs Layout. Layout converts
 * world units by the group's scale, sizes each number, then stacks them outwards from the board,
 * starting with the last clue.
 */
#include "board/LogicHintGroupLayout.h"

#include <cmath>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace game {
namespace {

float Digits(int length) { return length > 9 ? 2.0f : 1.0f; }

// The gap between two neighbouring numbers of a row, in ems.
float RowGap(int a, int b) {
    return a > 9 || b > 9 ? LogicHintGroupLayout::kRowWideGapEm : LogicHintGroupLayout::kRowGapEm;
}

}  // namespace

// The clues 1 10 1 take 0.56 + 0.45 + 1.12 + 0.45 + 0.56 = 3.14 em.
float LogicHintGroupLayout::RowExtentEm(const std::vector<LogicHintInfo>& runs) {
    float em = 0.0f;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        em += Digits(runs[i].Length) * kDigitEm;
        if (i > 0) em += RowGap(runs[i - 1].Length, runs[i].Length);
    }
    return em;
}

float LogicHintGroupLayout::ColExtentEm(const std::vector<LogicHintInfo>& runs) {
    // Must come first: size() is unsigned, so size() − 1 would wrap to a huge number for an empty
    // list.
    if (runs.empty()) return 0.0f;
    return static_cast<float>(runs.size()) * kColNumberEm + static_cast<float>(runs.size() - 1) * kColGapEm;
}

void LogicHintGroupLayout::SetClueSize(float fontUnits, float growth, float zoom) {
    fontUnits_ = fontUnits;
    growth_ = growth > 0.0f ? growth : 1.0f;
    zoom_ = zoom > 0.0f ? zoom : 1.0f;
    Layout();
}

void LogicHintGroupLayout::Layout() {
    if (group_ == nullptr) group_ = GetComponent<LogicHintGroup>();
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (group_ == nullptr || rect == nullptr) return;
    // Remembers the clue count of this pass; LateUpdate lays out again when the number of clues no
    // longer matches it.
    laidOut_ = group_->logicHints.size();
    const float scale = transform()->localScale().x > 0.0f ? transform()->localScale().x : 1.0f;
    const float cell = cellUnits;
    // World units divided by the group's scale: at a scale of 0.5 a 90-unit strip is 180 units
    // deep here and 90 again on screen.
    const float depth = stripDepth / scale;
    // The font in the group's own units; without a size given, the template's.
    const float font = fontUnits_ > 0.0f ? fontUnits_ / scale : 0.0f;
    for (LogicHint* hint : group_->logicHints) {
        engine::RectTransform* r = hint->gameObject()->rectTransform();
        // Without a font size the number keeps its template's size, but it is still placed below,
        // with no gap.
        if (font <= 0.0f || r == nullptr) continue;
        const float digits = Digits(hint->_logicHintInfo.Length);
        float own = font;
        if (!group_->isRow) {
            // The column widens with the zoom, the number with its growth.
            const float room = kColFill * cell * zoom_;
            const float width = digits * kColDigitEm * font * growth_;
            // In a 96-unit column at rest the room is 86.4; a two-digit number at font 80 needs
            // 99.2, so it shrinks to about 69.7, set as 70.
            if (width > room) own = font * room / width;
        }
        if (engine::Text* text = hint->text()) text->SetFontSize(static_cast<int>(std::lround(own)));
        // Uses the common font and not the reduced one, so a shrunken number still takes a full
        // place in the stack.
        r->SetSizeDelta(group_->isRow ? engine::Vector2{digits * kDigitEm * font, cell}
                                      : engine::Vector2{cell, kColNumberEm * font});
    }
    const float colGap = font > 0.0f ? kColGapEm * font : 0.0f;
    if (group_->isRow) {
        // The template puts the pivot at the top-right corner, against the board's left edge.
        rect->SetSizeDelta({depth, cell});
        float right = -padUnits / scale;
        for (auto it = group_->logicHints.rbegin(); it != group_->logicHints.rend(); ++it) {
            engine::RectTransform* hint = (*it)->gameObject()->rectTransform();
            if (hint == nullptr) continue;
            hint->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
            hint->SetPivot({1.0f, 0.5f});
            hint->SetAnchoredPosition({right, 0.0f});
            const auto next = std::next(it);
            const float gap = font > 0.0f && next != group_->logicHints.rend()
                                  ? RowGap((*it)->_logicHintInfo.Length, (*next)->_logicHintInfo.Length) * font
                                  : 0.0f;
            // The size is the one at rest, so the step is multiplied by the growth to keep
            // enlarged numbers apart. At font 40, scale and growth 1, a last clue of 10 followed
            // by a 1 moves the edge from −4 to −66.8.
            right -= (hint->sizeDelta().x + gap) * growth_;
        }
    } else {
        // The template puts the pivot at the bottom-left corner, on the board's top edge.
        rect->SetSizeDelta({cell, depth});
        float bottom = padUnits / scale;
        for (auto it = group_->logicHints.rbegin(); it != group_->logicHints.rend(); ++it) {
            engine::RectTransform* hint = (*it)->gameObject()->rectTransform();
            if (hint == nullptr) continue;
            hint->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            hint->SetPivot({0.5f, 0.0f});
            hint->SetAnchoredPosition({0.0f, bottom});
            bottom += (hint->sizeDelta().y + colGap) * growth_;
        }
    }
}

}  // namespace game
