#pragma once
// One clue number of a line: its run of the solution and the text that shows
// its length, white (yellow from 10 on) and half-transparent once ticked.

#include "board/LogicHintInfo.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/Vector3.h"

namespace game {

class LogicHint : public engine::Component {
public:
    static constexpr int FONT_SIZE_5 = 48;
    static constexpr float WIDTH_SIZE_5 = 30.0f;
    static constexpr float HEIGHT_SIZE_5 = 50.0f;
    static constexpr engine::Color ONE_DIGIT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color TWO_DIGIT_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Color CHECK_COLOR{1.0f, 1.0f, 1.0f, 0.5f};

    LogicHintInfo _logicHintInfo;

    [[nodiscard]] bool IsTwoDigit() const { return isTwoDigit_; }
    [[nodiscard]] engine::Text* text() const { return _text; }
    [[nodiscard]] bool isChecked() const { return isChecked_; }

    void Init(LogicHintInfo logicInfo, bool isRow, int mapSize);
    void ChangeColor(bool isCheck);

protected:
    void Awake() override;

private:
    engine::Text* _text = nullptr;
    bool isTwoDigit_ = false;
    bool isChecked_ = false;
};

}  // namespace game
