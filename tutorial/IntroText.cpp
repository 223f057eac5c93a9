/*
 * Sets the closing line once, at Start, on the Text component of its own object, so a language
 * change after that does not reach it.
 */
#include "tutorial/IntroText.h"

#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

std::string_view IntroText::TextFor(int language) {
    switch (language) {
        case 1: return "Unlock the puzzle\n and connect the two";
        case 2: return "パズルを解いて、\n二人に続いてください";
        default: return "퍼즐을 풀어\n두 사람을 이어주세요";
    }
}

void IntroText::Start() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(std::string(TextFor(SettingMgr::LANGUAGE())));
}

}  // namespace game
