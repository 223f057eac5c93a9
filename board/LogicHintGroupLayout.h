#pragma once
// Sizes and stacks a line's clue numbers inside its strip, the last clue next
// to the board: a row's numbers right to left from the strip's right edge, a
// column's bottom to top from its lower edge, with a gap between two numbers
// so that "1 1" never reads as 11. The strip keeps one size in world units
// whatever the board size (its group is scaled by the board's cell scale), so
// the backing covers the whole strip. Laid out once the numbers exist, and
// again when the clue size changes (the controller fits it to the board's most
// crowded line and lets it grow with the zoom).

#include <vector>

#include "board/LogicHintGroup.h"
#include "board/LogicHintInfo.h"
#include "engine/Component.h"

namespace game {

class LogicHintGroupLayout : public engine::Component {
public:
    // Widths and heights of the numbers in ems of their font size.
    static constexpr float kDigitEm = 0.56f;     // one digit across (a bold digit's ink is 0.55)
    static constexpr float kRowGapEm = 0.26f;    // between two one-digit numbers of a row
    static constexpr float kRowWideGapEm = 0.45f;  // beside a two-digit one: "1 10 1", never "1101"
    // A digit's width with its side bearings, for what must clear a column's edges.
    static constexpr float kColDigitEm = 0.62f;
    static constexpr float kColNumberEm = 0.86f; // one number's height in a column
    static constexpr float kColGapEm = 0.16f;    // between two numbers of a column
    // Share of a column's width that one number may take: a two-digit number
    // of a narrow column gets a smaller font so that it keeps clear of its
    // neighbours' numbers.
    static constexpr float kColFill = 0.9f;

    // The strip's depth away from the board, in world units at zoom scale 1.
    float stripDepth = 90.0f;
    // One cell across the line, in the group's own units (a 5-cell board's cell).
    float cellUnits = 96.0f;
    // World units kept free at the board's end of the strip.
    float padUnits = 4.0f;

    // The numbers' font size in world units at zoom scale 1, and how much they
    // are grown while the board is zoomed (1 at rest). 0 keeps the template's size.
    // `zoom` is the board's zoom scale, which widens the columns.
    void SetClueSize(float fontUnits, float growth, float zoom = 1.0f);
    void Layout();

    // How deep a line's numbers reach, in ems: a row's across, a column's down.
    [[nodiscard]] static float RowExtentEm(const std::vector<LogicHintInfo>& runs);
    [[nodiscard]] static float ColExtentEm(const std::vector<LogicHintInfo>& runs);

protected:
    void Start() override { Layout(); }
    void LateUpdate() override {
        if (group_ == nullptr || laidOut_ != group_->logicHints.size()) Layout();
    }

private:
    LogicHintGroup* group_ = nullptr;
    std::size_t laidOut_ = static_cast<std::size_t>(-1);
    float fontUnits_ = 0.0f;
    float growth_ = 1.0f;
    float zoom_ = 1.0f;
};

}  // namespace game
