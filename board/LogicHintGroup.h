#pragma once
// One line's clues and their strip: the clue numbers in scan order (a row left
// to right, a column top to bottom), whether the line counts as complete, and
// the two ways of matching the player's filled runs against the clues.

#include <vector>

#include "board/LogicHint.h"
#include "board/LogicHintInfo.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "engine/Vector3.h"

namespace game {

class LogicHintGroup : public engine::Component {
public:
    // Light backings, so that the dark numbers read on them (LogicHint).
    static constexpr engine::Color HIGHLIGHT_COLOR = engine::Color::FromBytes(228, 174, 164);
    static constexpr engine::Color BASIC_COLOR = engine::Color::FromBytes(246, 222, 214);

    const engine::Template* pf_logicHint = nullptr;  // without one, plain texts are made
    engine::Image* _image = nullptr;                  // the backing; found on this object when unset
    bool isRow = false;
    int mapSize = 0;  // the board side N, for the numbers' layout
    std::vector<LogicHint*> logicHints;

    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }

    // Makes one clue number per solution run. 0 for a line without solution
    // cells (it starts complete, with a ticked 0), else 1.
    int AddLogicHint(const std::vector<LogicHintInfo>& runs);
    // Matching by place and length (automatic check on): −1 when the line has
    // just become complete, else 0; it never re-opens a line.
    int AutoCheckLogicHints(const std::vector<LogicHintInfo>& runs);
    // Matching by length only, greedy in scan order: −1 just completed, +1 just
    // re-opened, else 0.
    int NotAutoCheckLogicHints(const std::vector<LogicHintInfo>& runs);
    // Re-opens a complete line (backing opaque again): for lines that another
    // way of matching counted as complete. False when it was not complete.
    bool Reopen();

    void ChangeColor(bool isHighlight);
    void LogicHintChangeScale(engine::Vector3 scale);
    void SetBackingAlpha(float alpha);

protected:
    void Awake() override;

private:
    std::vector<unsigned char> matched_;  // scratch for the matching without the check
    bool isCompleted_ = false;
};

}  // namespace game
