/*
 * Keeps the tutorial's clue lines and counts how many are still incomplete. CreateLogicHintGroup
 * scans the solution into one group per column and row and must run first, since the checks index
 * those groups. After a stroke the board calls RowHintGroupCheck and ColHintGroupCheck, which
 * rescan a line and add the group's result to remainLogicGroupCount; at zero the puzzle completes
 * once. runs_ is a scratch buffer shared by building and checking, and holds only the last scan.
 */
#include "tutorial/HowToLogicHintGroupController.h"

#include <algorithm>
#include <string>

#include "board/GraduationController.h"
#include "board/LogicHint.h"
#include "board/LogicHintGroupLayout.h"
#include "board/LogicHintGroupController.h"
#include "board/MapRenderer.h"
#include "catalogue/MapMgr.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "screens/SceneMgr.h"

namespace game {

std::vector<LogicHintInfo> HowToLogicHintGroupController::CreateRowLogicInfo(int y, const CellChecker& cellChecker) const {
    std::vector<LogicHintInfo> runs;
    LogicHintGroupController::ScanRow(mapRenderer->MaxCellCount(), y, cellChecker, runs);
    return runs;
}

std::vector<LogicHintInfo> HowToLogicHintGroupController::CreateColLogicInfo(int x, const CellChecker& cellChecker) const {
    std::vector<LogicHintInfo> runs;
    LogicHintGroupController::ScanCol(mapRenderer->MaxCellCount(), x, cellChecker, runs);
    return runs;
}

// Adds to remainLogicGroupCount without clearing it, so it is to be called once per board.
void HowToLogicHintGroupController::CreateLogicHintGroup() {
    const int n = mapRenderer->MaxCellCount();
    const float c = mapRenderer->CellSize();
    const CellChecker solution = [r = mapRenderer](int x, int y) { return r->IsColorPixel(x, y); };
    engine::Transform* colParent = colLogicCanvas != nullptr ? colLogicCanvas : transform();
    engine::Transform* rowParent = rowLogicCanvas != nullptr ? rowLogicCanvas : transform();
    _colLogicHintGroups.assign(static_cast<std::size_t>(n), nullptr);
    _rowLogicHintGroups.assign(static_cast<std::size_t>(n), nullptr);
    for (int x = 0; x < n; ++x) {
        LogicHintGroup* group = LogicHintGroupController::MakeGroup(
            pf_colLogicHintGroup, colParent, {c * static_cast<float>(x), 0.0f}, false, *mapRenderer);
        _colLogicHintGroups[static_cast<std::size_t>(x)] = group;
        LogicHintGroupController::ScanCol(n, x, solution, runs_);
        remainLogicGroupCount += group->AddLogicHint(runs_);
        // A label goes after every fifth line but not at the board's far edge: with n = 5 there is
        // none, with n = 10 only one at 5.
        if ((x + 1) % 5 == 0 && x + 1 < n && colGraduationController != nullptr) {
            colGraduationController->AddGraduation({c * static_cast<float>(x + 1), -12.5f}, std::to_string(x + 1));
        }
    }
    for (int y = 0; y < n; ++y) {
        // Row offsets end at 0: for n = 5, row 4 sits at 0 and row 0 at -4 cells.
        LogicHintGroup* group = LogicHintGroupController::MakeGroup(
            pf_rowLogicHintGroup, rowParent, {0.0f, c * static_cast<float>(y + 1 - n)}, true, *mapRenderer);
        _rowLogicHintGroups[static_cast<std::size_t>(y)] = group;
        LogicHintGroupController::ScanRow(n, y, solution, runs_);
        remainLogicGroupCount += group->AddLogicHint(runs_);
        if ((y + 1) % 5 == 0 && y + 1 < n && rowGraduationController != nullptr) {
            rowGraduationController->AddGraduation({12.5f, -c * static_cast<float>(y + 1)}, std::to_string(y + 1));
        }
    }
    FitClues();
}

void HowToLogicHintGroupController::FitClues() {
    // As on the play board: a share of the cell, at most the largest clue size,
    // and small enough that the most crowded row and column fit their strips.
    using Play = LogicHintGroupController;
    float font = std::min(Play::kClueFontCellShare * mapRenderer->CellSize(), Play::kMaxClueFont);
    std::vector<LogicHintInfo> clues;
    // Two passes, because one font size serves both directions: the first finds the smallest limit
    // over all groups, the second applies it.
    for (const auto* groups : {&_rowLogicHintGroups, &_colLogicHintGroups}) {
        for (LogicHintGroup* group : *groups) {
            const auto* layout = group->GetComponent<LogicHintGroupLayout>();
            if (layout == nullptr) continue;
            clues.clear();
            for (const LogicHint* hint : group->logicHints) clues.push_back(hint->_logicHintInfo);
            const float extent = group->isRow ? LogicHintGroupLayout::RowExtentEm(clues)
                                              : LogicHintGroupLayout::ColExtentEm(clues);
            // Extents are in ems, so usable depth divided by extent is the largest font that fits:
            // 60 units and 3 em cap it at 20. An extent of zero sets no limit and must not be
            // divided by.
            if (extent > 0.0f) font = std::min(font, (layout->stripDepth - 2.0f * Play::kStripPad) / extent);
        }
    }
    for (const auto* groups : {&_rowLogicHintGroups, &_colLogicHintGroups}) {
        for (LogicHintGroup* group : *groups) {
            if (auto* layout = group->GetComponent<LogicHintGroupLayout>()) layout->SetClueSize(font, 1.0f, 1.0f);
        }
    }
}

// Needs a built group for y; the index is not checked.
void HowToLogicHintGroupController::RowHintGroupCheck(int y, const CellChecker& cellChecker) {
    LogicHintGroupController::ScanRow(mapRenderer->MaxCellCount(), y, cellChecker, runs_);
    AfterExamination(_rowLogicHintGroups[static_cast<std::size_t>(y)]->NotAutoCheckLogicHints(runs_));
}

void HowToLogicHintGroupController::ColHintGroupCheck(int x, const CellChecker& cellChecker) {
    LogicHintGroupController::ScanCol(mapRenderer->MaxCellCount(), x, cellChecker, runs_);
    AfterExamination(_colLogicHintGroups[static_cast<std::size_t>(x)]->NotAutoCheckLogicHints(runs_));
}

void HowToLogicHintGroupController::AfterExamination(int d) {
    remainLogicGroupCount += d;
    // Should the count leave zero and return to it on a later stroke, isComplete_ keeps the
    // completion scene from loading again.
    if (remainLogicGroupCount == 0 && !isComplete_) Complete();
}

void HowToLogicHintGroupController::Complete() {
    isComplete_ = true;
    MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    // While the app is closing the manager is not asked for, and the renderer's own map data is
    // used instead.
    MapData* data = maps != nullptr ? maps->CurMapData() : mapRenderer->mapData();
    if (data != nullptr && !data->IsCompleted()) {
        data->SetIsCompleted(true);
        if (maps != nullptr) maps->SetIsCurMapComplete(true);
    }
    // No completion record, no saved board and the first-play flag stays as it is.
    if (SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance()) scenes->LoadCompleteScene();
}

// An index outside the board is skipped, so either axis can be left out by passing -1.
void HowToLogicHintGroupController::ChangeLogicGroupColor(int x, int y, bool isHighlight) {
    if (x >= 0 && x < static_cast<int>(_colLogicHintGroups.size())) {
        _colLogicHintGroups[static_cast<std::size_t>(x)]->ChangeColor(isHighlight);
    }
    if (y >= 0 && y < static_cast<int>(_rowLogicHintGroups.size())) {
        _rowLogicHintGroups[static_cast<std::size_t>(y)]->ChangeColor(isHighlight);
    }
}

// False before the groups are built and for -1, so a caller for which -1 means no goal has to test
// that itself, as CheckStep does.
bool HowToLogicHintGroupController::GetRowGroupCompleted(int y) const {
    return y >= 0 && y < static_cast<int>(_rowLogicHintGroups.size()) &&
           _rowLogicHintGroups[static_cast<std::size_t>(y)]->IsCompleted();
}

bool HowToLogicHintGroupController::GetColGroupCompleted(int x) const {
    return x >= 0 && x < static_cast<int>(_colLogicHintGroups.size()) &&
           _colLogicHintGroups[static_cast<std::size_t>(x)]->IsCompleted();
}

}  // namespace game
