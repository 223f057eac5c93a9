#pragma once
// The clue lines of the board: builds every row's and column's clues from the
// solution, re-examines a line whenever its cells may have changed, keeps the
// count of lines still incomplete and finishes the board when it reaches 0.
// Rows are scanned left to right (x = 0 … N − 1), columns top to bottom
// (y = N − 1 … 0); runs and clues are always in that order.

#include <functional>
#include <vector>

#include "board/LogicHintGroup.h"
#include "board/LogicHintInfo.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Vector2.h"

namespace game {

class GraduationController;
class MapChecker;
class MapRenderer;
class ZoomController;

class LogicHintGroupController : public engine::Component {
public:
    // The cell test of a scan: the solution when building, the player's fills when examining.
    using CellChecker = std::function<bool(int x, int y)>;

    MapRenderer* mapRenderer = nullptr;
    MapChecker* mapChecker = nullptr;
    const engine::Template* pf_rowLogicHintGroup = nullptr;
    const engine::Template* pf_colLogicHintGroup = nullptr;
    engine::Transform* rowHolder = nullptr;
    engine::Transform* colHolder = nullptr;
    engine::Transform* rowLogicCanvas = nullptr;
    engine::Transform* colLogicCanvas = nullptr;
    ZoomController* zoomController = nullptr;
    GraduationController* rowGraduationController = nullptr;
    GraduationController* colGraduationController = nullptr;

    int remainLogicGroupCount = 0;

    [[nodiscard]] bool IsComplete() const { return isComplete_; }
    [[nodiscard]] const std::vector<LogicHintGroup*>& rowGroups() const { return _rowLogicHintGroups; }
    [[nodiscard]] const std::vector<LogicHintGroup*>& colGroups() const { return _colLogicHintGroups; }

    // The runs of row y / column x of an n-cell board in scan order, into `out`
    // (cleared first); the tutorial's board scans with the same rules.
    static void ScanRow(int n, int y, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out);
    static void ScanCol(int n, int x, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out);

    [[nodiscard]] std::vector<LogicHintInfo> CreateRowLogicInfo(int y, const CellChecker& cellChecker) const;
    [[nodiscard]] std::vector<LogicHintInfo> CreateColLogicInfo(int x, const CellChecker& cellChecker) const;

    // Builds every line's strip and clues from the solution: columns first, then rows.
    void CreateLogicHintGroup();
    void RowHintGroupCheck(int y, const CellChecker& cellChecker, bool useAutoFill);
    void ColHintGroupCheck(int x, const CellChecker& cellChecker, bool useAutoFill);
    // Every column (x = 0 … N − 1), then every row, with automatic fill allowed.
    void AllHintGroupCheck(const CellChecker& cellChecker);
    // Before lines are examined under the automatic check: re-opens each complete
    // line that holds a solution cell but whose filled runs differ from its clues
    // (a line that matching by length alone counted as complete), since the
    // check's matching never re-opens a line by itself. Returns how many.
    int ReopenMismatchedLines(const CellChecker& cellChecker);
    void Complete();

    void ChangeLogicGroupColor(int x, int y, bool isHighlight);
    void RowHIntGroupChangeScale(float scale);
    void ColHIntGroupChangeScale(float scale);
    void RowHintGroupChangePos();
    void ColHintGroupChangePos();
    void SetActiveGraduationController(bool active);

    // The clue numbers' font size in world units at a zoom scale: a share of the
    // cell (so a two-digit column clue fits its column), at most kMaxClueFont,
    // and small enough that the most crowded row and column fit their strips.
    [[nodiscard]] float ClueFontAt(float scale) const;
    // ClueFontAt(scale) over ClueFontAt(1): how much the numbers grow when zoomed.
    [[nodiscard]] float ClueGrowth(float scale) const;
    static constexpr float kClueFontCellShare = 0.8f;
    static constexpr float kMaxClueFont = 40.0f;
    // World units kept free at each end of a strip (the backing's round ends).
    static constexpr float kStripPad = 4.0f;

    // One line's clue group under `parent`: a copy of `original` (or a plain
    // group when there is none) at `localPos`, scaled to the board's cells.
    static LogicHintGroup* MakeGroup(const engine::Template* original, engine::Transform* parent,
                                     engine::Vector2 localPos, bool isRow, const MapRenderer& renderer);

protected:
    void Start() override;

private:
    // The runs of a line into `out` (cleared first).
    void RowRuns(int y, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) const;
    void ColRuns(int x, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) const;
    LogicHintGroup* MakeGroup(const engine::Template* original, engine::Transform* parent, engine::Vector2 localPos,
                              bool isRow) {
        return MakeGroup(original, parent != nullptr ? parent : transform(), localPos, isRow, *mapRenderer);
    }
    void AfterExamination(int d, bool autoFill, bool isRow, int index);
    // Sizes every line's numbers for a zoom scale (1 at rest).
    void FitClues(float scale);

    std::vector<LogicHintGroup*> _rowLogicHintGroups;
    std::vector<LogicHintGroup*> _colLogicHintGroups;
    std::vector<LogicHintInfo> runs_;  // scratch for the examinations
    engine::Vector2 _startPos;
    float rowExtentEm_ = 0.0f;   // the most crowded row's numbers across, in ems
    float colExtentEm_ = 0.0f;   // the most crowded column's numbers down, in ems
    float rowDepth_ = 0.0f;      // the strips' depths in world units (0: not known)
    float colDepth_ = 0.0f;
    bool isComplete_ = false;
};

}  // namespace game
