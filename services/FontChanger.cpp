/*
 * Swaps the text's face once at start, when the language number is 2.
 */
#include "services/FontChanger.h"

#include "catalogue/SettingMgr.h"

namespace game {

void FontChanger::Start() {
    if (SettingMgr::LANGUAGE() != 2) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetFace(japFont);
}

}  // namespace game
