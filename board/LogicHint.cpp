/*
 * Shows one clue number and sizes its box for a row or column strip. Init uses the text found in
 * Awake and settles whether the number has two digits, which ChangeColor needs for the unticked
 * colour.
 */
#include "board/LogicHint.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace game {

void LogicHint::Awake() { _text = GetComponent<engine::Text>(); }

void LogicHint::Init(LogicHintInfo logicInfo, bool isRow, int mapSize) {
    _logicHintInfo = logicInfo;
    if (_text != nullptr) _text->SetText(std::to_string(logicInfo.Length));
    if (logicInfo.Length > 9) {
        isTwoDigit_ = true;
        if (_text != nullptr) _text->color = TWO_DIGIT_COLOR;
    } else if (logicInfo.Length == 0) {
        // A clue of 0 has nothing to fill, so it starts ticked.
        ChangeColor(true);
    }
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (rect == nullptr) return;
    if (mapSize == 5) {
        rect->SetSizeDelta({WIDTH_SIZE_5, rect->sizeDelta().y});
        if (_text != nullptr) _text->SetFontSize(FONT_SIZE_5);
    }
    const engine::Vector2 size = rect->sizeDelta();
    if (isRow) {
        if (isTwoDigit_) rect->SetSizeDelta({size.x * 2.0f, size.y});
    } else {
        // A column number takes its old height as its width: 30 by 40 becomes 40 by 60 on boards
        // other than size 5.
        rect->SetSizeDelta({size.y, mapSize == 5 ? HEIGHT_SIZE_5 : 60.0f});
    }
}

void LogicHint::ChangeColor(bool isCheck) {
    isChecked_ = isCheck;
    if (_text == nullptr) return;
    _text->color = isCheck ? CHECK_COLOR : (isTwoDigit_ ? TWO_DIGIT_COLOR : ONE_DIGIT_COLOR);
}

}  // namespace game
