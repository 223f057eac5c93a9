/*
 * Shows a number beside a given point, at an offset fixed when the object is made.
 */
#include "controls/SelectCellsCount.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace game {

// The division comes before the conversion to float and drops the fraction: a width of 1000 gives
// -166.
SelectCellsCount::SelectCellsCount() : PLUS_POS(static_cast<float>(-(engine::Screen::width() / 6)), 0.0f, 0.0f) {}

void SelectCellsCount::Awake() {
    if (text == nullptr) text = GetComponent<engine::Text>();
}

void SelectCellsCount::SetPosition(engine::Vector2 wPos) {
    transform()->SetPosition(engine::Vector3(wPos.x, wPos.y, 0.0f) + PLUS_POS);
}

void SelectCellsCount::SetText(int n) {
    if (text != nullptr) text->SetText(std::to_string(n));
}

}  // namespace game
