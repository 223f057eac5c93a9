#pragma once
// What the packed collections must be besides proven puzzles: pictures worth
// solving and a difficulty that climbs.
//
// Item puzzles (collection "nonolo"): 25 % to 80 % of the cells filled, not a
// plain shape (a solid blob whose every row and column is one run: rectangle,
// disc, triangle) and not a frame (a rectangle with a rectangular hole), and no
// two with the same solution. Per stage: the mean difficulty above the previous
// stage's, at most 1.5 times it, and the hardest puzzle at least the previous
// stage's mean.
//
// Story pieces (collection "BigMap"): at least 20 % of the cells filled, at most
// half of the lines (rows and columns together) empty, and not noise (a piece
// whose filled cells are all single cells with no filled side neighbour). Per
// episode: the mean difficulty not below the previous episode's and at most 1.5
// times it, the last episode's above the first's.

#include <string>
#include <vector>

#include "tools/checker/Catalogue.h"
#include "tools/checker/Report.h"

namespace nonocheck {

inline constexpr double kItemMinFill = 0.25;
inline constexpr double kItemMaxFill = 0.80;
inline constexpr double kPieceMinFill = 0.20;
inline constexpr double kMaxStepRatio = 1.5;

// Shapes of one solution, for the rules above.
[[nodiscard]] bool IsPlainShape(const Grid& grid);  // one run in every non-empty row and column, rows touching
[[nodiscard]] bool IsFrame(const Grid& grid);       // a filled rectangle less one rectangle inside it
[[nodiscard]] bool IsNoise(const Grid& grid);       // filled, and no two filled cells side by side
[[nodiscard]] int EmptyLines(const Grid& grid);     // rows and columns without a filled cell

// The rules one puzzle of `collection` ("nonolo" or "BigMap") breaks, one
// message each, naming the figures.
[[nodiscard]] std::vector<std::string> PuzzleRuleProblems(const std::string& collection, const Grid& grid);

// Applies the puzzle rules to each report (adding to its problems) and returns
// the collection's own problems (repeats, difficulty by stage), each naming
// the puzzles or stages. `reports[i]` belongs to `puzzles[i]`; both lists
// hold one collection.
[[nodiscard]] std::vector<std::string> ApplyCollectionRules(const std::vector<PackedPuzzle>& puzzles,
                                                            std::vector<PuzzleReport>& reports);

}  // namespace nonocheck
