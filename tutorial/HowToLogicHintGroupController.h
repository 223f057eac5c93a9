#pragma once
// The tutorial board's clue lines: built from the solution as on the play
// board, but examined always by run lengths only (the tutorial never checks a
// fill against the solution), with no automatic crosses, no zoom and no lost
// board. When the last incomplete line completes, the completion screen loads.

#include <functional>
#include <vector>

#include "board/LogicHintGroup.h"
#include "board/LogicHintInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace game {

class GraduationController;
class MapRenderer;

class HowToLogicHintGroupController : public engine::Component {
public:
    using CellChecker = std::function<bool(int x, int y)>;

    const engine::Template* pf_rowLogicHintGroup = nullptr;
    const engine::Template* pf_colLogicHintGroup = nullptr;
    engine::Transform* rowLogicCanvas = nullptr;
    engine::Transform* colLogicCanvas = nullptr;
    MapRenderer* mapRenderer = nullptr;
    GraduationController* rowGraduationController = nullptr;
    GraduationController* colGraduationController = nullptr;

    int remainLogicGroupCount = 0;

    [[nodiscard]] bool IsComplete() const { return isComplete_; }

    // Columns first, then rows, as the play board; a line without solution
    // cells counts as complete and keeps its backing.
    void CreateLogicHintGroup();
    [[nodiscard]] std::vector<LogicHintInfo> CreateRowLogicInfo(int y, const CellChecker& cellChecker) const;
    [[nodiscard]] std::vector<LogicHintInfo> CreateColLogicInfo(int x, const CellChecker& cellChecker) const;
    void RowHintGroupCheck(int y, const CellChecker& cellChecker);
    void ColHintGroupCheck(int x, const CellChecker& cellChecker);
    void Complete();
    void ChangeLogicGroupColor(int x, int y, bool isHighlight);
    [[nodiscard]] bool GetRowGroupCompleted(int y) const;
    [[nodiscard]] bool GetColGroupCompleted(int x) const;

private:
    void AfterExamination(int d);
    // The clue numbers' size for the strips, as the play board sizes its own.
    void FitClues();

    std::vector<LogicHintGroup*> _rowLogicHintGroups;
    std::vector<LogicHintGroup*> _colLogicHintGroups;
    std::vector<LogicHintInfo> runs_;
    bool isComplete_ = false;
};

}  // namespace game
