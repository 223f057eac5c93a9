/*
 * Turns the solution into one strip of clues per row and column, then keeps track of which lines
 * the player's fills satisfy. CreateLogicHintGroup has to run before the checks and zoom handlers,
 * because it fills the two group vectors they use and adds the open lines to
 * remainLogicGroupCount. A check scans one line into runs_, lets the line's group match them and
 * hands the resulting −1, 0 or +1 to AfterExamination, which moves the count, may request an
 * automatic fill and ends the board at zero. Zoom and move events resize the numbers and hold the
 * strips in place.
 */
#include "board/LogicHintGroupController.h"

#include <algorithm>
#include <string>

#include "board/BoardServices.h"
#include "board/GraduationController.h"
#include "board/LogicHintGroupLayout.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "catalogue/MapMgr.h"
#include "controls/ZoomController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace game {

void LogicHintGroupController::Start() {
    const engine::Vector3 p = transform()->position();
    // The resting place in world units, taken once at start; the move handlers put the holders
    // back on its x (rows) or y (columns), so it must be read before the board is first dragged.
    _startPos = {p.x - 2.0f, p.y + 2.0f};
    if (zoomController == nullptr) return;
    zoomController->OnChangedScale.Subscribe([this](float scale) { RowHIntGroupChangeScale(scale); });
    zoomController->OnChangedScale.Subscribe([this](float scale) { ColHIntGroupChangeScale(scale); });
    zoomController->OnMove.Subscribe([this] { RowHintGroupChangePos(); });
    zoomController->OnMove.Subscribe([this] { ColHintGroupChangePos(); });
}

namespace {

// The runs of one line in scan order: `filled(i)` tells whether the line's i-th
// cell is filled and `index(i)` is that cell's index (x for a row, y for a column,
// which scans from the top). An empty line is the one run (0, 0).
template <typename Filled, typename Index>
void LineRuns(int n, Filled filled, Index index, std::vector<LogicHintInfo>& out) {
    out.clear();
    // `length` doubles as the state: 0 means outside a run, so `start` is set just on a run's
    // first cell. Cells 1 1 0 1 give (0, 2) and (3, 1).
    int start = 0;
    int length = 0;
    for (int i = 0; i < n; ++i) {
        if (filled(i)) {
            if (length == 0) start = index(i);
            ++length;
        } else if (length > 0) {
            out.push_back({start, length});
            length = 0;
        }
    }
    // A run that reaches the line's last cell meets no empty cell to close it, so it is closed
    // here.
    if (length > 0) out.push_back({start, length});
    if (out.empty()) out.push_back({0, 0});
}

}  // namespace

void LogicHintGroupController::ScanRow(int n, int y, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) {
    LineRuns(
        n, [&](int i) { return cellChecker(i, y); }, [](int i) { return i; }, out);
}

void LogicHintGroupController::ScanCol(int n, int x, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) {
    // Scan position i is y = n − 1 − i, so a run's start is its topmost cell, its highest y. On a
    // 5-cell board, fills at y = 4 and y = 3 give the single run (4, 2).
    LineRuns(
        n, [&](int i) { return cellChecker(x, n - 1 - i); }, [n](int i) { return n - 1 - i; }, out);
}

void LogicHintGroupController::RowRuns(int y, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) const {
    ScanRow(mapRenderer->MaxCellCount(), y, cellChecker, out);
}

void LogicHintGroupController::ColRuns(int x, const CellChecker& cellChecker, std::vector<LogicHintInfo>& out) const {
    ScanCol(mapRenderer->MaxCellCount(), x, cellChecker, out);
}

std::vector<LogicHintInfo> LogicHintGroupController::CreateRowLogicInfo(int y, const CellChecker& cellChecker) const {
    std::vector<LogicHintInfo> runs;
    RowRuns(y, cellChecker, runs);
    return runs;
}

std::vector<LogicHintInfo> LogicHintGroupController::CreateColLogicInfo(int x, const CellChecker& cellChecker) const {
    std::vector<LogicHintInfo> runs;
    ColRuns(x, cellChecker, runs);
    return runs;
}

LogicHintGroup* LogicHintGroupController::MakeGroup(const engine::Template* original, engine::Transform* parent,
                                                    engine::Vector2 localPos, bool isRow, const MapRenderer& renderer) {
    engine::GameObject* go = nullptr;
    if (original != nullptr) {
        go = engine::Object::Instantiate(*original, parent);
    } else {
        go = engine::GameObject::CreateUI(isRow ? "rowLogicHintGroup" : "colLogicHintGroup", parent);
        go->AddComponent<engine::Image>();
    }
    // The group may sit on a child of the copied template, inactive ones included, while position
    // and scale below go to the copy's root. A template without a group gets one on its root.
    LogicHintGroup* group = go->GetComponentInChildren<LogicHintGroup>(true);
    if (group == nullptr) group = go->AddComponent<LogicHintGroup>();
    if (group->_image == nullptr) group->_image = group->GetComponent<engine::Image>();
    go->transform()->SetLocalPosition(engine::Vector3(localPos.x, localPos.y, 0.0f));
    go->transform()->SetLocalScale(renderer.CellScale());
    group->isRow = isRow;
    group->mapSize = renderer.MaxCellCount();
    return group;
}

void LogicHintGroupController::CreateLogicHintGroup() {
    const int n = mapRenderer->MaxCellCount();
    const float c = mapRenderer->CellSize();
    const CellChecker solution = [r = mapRenderer](int x, int y) { return r->IsColorPixel(x, y); };
    const bool autoFill = BoardServices::Current().UseAutoFill();
    // Sized up front so that each group can be stored at its own x or y, the index the checks use
    // later.
    _colLogicHintGroups.assign(static_cast<std::size_t>(n), nullptr);
    _rowLogicHintGroups.assign(static_cast<std::size_t>(n), nullptr);
    for (int x = 0; x < n; ++x) {
        LogicHintGroup* group = MakeGroup(pf_colLogicHintGroup, colLogicCanvas, {c * static_cast<float>(x), 0.0f}, false);
        _colLogicHintGroups[static_cast<std::size_t>(x)] = group;
        ColRuns(x, solution, runs_);
        const int result = group->AddLogicHint(runs_);
        // The result is 1 for a line with solution cells, which must still be solved and so counts
        // as remaining. A line without any returns 0, starts complete and never enters the count;
        // its backing is hidden and, with automatic fill on, it is handed to the map checker at
        // once.
        if (result != 0) {
            remainLogicGroupCount += result;
        } else {
            group->SetBackingAlpha(0.0f);
            if (autoFill && mapChecker != nullptr) mapChecker->ColAutoFill(x);
        }
        // Labels go on every fifth boundary except the board's far edge: with n = 10, x = 4 puts
        // "5" at 5 cells and x = 9 adds nothing.
        if ((x + 1) % 5 == 0 && x + 1 < n && colGraduationController != nullptr) {
            colGraduationController->AddGraduation({c * static_cast<float>(x + 1), -12.5f}, std::to_string(x + 1));
        }
    }
    for (int y = 0; y < n; ++y) {
        // Row n − 1 is the top one, at offset 0, and lower rows go into negative y: with n = 5 and
        // c = 96, row 0 sits at −384.
        LogicHintGroup* group =
            MakeGroup(pf_rowLogicHintGroup, rowLogicCanvas, {0.0f, c * static_cast<float>(y + 1 - n)}, true);
        _rowLogicHintGroups[static_cast<std::size_t>(y)] = group;
        RowRuns(y, solution, runs_);
        const int result = group->AddLogicHint(runs_);
        if (result != 0) {
            remainLogicGroupCount += result;
        } else {
            group->SetBackingAlpha(0.0f);
            if (autoFill && mapChecker != nullptr) mapChecker->RowAutoFill(y);
        }
        // Unlike the strips, these labels count from the top edge: "5" stands 5 cells below it,
        // whichever row index the loop is at.
        if ((y + 1) % 5 == 0 && y + 1 < n && rowGraduationController != nullptr) {
            rowGraduationController->AddGraduation({12.5f, -c * static_cast<float>(y + 1)}, std::to_string(y + 1));
        }
    }
    // Finds the largest extent among the lines, so that one font size suits them all. The depth
    // comes from the groups' layouts and stays 0 when none has one, which the sizing methods read
    // as "not known".
    auto measure = [](const std::vector<LogicHintGroup*>& groups, float& extent, float& depth, bool isRow) {
        std::vector<LogicHintInfo> clues;
        for (LogicHintGroup* group : groups) {
            clues.clear();
            for (const LogicHint* hint : group->logicHints) clues.push_back(hint->_logicHintInfo);
            extent = std::max(extent, isRow ? LogicHintGroupLayout::RowExtentEm(clues)
                                            : LogicHintGroupLayout::ColExtentEm(clues));
            if (const auto* layout = group->GetComponent<LogicHintGroupLayout>()) depth = layout->stripDepth;
        }
    };
    measure(_rowLogicHintGroups, rowExtentEm_, rowDepth_, true);
    measure(_colLogicHintGroups, colExtentEm_, colDepth_, false);
    // Needs the extents and depths measured just above; 1 is the zoom at rest.
    FitClues(1.0f);
}

// A ratio to the size at rest, and 1 when there is no layout or no usable base size. With 24-unit
// cells and roomy strips the font goes from 19.2 to 38.4 at zoom 2, a growth of 2; at zoom 3 the
// 40 cap holds it to about 2.08.
float LogicHintGroupController::ClueGrowth(float scale) const {
    if (rowDepth_ <= 0.0f && colDepth_ <= 0.0f) return 1.0f;
    const float base = ClueFontAt(1.0f);
    return base > 0.0f ? ClueFontAt(scale) / base : 1.0f;
}

float LogicHintGroupController::ClueFontAt(float scale) const {
    // The smallest of the limits wins. A 96-unit cell asks for 76.8 and is capped at 40; if the
    // fullest row is 1 1 1 1 1, which is 3.84 em, a 90-unit strip with 4 kept free at each end
    // lowers that to 82 / 3.84, about 21.4.
    float font = std::min(kClueFontCellShare * mapRenderer->CellSize() * scale, kMaxClueFont);
    if (rowDepth_ > 0.0f && rowExtentEm_ > 0.0f) font = std::min(font, (rowDepth_ - 2.0f * kStripPad) / rowExtentEm_);
    if (colDepth_ > 0.0f && colExtentEm_ > 0.0f) font = std::min(font, (colDepth_ - 2.0f * kStripPad) / colExtentEm_);
    return font;
}

void LogicHintGroupController::FitClues(float scale) {
    if (rowDepth_ <= 0.0f && colDepth_ <= 0.0f) return;  // strips without a layout keep their template's size
    const float base = ClueFontAt(1.0f);
    const float growth = ClueGrowth(scale);
    for (auto* groups : {&_rowLogicHintGroups, &_colLogicHintGroups}) {
        for (LogicHintGroup* group : *groups) {
            // The layout gets the size at rest and the growth separately, since the numbers are
            // enlarged by their scale and not by a larger font.
            if (auto* layout = group->GetComponent<LogicHintGroupLayout>()) layout->SetClueSize(base, growth, scale);
        }
    }
}

void LogicHintGroupController::RowHintGroupCheck(int y, const CellChecker& cellChecker, bool useAutoFill) {
    LogicHintGroup* group = _rowLogicHintGroups[static_cast<std::size_t>(y)];
    RowRuns(y, cellChecker, runs_);
    // The automatic check matches by place and length and never re-opens a line, so it yields −1
    // or 0; the other matching looks at lengths alone and can also yield +1.
    const int d = BoardServices::Current().UseAutoCheck() ? group->AutoCheckLogicHints(runs_)
                                                          : group->NotAutoCheckLogicHints(runs_);
    AfterExamination(d, useAutoFill, true, y);
}

void LogicHintGroupController::ColHintGroupCheck(int x, const CellChecker& cellChecker, bool useAutoFill) {
    LogicHintGroup* group = _colLogicHintGroups[static_cast<std::size_t>(x)];
    ColRuns(x, cellChecker, runs_);
    const int d = BoardServices::Current().UseAutoCheck() ? group->AutoCheckLogicHints(runs_)
                                                          : group->NotAutoCheckLogicHints(runs_);
    AfterExamination(d, useAutoFill, false, x);
}

// Shared end of both checks. It takes the change and the line's index, not the runs, so runs_ is
// free for another scan by the time a fill is requested.
void LogicHintGroupController::AfterExamination(int d, bool autoFill, bool isRow, int index) {
    // Moved before the fill, so that whatever the fill sets off already sees this line as done.
    remainLogicGroupCount += d;
    // Runs just at the moment a line becomes complete, and needs both the caller's permission and
    // the player's setting.
    if (d == -1 && autoFill && mapChecker != nullptr && BoardServices::Current().UseAutoFill()) {
        if (isRow) {
            mapChecker->RowAutoFill(index);
        } else {
            mapChecker->ColAutoFill(index);
        }
    }
    // Asked after the fill, so the failure state is the current one. A failed board does not
    // finish even at 0, and isComplete_ keeps a later examination from finishing it twice.
    const bool failed = mapChecker != nullptr && mapChecker->IsFail();
    if (!failed && !isComplete_ && remainLogicGroupCount == 0) Complete();
}

void LogicHintGroupController::AllHintGroupCheck(const CellChecker& cellChecker) {
    const int n = mapRenderer->MaxCellCount();
    for (int x = 0; x < n; ++x) ColHintGroupCheck(x, cellChecker, true);
    for (int y = 0; y < n; ++y) RowHintGroupCheck(y, cellChecker, true);
}

int LogicHintGroupController::ReopenMismatchedLines(const CellChecker& cellChecker) {
    const CellChecker solution = [r = mapRenderer](int x, int y) { return r->IsColorPixel(x, y); };
    std::vector<LogicHintInfo> clues;
    int reopened = 0;
    auto examine = [&](LogicHintGroup* group) {
        // Relies on the loops below having put this line's clues in `clues` and the player's runs
        // in runs_, hence the separate local vector for the clues.
        if (!group->IsCompleted() || runs_ == clues) return;
        // Such a line was never added to the count, so re-opening it would leave the count one too
        // high and the board could not reach 0.
        if (clues.size() == 1 && clues.front().Length == 0) return;  // no solution cell
        if (group->Reopen()) {
            ++remainLogicGroupCount;
            ++reopened;
        }
    };
    const int n = mapRenderer->MaxCellCount();
    for (int x = 0; x < n; ++x) {
        ColRuns(x, solution, clues);
        ColRuns(x, cellChecker, runs_);
        examine(_colLogicHintGroups[static_cast<std::size_t>(x)]);
    }
    for (int y = 0; y < n; ++y) {
        RowRuns(y, solution, clues);
        RowRuns(y, cellChecker, runs_);
        examine(_rowLogicHintGroups[static_cast<std::size_t>(y)]);
    }
    return reopened;
}

void LogicHintGroupController::Complete() {
    // Set before anything else, so an examination set off by the steps below cannot finish the
    // board again.
    isComplete_ = true;
    MapMgr* mgr = MapMgr::Instance();
    MapData* data = mapChecker != nullptr && mapChecker->mapData != nullptr ? mapChecker->mapData
                                                                            : mapRenderer->mapData();
    // A map already completed earlier skips the completion record, but the steps after this block
    // still run, with the scene change last.
    if (mgr != nullptr && data != nullptr && !data->IsCompleted()) {
        mgr->SetIsCurMapComplete(true);
        mgr->SaveLocalCompleteData(data->NUMBER);
    }
    BoardServices::Current().FirstPlayDone();
    if (mgr != nullptr) mgr->DeleteSavedMap();
    BoardServices::Current().LoadCompleteScene();
}

void LogicHintGroupController::ChangeLogicGroupColor(int x, int y, bool isHighlight) {
    // Columns and rows are tested separately, so an out-of-range coordinate such as −1 leaves that
    // axis untouched while the other still changes.
    if (x >= 0 && x < static_cast<int>(_colLogicHintGroups.size())) {
        _colLogicHintGroups[static_cast<std::size_t>(x)]->ChangeColor(isHighlight);
    }
    if (y >= 0 && y < static_cast<int>(_rowLogicHintGroups.size())) {
        _rowLogicHintGroups[static_cast<std::size_t>(y)]->ChangeColor(isHighlight);
    }
}

// The numbers keep their shape while zoomed and grow as far as their strips
// let them (FitClues): by `growth` on both axes, against the strip's stretch.
void LogicHintGroupController::RowHIntGroupChangeScale(float scale) {
    // Sizes rows and columns alike, which is why the column handler does not call it.
    FitClues(scale);
    const float growth = ClueGrowth(scale);
    if (rowHolder != nullptr) rowHolder->SetLocalScale({1.0f / scale, 1.0f, 0.0f});
    // At zoom 2 with a growth of 1.5 the scale is (1.5, 0.75): the holder cancels the zoom across
    // the strip's depth, while along y the board's stretch of 2 brings 0.75 back to 1.5.
    for (LogicHintGroup* group : _rowLogicHintGroups) group->LogicHintChangeScale({growth, growth / scale, 0.0f});
    if (rowGraduationController != nullptr) rowGraduationController->SetChildsScale({1.0f, 1.0f / scale, 0.0f});
}

void LogicHintGroupController::ColHIntGroupChangeScale(float scale) {
    // Switches the labels of both axes, which show just while the board is zoomed in.
    SetActiveGraduationController(scale > 1.0f);
    const float growth = ClueGrowth(scale);
    if (colHolder != nullptr) colHolder->SetLocalScale({1.0f, 1.0f / scale, 0.0f});
    for (LogicHintGroup* group : _colLogicHintGroups) group->LogicHintChangeScale({growth / scale, growth, 0.0f});
    if (colGraduationController != nullptr) colGraduationController->SetChildsScale({1.0f / scale, 1.0f, 0.0f});
}

void LogicHintGroupController::RowHintGroupChangePos() {
    if (rowHolder == nullptr) return;
    engine::Vector3 p = rowHolder->position();
    // Puts back x alone, so the row strips stay at the board's side while y follows the move; the
    // column holder does the same with y.
    p.x = _startPos.x;
    rowHolder->SetPosition(p);
}

void LogicHintGroupController::ColHintGroupChangePos() {
    if (colHolder == nullptr) return;
    engine::Vector3 p = colHolder->position();
    p.y = _startPos.y;
    colHolder->SetPosition(p);
}

void LogicHintGroupController::SetActiveGraduationController(bool active) {
    if (rowGraduationController != nullptr) rowGraduationController->gameObject()->SetActive(active);
    if (colGraduationController != nullptr) colGraduationController->gameObject()->SetActive(active);
}

}  // namespace game
