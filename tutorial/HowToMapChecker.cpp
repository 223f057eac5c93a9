/*
 * Holds the tutorial board's cells and turns strokes into marks. Start builds the cells and clue
 * lines and connects the two mode buttons; CheckTouchCells then changes a run of cells, has the
 * logic controller rescan the lines it crossed, and lets CheckStep advance the tutorial script
 * when the page's goal is met. Cell states are the source for the line checks, while the
 * renderer's pixels and the pooled crosses only show them.
 */
#include "tutorial/HowToMapChecker.h"

#include "board/CrossMaker.h"
#include "board/MapRenderer.h"
#include "controls/ButtonPressChecker.h"
#include "controls/SpriteSwap.h"
#include "controls/ZoomController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "services/SoundMgr.h"
#include "tutorial/HowToAnimationController.h"
#include "tutorial/HowToLogicHintGroupController.h"

namespace game {
namespace {

// Looks the board up on each call, so the hook holds no pointer to it. Without a camera the cell's
// world centre is returned as it is.
std::optional<engine::Vector2> CellPoint(int x, int y) {
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    const HowToMapChecker* board = engine::Object::FindObjectOfType<HowToMapChecker>();
    if (board == nullptr || !board->IsBuilt() || x < 0 || y < 0 || x >= HowToMapChecker::SIZE ||
        y >= HowToMapChecker::SIZE) {
        return std::nullopt;
    }
    const engine::Vector3 centre = board->GetCellBounds(x, y).center;
    engine::Camera* cam = engine::Camera::main();
    return cam != nullptr ? cam->WorldToScreenPoint(centre).xy() : centre.xy();
}

}  // namespace

void HowToMapChecker::Start() {
    if (mapRenderer == nullptr || logicController == nullptr || !mapRenderer->Init()) {
        engine::Log::Error("HowToMapChecker: the tutorial board could not be built");
        return;
    }
    // Returning here or above leaves _mapCells empty, and CheckTouchCells then ignores strokes.
    if (mapRenderer->MaxCellCount() != SIZE) {
        engine::Log::Error("HowToMapChecker: the tutorial picture is not 5 x 5");
        return;
    }
    CreateMapCells();
    _halfCellPos = engine::Vector2(1.0f, 1.0f) * (mapRenderer->CellSize() * 0.5f);
    logicController->CreateLogicHintGroup();
    if (oButtonPressChecker != nullptr) oButtonPressChecker->OnPointDownEvent.Subscribe([this] { OnOButtonDown(); });
    if (xButtonPressChecker != nullptr) xButtonPressChecker->OnPointDownEvent.Subscribe([this] { OnXButtonDown(); });
    ShowMarkingMode();
    engine::GameHooks::SetCellPoint(CellPoint);
    registered_ = true;
}

void HowToMapChecker::OnDestroy() {
    for (MapCell& cell : _mapCells) cell.DisposeCross();
    // A board whose Start failed never set the hook and must not clear it.
    if (registered_) engine::GameHooks::SetCellPoint(nullptr);
}

void HowToMapChecker::CreateMapCells() {
    _mapCells.assign(static_cast<std::size_t>(SIZE * SIZE), MapCell{});
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) Cell(x, y).Index = {x, y};
    }
}

void HowToMapChecker::OnOButtonDown() {
    IsColorMark = true;
    ShowMarkingMode();
}

void HowToMapChecker::OnXButtonDown() {
    IsColorMark = false;
    ShowMarkingMode();
}

void HowToMapChecker::ShowMarkingMode() {
    if (oButtonSpriteSwap != nullptr) oButtonSpriteSwap->ChangeSprite(IsColorMark);
    if (xButtonSpriteSwap != nullptr) xButtonSpriteSwap->ChangeSprite(!IsColorMark);
}

bool HowToMapChecker::IsColorMarkedCell(int x, int y) const { return Cell(x, y).State == CellState::ColorMark; }

CellState HowToMapChecker::CalcChangeState(int, int, CellState beforeState) const {
    // The first cell decides the whole stroke: if it holds any mark the stroke erases, whichever
    // mode is on.
    if (beforeState != CellState::None) return CellState::None;
    return IsColorMark ? CellState::ColorMark : CellState::CrossMark;
}

bool HowToMapChecker::ChangeCellState(int x, int y, CellState firstCellState, CellState changeState) {
    MapCell& cell = Cell(x, y);
    const CellState prev = cell.State;
    if (prev == changeState || prev == CellState::Wrong) return true;
    if (changeState == CellState::None) {
        // Erasing takes only cells marked as the stroke's first cell was.
        if (prev != firstCellState) return true;
        if (prev == CellState::CrossMark) cell.DisposeCross();
        mapRenderer->SetClearPixel(x, y);
    } else {
        // A stroke that marks fills empty cells only and leaves existing marks of either kind.
        if (prev != CellState::None) return true;
        if (changeState == CellState::CrossMark) {
            cell.DisposeCross();
            PoolableObject* cross = crossMaker != nullptr ? crossMaker->CreateCross(MapChecker::CROSS_COLOR) : nullptr;
            if (cross != nullptr) {
                // The half cell moves the point from the cell's corner to its centre.
                const engine::Vector2 centre = mapRenderer->GetCellPos(x, y) + _halfCellPos;
                cross->transform()->SetLocalPosition(engine::Vector3(centre.x, centre.y, 0.0f));
                cross->transform()->SetLocalScale(mapRenderer->CellScale());
                cell.Cross = cross;
            }
        } else {
            mapRenderer->SetBasicColorPixel(x, y);
        }
    }
    cell.State = changeState;
    return true;
}

void HowToMapChecker::CheckTouchCells(CheckDir checkDir, CellIndex start, int length) {
    if (_mapCells.empty() || start.x < 0 || start.y < 0 || start.x >= SIZE || start.y >= SIZE) return;
    // Read before the loop, which overwrites the start cell.
    const CellState firstCellState = Cell(start.x, start.y).State;
    const CellState changeState = CalcChangeState(start.x, start.y, firstCellState);
    const bool horizontal = checkDir == CheckDir::Left || checkDir == CheckDir::Right;
    const int dx = checkDir == CheckDir::Left ? -1 : (checkDir == CheckDir::Right ? 1 : 0);
    const int dy = checkDir == CheckDir::Down ? -1 : (checkDir == CheckDir::Up ? 1 : 0);
    const auto marked = [this](int x, int y) { return IsColorMarkedCell(x, y); };
    int x = start.x;
    int y = start.y;
    // Each step crosses one new perpendicular line, which is final once its cell has changed. A
    // rightward stroke from (1, 3) of length 3 changes x = 1, 2, 3 and checks those columns here;
    // row 3 is checked once below, after all its cells. The bounds test cuts a stroke at the
    // board's edge.
    for (int k = 0; k < length && x >= 0 && y >= 0 && x < SIZE && y < SIZE; ++k, x += dx, y += dy) {
        ChangeCellState(x, y, firstCellState, changeState);
        if (horizontal) {
            logicController->ColHintGroupCheck(x, marked);
        } else {
            logicController->RowHintGroupCheck(y, marked);
        }
    }
    if (horizontal) {
        logicController->RowHintGroupCheck(start.y, marked);
    } else {
        logicController->ColHintGroupCheck(start.x, marked);
    }
    // Must follow the line checks, because it reads the completion they have just updated.
    CheckStep();
    if (SoundMgr* sound = SoundMgr::AppIsClosing() ? nullptr : SoundMgr::Instance()) sound->PlayEfx("logicButton");
    mapRenderer->TextureApply();
}

void HowToMapChecker::CheckStep() {
    HowToAnimationController* script = animationController;
    if (script == nullptr) return;
    const int page = script->Page();
    if (page < 0 || page >= static_cast<int>(script->checkLines.size())) return;
    const HowToAnimationController::CheckLine goal = script->checkLines[static_cast<std::size_t>(page)];
    // -1 has to be tested here because the group lookups return false for it. Pages with both at
    // -1 are met by any stroke.
    const bool met = (goal.x == -1 || logicController->GetColGroupCompleted(goal.x)) &&
                     (goal.y == -1 || logicController->GetRowGroupCompleted(goal.y));
    if (!met) return;
    if (page + 1 < script->MaxPage()) {
        // One stroke advances one page at most: a next goal that is already met waits for the next
        // stroke. PlayAnimation reads the page, so it is set first.
        script->SetPage(page + 1);
        script->PlayAnimation();
    } else {
        // The last goal is met: the areas lift so the picture can be finished.
        script->ReleaseAreas();
    }
}

MapChecker::Bounds HowToMapChecker::GetCellBounds(int x, int y) const {
    // In world units, as the board is scaled on this screen.
    const float s = mapRenderer->CellSize() * ZoomController::CurScale;
    const engine::Vector2 b = mapRenderer->GetLeftBottonPos();
    // With CellSize 100 and a scale of 0.5, s is 50 and cell (2, 0) has its centre 125 right of
    // and 25 above the corner.
    return {{b.x + s / 2.0f + static_cast<float>(x) * s, b.y + s / 2.0f + static_cast<float>(y) * s, 0.0f}, {s, s, s}};
}

std::string HowToMapChecker::GetStateInfos() const {
    std::string states(_mapCells.size(), '0');
    for (std::size_t i = 0; i < _mapCells.size(); ++i) {
        // One digit per cell in _mapCells order, which works as long as the state values stay
        // within 0 to 9.
        states[i] = static_cast<char>('0' + static_cast<int>(_mapCells[i].State));
    }
    return states;
}

}  // namespace game
