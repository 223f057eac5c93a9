/*
 * Writes the lock notice once, at start, into the Text on its own object, worded by the language
 * index.
 */
#include "screens/story/LastLockTextSetter.h"

#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Text.h"

namespace game {

std::string_view LastLockTextSetter::TextFor(int language) {
    if (language == 1) return ENG;
    if (language == 2) return JAP;
    return KOR;
}

void LastLockTextSetter::Start() {
    // Without a Text on this object, nothing is written.
    if (auto* text = GetComponent<engine::Text>()) text->SetText(std::string(TextFor(SettingMgr::LANGUAGE())));
}

}  // namespace game
