/*
 * Carries a board's progress between the live board and the saved entries held by the map manager.
 * Saving turns the cells into a string of digits. Loading reads the entry, replays the digits
 * through the board's own marking rules, then restores the counts and re-examines the clue lines.
 * After a revival the removed entry is put back first and then overwritten with the present board.
 */
#include "board/MapSaver.h"

#include <string>

#include "board/HintButtonController.h"
#include "board/LifeController.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "catalogue/MapMgr.h"
#include "engine/Log.h"

namespace game {
namespace {

// Asks about closing first, so that Instance is not called during shutdown; callers treat the null
// as nothing to save or load.
MapMgr* Maps() { return MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance(); }

}  // namespace

bool MapSaver::SaveMap(MapChecker& board, int mapIdx, int hintCount, int lifeCount) {
    MapMgr* maps = Maps();
    if (maps == nullptr || board.MaxCellCount() == 0) return false;
    return maps->SaveMap(mapIdx, board.autocheck, hintCount, lifeCount, board.GetStateInfos());
}

bool MapSaver::SetStateInfos(MapChecker& board, std::string_view value) {
    const int n = board.MaxCellCount();
    if (value.size() != static_cast<std::size_t>(n * n)) {
        engine::Log::Warning("A saved board of " + std::to_string(value.size()) + " cells does not fit a board of " +
                             std::to_string(n * n) + "; the board starts fresh");
        return false;
    }
    // The whole text is checked before the first cell is touched, so a bad digit near the end
    // cannot leave a half-restored board.
    for (const char c : value) {
        if (c < '0' || c > '3') {
            engine::Log::Warning("A saved board holds a state other than 0 to 3; the board starts fresh");
            return false;
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The digit's distance from '0' is the state's number, and rows follow one another: on
            // a board of 5 cells a side, cell (2, 3) is read from position 3 × 5 + 2 = 17.
            const auto state = static_cast<CellState>(value[static_cast<std::size_t>(y * n + x)] - '0');
            if (board.GetCellState(x, y) == state) continue;
            // The start step may have crossed this cell already (a line without
            // solution cells): the rules would leave a cross where the player
            // had a fill or a red cross.
            board.ClearCell(x, y);
            board.ChangeCellState(x, y, state);
        }
    }
    return true;
}

bool MapSaver::LoadSaveData(MapChecker& board) {
    MapMgr* maps = Maps();
    if (maps == nullptr || board.MaxCellCount() == 0) return false;
    int hintCount = 0;
    int lifeCount = 0;
    std::string value;
    // This also sets the board's own automatic check for this run (the stored option stays).
    if (!maps->GetSaveInfos(hintCount, lifeCount, value)) return false;
    if (!SetStateInfos(board, value)) return false;
    if (board.hintButtonController != nullptr) board.hintButtonController->RemainedHintCount = hintCount;
    if (board.lifeController != nullptr) {
        // Lives go in one call at a time on top of those the controller already holds; a saved
        // count of 0 adds none.
        for (int i = 0; i < lifeCount; ++i) board.lifeController->AddLife();
    }
    // The clue lines are examined once all cells stand, and the single texture update then shows
    // every pixel written during the replay.
    if (board.logicController != nullptr) board.logicController->AllHintGroupCheck(board.colorMarkedChecker());
    if (board.mapRenderer != nullptr) board.mapRenderer->TextureApply();
    return true;
}

void MapSaver::BackUpSaveNode(MapChecker& board) {
    MapMgr* maps = Maps();
    if (maps != nullptr && board._saveNode) maps->AddSavedMap(board._saveNode);
    // The count is read from the controller now because the revival has already added its lives;
    // the board's own copy would still hold the older number.
    if (board.lifeController != nullptr) board.lifeCount = board.lifeController->GetLifeCount();
    // The manager's current puzzle comes first and the board's own is the fallback; with neither
    // there is no number to save under.
    const MapData* data = maps != nullptr && maps->CurMapData() != nullptr ? maps->CurMapData() : board.mapData;
    if (data == nullptr) return;
    const int hints = board.hintButtonController != nullptr ? board.hintButtonController->RemainedHintCount
                                                            : board.hintCount;
    SaveMap(board, data->NUMBER, hints, board.lifeCount);
}

}  // namespace game
