#pragma once
// One run of a line: its first cell in scan order (leftmost x of a row,
// topmost y of a column) and its length. (0, 0) stands for a line without runs.

namespace game {

struct LogicHintInfo {
    int StartIndex = 0;
    int Length = 0;

    // Same place and length: the matching of the automatic check.
    [[nodiscard]] constexpr bool AccurateCompare(const LogicHintInfo& other) const {
        return StartIndex == other.StartIndex && Length == other.Length;
    }
    // Same length: the matching without it.
    [[nodiscard]] constexpr bool Compare(const LogicHintInfo& other) const { return Length == other.Length; }
    constexpr bool operator==(const LogicHintInfo&) const = default;
};

}  // namespace game
