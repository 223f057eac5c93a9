/*
 * Places the stroke's length label near the finger in screen pixels and writes the count into it.
 * The placement that knows the stroke's direction also keeps the label on the screen.
 */
#include "controls/SelectCellsCount.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace game {

// Whole-number division drops the remainder: a width of 1000 gives -166.
SelectCellsCount::SelectCellsCount() : PLUS_POS(static_cast<float>(-(engine::Screen::width() / 6)), 0.0f, 0.0f) {}

void SelectCellsCount::Awake() {
    if (text == nullptr) text = GetComponent<engine::Text>();
}

void SelectCellsCount::SetPosition(engine::Vector2 wPos) {
    transform()->SetPosition(engine::Vector3(wPos.x, wPos.y, 0.0f) + PLUS_POS);
}

void SelectCellsCount::SetPosition(engine::Vector2 wPos, bool alongRow) {
    engine::RectTransform* rect = gameObject()->rectTransform();
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2{};
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    engine::Vector2 p = wPos;
    if (alongRow) {
        // Above the finger by its own height and a little more, out of the row.
        p.y += size.y * 1.5f;
    } else {
        p.x += PLUS_POS.x;
        // Flips to the right when the label's left edge would leave the screen. At width 1080 with
        // a label 100 wide, a finger at 200 gives 20, whose edge is at -30, so the label goes to
        // 380.
        if (p.x - size.x * 0.5f < 0.0f) p.x = wPos.x - PLUS_POS.x;
    }
    // The inner max keeps the upper limit from falling below the lower one when the label is wider
    // than the screen, which std::clamp does not allow.
    p.x = std::clamp(p.x, size.x * 0.5f, std::max(size.x * 0.5f, width - size.x * 0.5f));
    p.y = std::clamp(p.y, size.y * 0.5f, std::max(size.y * 0.5f, height - size.y * 0.5f));
    transform()->SetPosition(engine::Vector3(p.x, p.y, 0.0f));
}

void SelectCellsCount::SetText(int n) {
    if (text != nullptr) text->SetText(std::to_string(n));
}

}  // namespace game
