#pragma once
// One clue number of a line: its run of the solution and the text that shows
// its length, dark cocoa (crimson from 10 on) and a dimmed brown once ticked.
// Against the strip's backing, plain or highlighted, the numbers keep at least
// 4.5:1 of contrast and a ticked one at least 3:1, also where a finished line's
// backing is gone and the number stands on the screen's cream.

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
    static constexpr engine::Color ONE_DIGIT_COLOR = engine::Color::FromBytes(58, 34, 28);
    static constexpr engine::Color TWO_DIGIT_COLOR = engine::Color::FromBytes(128, 20, 36);
    static constexpr engine::Color CHECK_COLOR = engine::Color::FromBytes(106, 70, 62);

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
