/*
 * Picks one of three fixed texts by language index and puts it on the Text of the same object at
 * Start; without a Text, nothing happens.
 */
#include "tutorial/CancelText.h"

#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

std::string_view CancelText::TextFor(int language) {
    switch (language) {
        case 1: return "What if you want to cancel the job?\nMove out of drag state.";
        case 2: return "あなたが操作をキャンセルしたい場合は？\nドラッグ状態で外に移動します。";
        default: return "작업을 취소하고 싶다면?\n드래그 상태에서 밖으로 이동합니다.";
    }
}

void CancelText::Start() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(std::string(TextFor(SettingMgr::LANGUAGE())));
}

}  // namespace game
