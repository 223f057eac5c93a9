#include "board/MapSaver.h"

#include <optional>
#include <string>

#include "board/HintButtonController.h"
#include "board/LifeController.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "catalogue/MapMgr.h"
#include "catalogue/SaveDataFile.h"
#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace game {
namespace {

SettingMgr* Settings() {
    if (SettingMgr* settings = SettingMgr::Existing()) return settings;
    return SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance();
}

MapMgr* Maps() { return MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance(); }

}  // namespace

std::filesystem::path MapSaver::SavePath() {
    const std::filesystem::path& folder = engine::Device::Main().dataPath();
    if (folder.empty()) return {};
    return folder / SaveDataFile::FILE_NAME;
}

bool MapSaver::SaveMap(MapChecker& board, int mapIdx, int hintCount, int lifeCount) {
    const std::filesystem::path path = SavePath();
    if (path.empty() || board.MaxCellCount() == 0) return false;
    SaveDataFile file(path);
    SaveDataFile::SaveEntry entry;
    entry.mapIdx = mapIdx;
    entry.isAutoCheck = board.autocheck;
    entry.hintCount = hintCount;
    entry.lifeCount = lifeCount;
    entry.saveInfos = board.GetStateInfos();
    if (!file.SaveMap(entry)) return false;
    if (board.mapData != nullptr && board.mapData->NUMBER == mapIdx) board.mapData->SetIsSaved(true);
    return true;
}

bool MapSaver::SetStateInfos(MapChecker& board, std::string_view value) {
    const int n = board.MaxCellCount();
    if (value.size() != static_cast<std::size_t>(n * n)) {
        engine::Log::Warning("A saved board of " + std::to_string(value.size()) + " cells does not fit a board of " +
                             std::to_string(n * n) + "; the board starts fresh");
        return false;
    }
    for (const char c : value) {
        if (c < '0' || c > '3') {
            engine::Log::Warning("A saved board holds a state other than 0 to 3; the board starts fresh");
            return false;
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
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
    const std::filesystem::path path = SavePath();
    const int n = board.MaxCellCount();
    if (path.empty() || board.mapData == nullptr || n == 0) return false;
    const std::optional<SaveDataFile::SaveEntry> entry = SaveDataFile(path).GetSaveInfos(board.mapData->NUMBER, n * n);
    if (!entry) return false;
    // The board goes on under the check it was saved with; the stored option stays.
    if (SettingMgr* settings = Settings()) settings->InitAutoCheck(entry->isAutoCheck);
    if (!SetStateInfos(board, entry->saveInfos)) return false;
    if (board.hintButtonController != nullptr) board.hintButtonController->RemainedHintCount = entry->hintCount;
    if (board.lifeController != nullptr) {
        for (int i = 0; i < entry->lifeCount; ++i) board.lifeController->AddLife();
    }
    if (board.logicController != nullptr) board.logicController->AllHintGroupCheck(board.colorMarkedChecker());
    if (board.mapRenderer != nullptr) board.mapRenderer->TextureApply();
    return true;
}

void MapSaver::BackUpSaveNode(MapChecker& board) {
    MapMgr* maps = Maps();
    if (board._saveNode) {
        const std::filesystem::path path = SavePath();
        if (!path.empty()) SaveDataFile(path).AddSavedMap(board._saveNode);
    }
    if (board.lifeController != nullptr) board.lifeCount = board.lifeController->GetLifeCount();
    const MapData* data = maps != nullptr && maps->CurMapData() != nullptr ? maps->CurMapData() : board.mapData;
    if (data == nullptr) return;
    const int hints = board.hintButtonController != nullptr ? board.hintButtonController->RemainedHintCount
                                                            : board.hintCount;
    SaveMap(board, data->NUMBER, hints, board.lifeCount);
}

}  // namespace game
