#pragma once
// The clue file: a plain text format for puzzles made elsewhere.
//
//   # anything after '#' is a comment; blank lines are skipped
//   rows
//   1 1        one line per row, top to bottom: the run lengths in order,
//   3          separated by spaces or commas
//   0          a line with no filled cell is "0" (or "-")
//   columns
//   ...        one line per column, left to right
//
// The width is the number of column lines, the height the number of row lines.

#include <stdexcept>
#include <string>

#include "tools/checker/Puzzle.h"

namespace nonocheck {

class ClueFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ClueFileError naming the line for anything that is not a clue file.
[[nodiscard]] Clues ParseClueText(const std::string& text);
[[nodiscard]] Clues LoadClueFile(const std::string& path);
[[nodiscard]] std::string ClueText(const Clues& clues);

}  // namespace nonocheck
