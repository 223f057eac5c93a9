/*
 * Keeps the registered puzzles in a list indexed by their numbers, and ties the completion record
 * and the saved-boards file to them. Puzzles must be registered before the start step, because
 * both loads find them by number to set their flags. The start step loads the completion record,
 * then the saved boards, and last reports storage trouble. Later saves and deletions go through
 * the same two objects and update the saved flags along with them.
 */
#include "catalogue/MapMgr.h"

#include "catalogue/SettingMgr.h"
#include "catalogue/StorageNotice.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/KeyValueStore.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/StateDump.h"
#include "online/GameServiceMgr.h"

namespace game {

std::int16_t MapMgr::MAP_COUNT = 0;

namespace {

// Awake and AddMapData both call this, so whichever runs first installs the hook, and the flag
// keeps it from being added twice. MAP_COUNT is static and outlives a manager; without the reset,
// numbers in a new engine would not start at 0 and would miss their places in a fresh list.
void RegisterCountReset() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Engine::AddResetHook([] { MapMgr::MAP_COUNT = 0; });
}

}  // namespace

void MapMgr::Awake() {
    RegisterCountReset();
    if (!InstanceCheck()) return;
    list_MapInfo.reserve(1800);
    // The runner's --puzzle: only a registered number is taken.
    engine::GameHooks::SetSelectPuzzle([](int number) {
        // The manager is looked up at each call instead of being captured, so the hook holds no
        // pointer to this one.
        MapMgr* mgr = MapMgr::Instance();
        MapData* data = mgr != nullptr ? mgr->GetMapData(number) : nullptr;
        if (data == nullptr) return false;
        mgr->SetCurMapData(data);
        return true;
    });
}

// GetMapData relies on the number being the list index, so the list and MAP_COUNT must grow
// together: the third record lands at index 2 and gets number 2. The list does not own the record,
// which has to outlive its use here.
std::int16_t MapMgr::AddMapData(MapData* mapData) {
    RegisterCountReset();
    list_MapInfo.push_back(mapData);
    return MAP_COUNT++;
}

MapData* MapMgr::GetMapData(int number) const {
    if (number < 0 || number >= static_cast<int>(list_MapInfo.size())) return nullptr;
    return list_MapInfo[static_cast<std::size_t>(number)];
}

void MapMgr::GetMapColors(const engine::Texture2D& totalTexture2D, DataRect dataRect, ColorGrid& colors) {
    const int size = dataRect.size;
    // The square's y counts down from the top edge while pixel rows count up from the bottom. With
    // a height of 100, y 10 and size 20, the block starts at row 70.
    const int bottom = totalTexture2D.height() - size - dataRect.y;
    OneDimensionalColorToTwoDimensionalColor(totalTexture2D.GetPixels(dataRect.x, bottom, size, size), colors, size);
}

void MapMgr::OneDimensionalColorToTwoDimensionalColor(const std::vector<engine::Color>& colors, ColorGrid& newColors,
                                                      int size) {
    newColors = ColorGrid(size);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // The list must hold at least size * size colours; for size 5, row 1 and column 2 read
            // item 7.
            newColors.at(i, j) = colors[static_cast<std::size_t>(i * size + j)];
        }
    }
}

void MapMgr::Start() {
    if (Instance() != this) return;
    LoadLocalCompleteData();
    // Comes after the local load, which is what makes completeData_.
    if (GameServiceMgr::IsSignedIn()) StartCoroutine(completeData_->LoadCloudCompleteData());
    LoadSavedMap();
    // Has to come last: it asks the two objects that the loads above create.
    TellStorageProblems();
}

void MapMgr::TellStorageProblems() const {
    const engine::KeyValueStore& store = engine::KeyValueStore::Main();
    const bool damaged = !store.damage().empty() || (completeData_ && completeData_->damaged()) ||
                         (saveDataFile_ && !saveDataFile_->setAside().empty());
    const bool notWritable = !store.writeProblem().empty() || (saveDataFile_ && !saveDataFile_->writeProblem().empty());
    // Damage takes precedence when the storage is also not writable, so one notice at most is
    // chosen.
    StorageNotice::Tell(damaged       ? StorageNotice::Kind::Damaged
                        : notWritable ? StorageNotice::Kind::NotWritable
                                      : StorageNotice::Kind::None,
                        SettingMgr::LANGUAGE());
}

void MapMgr::LoadLocalCompleteData() {
    // The record made by an earlier call (a save before the start step) stays:
    // a cloud read it began still answers into it.
    if (completeData_) {
        completeData_->LoadLocalCompleteData();
        return;
    }
    // The record works with numbers only and reaches back through two callbacks: one marks a
    // puzzle completed, passing over a number that has no puzzle, and the other runs its tasks as
    // coroutines of this manager.
    completeData_ = std::make_unique<CompleteData>(
        engine::KeyValueStore::Main(), MAP_COUNT,
        [this](int n) {
            if (MapData* data = GetMapData(n)) data->SetIsCompleted(true);
        },
        [this](engine::Task task) { StartCoroutine(std::move(task)); });
    completeData_->LoadLocalCompleteData();
}

void MapMgr::SaveLocalCompleteData(int mapIdx) {
    if (GetMapData(mapIdx) == nullptr) return;
    // A completion may arrive before the start step, so the record is made and loaded on demand.
    if (!completeData_) LoadLocalCompleteData();
    completeData_->SaveLocalCompleteData(mapIdx);
}

void MapMgr::LoadSavedMap() {
    // Without a data folder (rules tests) there is no saved-boards file.
    if (engine::Device::Main().dataPath().empty()) return;
    _dataPath = engine::Device::Main().dataPath().string() + "/" + SaveDataFile::FILE_NAME;
    saveDataFile_ = std::make_unique<SaveDataFile>(_dataPath);
    // The callback tells the file how many cells a puzzle has, 100 for a side of 10, and 0 for a
    // number outside the registry.
    const std::vector<int> saved = saveDataFile_->LoadSavedMap([this](int n) {
        const MapData* data = GetMapData(n);
        return data != nullptr ? data->DATA_RECT.size * data->DATA_RECT.size : 0;
    });
    for (int n : saved) GetMapData(n)->SetIsSaved(true);
    engine::StateDump::SetSection("savedBoards", [] {
        const MapMgr* mgr = MapMgr::Existing();
        const SaveDataFile* file = mgr != nullptr ? mgr->saveDataFile() : nullptr;
        if (file == nullptr) return engine::Json();
        const auto textOrNull = [](const std::string& text) { return text.empty() ? engine::Json() : engine::Json(text); };
        engine::Json section = engine::Json::MakeObject();
        section.Set("file", file->path().filename().string());
        section.Set("writable", file->writeProblem().empty());
        section.Set("writeProblem", textOrNull(file->writeProblem()));
        section.Set("setAside", textOrNull(file->setAside().filename().string()));
        return section;
    });
}

bool MapMgr::GetSaveInfos(int& hintCount, int& lifeCount, std::string& value) {
    hintCount = 0;
    lifeCount = 0;
    value.clear();
    if (curMapData_ == nullptr || !saveDataFile_) return false;
    const int size = curMapData_->DATA_RECT.size;
    std::optional<SaveDataFile::SaveEntry> entry = saveDataFile_->GetSaveInfos(curMapData_->NUMBER, size * size);
    if (!entry) return false;
    // The automatic check is applied only if a SettingMgr exists; the counts and the board are
    // handed out either way.
    if (SettingMgr* setting = engine::Object::FindObjectOfType<SettingMgr>()) setting->InitAutoCheck(entry->isAutoCheck);
    hintCount = entry->hintCount;
    lifeCount = entry->lifeCount;
    value = entry->saveInfos;
    return true;
}

bool MapMgr::SaveMap(int mapIdx, bool autoCheck, int hintCount, int lifeCount, const std::string& saveInfos) {
    MapData* data = GetMapData(mapIdx);
    if (data == nullptr || !saveDataFile_) return false;
    if (!saveDataFile_->SaveMap({mapIdx, autoCheck, hintCount, lifeCount, saveInfos})) return false;
    // Set only after the write succeeded, so a failed save leaves the flag as it was.
    data->SetIsSaved(true);
    return true;
}

pugi::xml_node MapMgr::DeleteSavedMap() {
    if (curMapData_ == nullptr) return {};
    curMapData_->SetIsSaved(false);
    return saveDataFile_ ? saveDataFile_->DeleteSavedMap(curMapData_->NUMBER) : pugi::xml_node();
}

void MapMgr::AddSavedMap(const pugi::xml_node& node) {
    if (!saveDataFile_ || !saveDataFile_->AddSavedMap(node)) return;
    // An entry without the attribute reads as -1, which GetMapData refuses.
    if (MapData* data = GetMapData(node.attribute("MapIdx").as_int(-1))) data->SetIsSaved(true);
}

}  // namespace game
