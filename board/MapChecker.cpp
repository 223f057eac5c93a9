/*
 * Runs a play board from its building to its loss: it holds the state of every cell and turns
 * strokes, pad steps and hints into changes. A stroke takes one target state from its first cell,
 * writes it cell by cell through the marking rules, has the touched clue lines examined, and ends
 * in FinishStep, which passes on the undo motions, shows the pixels and opens the loss. Hints go
 * through HintChangeCellState instead, which skips those rules and that ending. BuildBoard has to
 * succeed first, because the cell count, the cells and the clue groups all come from it; until
 * then strokes and pad steps return at once.
 */
#include "board/MapChecker.h"

#include "board/BoardServices.h"
#include "board/CrossMaker.h"
#include "board/HintButtonController.h"
#include "board/LifeController.h"
#include "board/MapRenderer.h"
#include "board/MapSaver.h"
#include "board/UndoController.h"
#include "catalogue/MapMgr.h"
#include "controls/MapController.h"
#include "controls/ZoomController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/StateDump.h"

namespace game {
namespace {

// The board of the loaded play screen, looked up at each call (the dump and the
// runner's cell points must never hold a board that has gone).
MapChecker* OpenBoard() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    MapChecker* board = engine::Object::FindObjectOfType<MapChecker>();
    // A board that has not been built yet has zero cells and counts as no board, so callers never
    // index into an empty cell list.
    return board != nullptr && board->MaxCellCount() > 0 ? board : nullptr;
}

// Gives null without a built board. Lives and hints come from their controllers when these are
// wired, otherwise from the board's own counts.
engine::Json BoardSection() {
    MapChecker* board = OpenBoard();
    if (board == nullptr) return nullptr;
    engine::Json section = engine::Json::MakeObject();
    section.Set("size", board->MaxCellCount());
    section.Set("cells", board->GetStateInfos());
    section.Set("lives", board->lifeController != nullptr ? board->lifeController->GetLifeCount() : board->lifeCount);
    section.Set("hints", board->hintButtonController != nullptr ? board->hintButtonController->RemainedHintCount
                                                                : board->hintCount);
    section.Set("remaining", board->logicController != nullptr ? board->logicController->remainLogicGroupCount : 0);
    section.Set("complete", board->logicController != nullptr && board->logicController->IsComplete());
    section.Set("fail", board->IsFail());
    section.Set("scale", ZoomController::CurScale);
    section.Set("marking", board->IsColorMark ? "fill" : "cross");
    const MapController* controls = engine::Object::FindObjectOfType<MapController>();
    static constexpr const char* kModes[] = {"None", "Touch", "Pad", "Zoom"};
    const int mode = controls != nullptr ? static_cast<int>(controls->CurControllState()) : -1;
    // The offset of one reserves the first name for a missing controller: -1 gives "None", state 0
    // gives "Touch" and state 2 gives "Zoom". A new control state needs its name added here, or
    // the index runs past the table.
    section.Set("mode", kModes[mode + 1]);
    engine::Json cursor = engine::Json::MakeArray();
    if (controls != nullptr) {
        cursor.Push(controls->LastTouchIndex.x);
        cursor.Push(controls->LastTouchIndex.y);
    }
    section.Set("cursor", controls != nullptr ? cursor : engine::Json());
    return section;
}

// Screen point of a cell's centre, or nothing when there is no board or the cell lies outside it.
// Without a camera the world point is returned as it is, just as MapRenderer::ScreenToWorld passes
// points through.
std::optional<engine::Vector2> CellPoint(int x, int y) {
    MapChecker* board = OpenBoard();
    if (board == nullptr || x < 0 || y < 0 || x >= board->MaxCellCount() || y >= board->MaxCellCount()) {
        return std::nullopt;
    }
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 centre = board->GetCellBounds(x, y).center;
    return cam != nullptr ? cam->WorldToScreenPoint(centre).xy() : centre.xy();
}

}  // namespace

void MapChecker::Start() { BuildBoard(); }

// The order matters: the renderer's Init supplies the cell count for CreateMapCells, the clue
// groups must exist before a saved board is restored, and the counts and the check setting are
// read only after restoring, which may change them.
bool MapChecker::BuildBoard() {
    MapMgr* mgr = MapMgr::Instance();
    if (mgr != nullptr) {
        mgr->IsHowTo = false;
        // The first-solve mark speaks only of the board just left: a board reached
        // any way (story, tutorial, next-puzzle keys) must not leave an old one set.
        mgr->SetIsCurMapComplete(false);
    }
    if (lifeController != nullptr) lifeController->rewardEvent.Subscribe([this] { BackUpSaveNode(); });
    if (mapRenderer == nullptr || logicController == nullptr || !mapRenderer->Init()) {
        engine::Log::Error("MapChecker: the board could not be built");
        return false;
    }
    CreateMapCells();
    // GetCellPos gives a cell's bottom-left corner, and this offset moves it to the centre. With
    // 10 cells of 48 units it is (24, 24).
    _halfCellPos = engine::Vector2(1.0f, 1.0f) * (mapRenderer->CellSize() * 0.5f);
    colorMarked_ = [this](int x, int y) { return IsColorMarkedCell(x, y); };
    logicController->CreateLogicHintGroup();
    mapData = mgr != nullptr ? mgr->CurMapData() : mapRenderer->mapData();
    const bool restored = mapData != nullptr && mapData->IsSaved() && LoadSaveData();
    if (!restored && lifeController != nullptr) {
        // A fresh board gets one life plus one for every full five cells of its side: 5 cells give
        // 2 lives, 10 give 3 and 15 give 4.
        for (int i = 0; i < n_ / 5 + 1; ++i) lifeController->AddLife();
    }
    const BoardServices& services = BoardServices::Current();
    // Only the automatic check takes lives, so the life display is active only while it is on.
    ActiveLifeController(services.UseAutoCheck());
    if (hintButtonController != nullptr) {
        hintButtonController->Init();
        hintButtonController->OnUseHint.Subscribe([this](int value) { OnUseHint(value); });
        hintCount = hintButtonController->RemainedHintCount;
    }
    autocheck = services.UseAutoCheck();
    // A resumed board may have set the check for this run: the undo and redo
    // buttons follow the value now in force.
    if (undoController != nullptr) undoController->FollowAutoCheck(autocheck);
    lifeCount = lifeController != nullptr ? lifeController->GetLifeCount() : 0;
    // Restoring writes cells through ChangeCellState, which records motions while the check is
    // off. Without this clearing they would reach the undo controller as part of the player's
    // first stroke.
    MotionsClear();
    engine::StateDump::SetSection("board", BoardSection);
    engine::GameHooks::SetCellPoint(CellPoint);
    return true;
}

// Old crosses go back to their pool before the cells are replaced, because assign would drop the
// references without returning them.
void MapChecker::CreateMapCells() {
    for (MapCell& cell : _mapCells) cell.DisposeCross();
    n_ = mapRenderer->MaxCellCount();
    _mapCells.assign(static_cast<std::size_t>(n_ * n_), MapCell{});
    for (int y = 0; y < n_; ++y) {
        for (int x = 0; x < n_; ++x) Cell(x, y).Index = {x, y};
    }
}

void MapChecker::OnOButtonDown() { MarkingButtonDown(true); }
void MapChecker::OnXButtonDown() { MarkingButtonDown(false); }

void MapChecker::MarkingButtonDown(bool isColorMark) {
    // The mode must change before the pad callback runs, since a cell marked from there gets its
    // state from IsColorMark.
    IsColorMark = isColorMark;
    if (!BoardServices::Current().UseOneHandMode() && padOxButtonDown) padOxButtonDown();
    if (showMarkingMode) showMarkingMode(IsColorMark);
}

// The result is only a target; ChangeCellState still decides for each cell whether it applies. A
// fill stroke starting on a cross gets None, for example, which leaves that cross alone but erases
// filled cells further along when the check is off.
CellState MapChecker::CalcChangeState(int x, int y) const {
    switch (Cell(x, y).State) {
        case CellState::None:
            return IsColorMark ? CellState::ColorMark : CellState::CrossMark;
        case CellState::ColorMark:
            // With the automatic check on filled cells are never erased by a fill stroke.
            return IsColorMark && BoardServices::Current().UseAutoCheck() ? CellState::ColorMark : CellState::None;
        case CellState::CrossMark:
        case CellState::Wrong:
            return CellState::None;
    }
    return CellState::None;
}

// Works in three steps: leave unchanged or wrong cells alone, erase or mark according to mode and
// check, then record the change. A cell that the rules leave as it was also returns true, so a
// stroke runs on across it.
bool MapChecker::ChangeCellState(int x, int y, CellState changeState) {
    MapCell& cell = Cell(x, y);
    const CellState prev = cell.State;
    if (prev == changeState || prev == CellState::Wrong) return true;
    const BoardServices& services = BoardServices::Current();
    const bool autoCheck = services.UseAutoCheck();
    CellState next = prev;
    bool ok = true;
    if (changeState == CellState::None) {
        // Erasing follows the mode: fill mode removes only fills and cross mode only crosses. A
        // None that does not match leaves the cell as it was.
        if (prev == CellState::ColorMark && IsColorMark && !autoCheck) {
            mapRenderer->SetClearPixel(x, y);
            next = CellState::None;
        } else if (prev == CellState::CrossMark && !IsColorMark) {
            cell.DisposeCross();
            mapRenderer->SetClearPixel(x, y);
            next = CellState::None;
        }
    } else if (prev == CellState::None) {
        // Only a blank cell takes a mark, so a cross stroke passing over a filled cell leaves the
        // fill in place.
        switch (changeState) {
            case CellState::CrossMark:
                CreateCross(x, y, CROSS_COLOR);
                next = CellState::CrossMark;
                break;
            case CellState::ColorMark:
                // With the check off, right and wrong fills get the same basic colour, so the
                // picture does not tell them apart.
                if (!autoCheck) {
                    mapRenderer->SetBasicColorPixel(x, y);
                    next = CellState::ColorMark;
                } else if (mapRenderer->IsColorPixel(x, y)) {
                    if (services.UseMapColor()) {
                        mapRenderer->SetColorPixel(x, y);
                    } else {
                        mapRenderer->SetBasicColorPixel(x, y);
                    }
                    next = CellState::ColorMark;
                } else {
                    CreateCross(x, y, WRONG_COLOR);
                    services.PlayEfx("wrong");
                    // The loss is only noted here. FinishStep acts on it after the clue lines have
                    // been examined and the texture updated.
                    if (lifeController != nullptr && lifeController->LoseLife()) isFail_ = true;
                    lifeCount = lifeController != nullptr ? lifeController->GetLifeCount() : 0;
                    next = CellState::Wrong;
                    ok = false;
                }
                break;
            case CellState::Wrong:  // only a restored board writes it
                CreateCross(x, y, WRONG_COLOR);
                next = CellState::Wrong;
                break;
            case CellState::None:
                break;
        }
    }
    // Motions are kept only with the check off, the one case in which FinishStep passes them on
    // and empties the list.
    if (next != prev && !autoCheck) _motions.push_back({x, y, prev, next});
    cell.State = next;
    return ok;
}

// A stroke crosses a new line at each cell but stays within one line along its direction, so the
// crossing lines are examined inside the loop and its own line once at the end. Going right from
// (2, 3) with length 3 examines columns 2, 3 and 4, then row 3.
void MapChecker::CheckTouchCells(CheckDir checkDir, CellIndex startIndex, int length) {
    if (n_ == 0 || !OnBoard(startIndex.x, startIndex.y)) return;
    // Read once before the loop: the first cell changes there, and asking again for each cell
    // would make the stroke alternate between marking and erasing.
    const CellState changeState = CalcChangeState(startIndex.x, startIndex.y);
    const bool horizontal = checkDir == CheckDir::Left || checkDir == CheckDir::Right;
    const int dx = checkDir == CheckDir::Left ? -1 : (checkDir == CheckDir::Right ? 1 : 0);
    const int dy = checkDir == CheckDir::Down ? -1 : (checkDir == CheckDir::Up ? 1 : 0);
    int x = startIndex.x;
    int y = startIndex.y;
    // A length reaching past the edge is cut off at the last cell on the board.
    for (int k = 0; k < length && OnBoard(x, y); ++k, x += dx, y += dy) {
        const bool ok = ChangeCellState(x, y, changeState);
        if (horizontal) {
            logicController->ColHintGroupCheck(x, colorMarked_, true);
        } else {
            logicController->RowHintGroupCheck(y, colorMarked_, true);
        }
        // A wrong mark ends the stroke, so one stroke costs at most one life. The break comes
        // after the crossing line's examination, so the wrong cell's line is covered too.
        if (!ok) break;
    }
    if (horizontal) {
        logicController->RowHintGroupCheck(startIndex.y, colorMarked_, true);
    } else {
        logicController->ColHintGroupCheck(startIndex.x, colorMarked_, true);
    }
    FinishStep();
}

// The result is the reverse of ChangeCellState's: true reports a wrong mark. A single cell touches
// one column and one row, and both are examined.
bool MapChecker::CheckPadCell(CellIndex index) {
    if (n_ == 0 || !OnBoard(index.x, index.y)) return false;
    const bool ok = ChangeCellState(index.x, index.y, CalcChangeState(index.x, index.y));
    logicController->ColHintGroupCheck(index.x, colorMarked_, true);
    logicController->RowHintGroupCheck(index.y, colorMarked_, true);
    FinishStep();
    return !ok;
}

void MapChecker::FinishStep() {
    const BoardServices& services = BoardServices::Current();
    if (!services.UseAutoCheck()) {
        // All motions since the last step go over together, so one stroke reaches the undo
        // controller as one batch; the list is emptied so that the next stroke starts its own.
        if (undoController != nullptr) undoController->AddMotions(_motions);
        MotionsClear();
    }
    mapRenderer->TextureApply();
    services.PlayEfx("logicButton");
    isSave = true;
    // Must stay after isSave is set, because Lose clears that flag again for the lost board.
    if (isFail_) Lose();
}

// Records no motion, takes no life, examines no clue line and does not apply the texture, so a
// caller has to see to the lines and TextureApply itself.
void MapChecker::HintChangeCellState(int x, int y, CellState changeState) {
    MapCell& cell = Cell(x, y);
    const CellState cur = cell.State;
    // A cell shows at most one cross: any cross it had goes back to the pool
    // first (a forced cross over a red one must not strand the red one).
    if (changeState != CellState::Wrong || cur == CellState::CrossMark) cell.DisposeCross();
    if (cur == CellState::ColorMark && changeState != CellState::ColorMark) mapRenderer->SetClearPixel(x, y);
    if (changeState == CellState::CrossMark) {
        CreateCross(x, y, CROSS_COLOR);
    } else if (changeState == CellState::ColorMark) {
        const BoardServices& services = BoardServices::Current();
        if (services.UseAutoCheck() && services.UseMapColor()) {
            mapRenderer->SetColorPixel(x, y);
        } else {
            mapRenderer->SetBasicColorPixel(x, y);
        }
    }
    cell.State = changeState;
    isSave = true;
}

void MapChecker::CreateCross(int x, int y, engine::Color crossColor) {
    MapCell& cell = Cell(x, y);
    cell.DisposeCross();
    PoolableObject* cross =
        crossMaker != nullptr ? crossMaker->CreateCross(crossColor, crossColor == WRONG_COLOR) : nullptr;
    // Without a cross the cell simply shows none; the caller still sets the state.
    if (cross == nullptr) return;
    // Position and scale are board-local and leave out the zoom. On a 10-cell board the centre of
    // cell (0, 0) is -240 + 24 = -216 on both axes, and the scale is 0.5.
    const engine::Vector2 centre = mapRenderer->GetCellPos(x, y) + _halfCellPos;
    cross->transform()->SetLocalPosition(engine::Vector3(centre.x, centre.y, 0.0f));
    cross->transform()->SetLocalScale(mapRenderer->CellScale());
    cell.Cross = cross;
}

// The removed entry is kept in _saveNode before the pop-up opens, so BackUpSaveNode has it when a
// reward revives the board.
void MapChecker::Lose() {
    isSave = false;
    BoardServices::Current().PlayEfx("game_fail");
    if (MapMgr* mgr = MapMgr::Instance()) _saveNode = mgr->DeleteSavedMap();
    if (FailPopUp) FailPopUp();
}

MapChecker::Bounds MapChecker::GetCellBounds(int x, int y) const {
    // Cell size in world units, zoom included; the corner below already contains the zoom as well.
    // With 48-unit cells at scale 2, s is 96 and the centre of column 3 lies 48 + 288 = 336 right
    // of the corner.
    const float s = mapRenderer->CellSize() * ZoomController::CurScale;
    const engine::Vector2 b = mapRenderer->GetLeftBottonPos();
    return {{b.x + s / 2.0f + static_cast<float>(x) * s, b.y + s / 2.0f + static_cast<float>(y) * s, 0.0f}, {s, s, s}};
}

void MapChecker::ActiveLifeController(bool value) {
    if (lifeController != nullptr) lifeController->gameObject()->SetActive(value);
}

void MapChecker::OnUseHint(int value) {
    hintCount = value;
    isSave = true;
}

// Crossing a blank cell cannot go wrong, so the result is ignored. With the check off these
// crosses are recorded as motions like the player's own.
void MapChecker::RowAutoFill(int y) {
    for (int x = 0; x < n_; ++x) {
        if (Cell(x, y).State == CellState::None) ChangeCellState(x, y, CellState::CrossMark);
    }
}

void MapChecker::ColAutoFill(int x) {
    for (int y = 0; y < n_; ++y) {
        if (Cell(x, y).State == CellState::None) ChangeCellState(x, y, CellState::CrossMark);
    }
}

// Unlike ChangeCellState this also resets a wrong cell, and it records no motion. Only a fill has
// a painted pixel to clear.
void MapChecker::ClearCell(int x, int y) {
    MapCell& cell = Cell(x, y);
    cell.DisposeCross();
    if (cell.State == CellState::ColorMark) mapRenderer->SetClearPixel(x, y);
    cell.State = CellState::None;
}

void MapChecker::OnApplicationPause(bool paused) {
    if (paused) SaveMap();
}

void MapChecker::OnApplicationQuit() { SaveMap(); }

// isSave means that something changed since the last successful write.
void MapChecker::SaveMap() {
    // A finished board has lost its entry for good; a lost one is set aside for a reward.
    if (!isSave || n_ == 0 || mapData == nullptr || isFail_) return;
    if (logicController != nullptr && logicController->IsComplete()) return;
    // A board outside the catalogue (the tutorial's) has no number of its own to save under.
    const MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    if (maps == nullptr || maps->GetMapData(mapData->NUMBER) != mapData) return;
    // The flag stays set when writing fails, so the next pause or quit tries again.
    if (SaveMap(mapData->NUMBER, hintCount, lifeCount)) isSave = false;
}

bool MapChecker::SaveMap(int mapIdx, int hints, int lives) { return MapSaver::SaveMap(*this, mapIdx, hints, lives); }

bool MapChecker::SetStateInfos(std::string_view value) { return MapSaver::SetStateInfos(*this, value); }

bool MapChecker::LoadSaveData() { return MapSaver::LoadSaveData(*this); }

void MapChecker::BackUpSaveNode() { MapSaver::BackUpSaveNode(*this); }

// Cell (x, y) lands at index y × n + x as its state's number: on a 5-cell board a fill at (1, 0)
// puts '1' at index 1 and a cross at (0, 1) puts '2' at index 5. SetStateInfos reads the same
// digits back, so renumbering CellState would change the meaning of saved boards.
std::string MapChecker::GetStateInfos() const {
    std::string states(static_cast<std::size_t>(n_ * n_), '0');
    for (std::size_t i = 0; i < _mapCells.size(); ++i) {
        states[i] = static_cast<char>('0' + static_cast<int>(_mapCells[i].State));
    }
    return states;
}

}  // namespace game
