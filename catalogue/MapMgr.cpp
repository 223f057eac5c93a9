#include "catalogue/MapMgr.h"

#include "engine/Engine.h"
#include "engine/GameHooks.h"

namespace game {

std::int16_t MapMgr::MAP_COUNT = 0;

namespace {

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
        MapMgr* mgr = MapMgr::Instance();
        MapData* data = mgr != nullptr ? mgr->GetMapData(number) : nullptr;
        if (data == nullptr) return false;
        mgr->SetCurMapData(data);
        return true;
    });
}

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
    const int bottom = totalTexture2D.height() - size - dataRect.y;
    OneDimensionalColorToTwoDimensionalColor(totalTexture2D.GetPixels(dataRect.x, bottom, size, size), colors, size);
}

void MapMgr::OneDimensionalColorToTwoDimensionalColor(const std::vector<engine::Color>& colors, ColorGrid& newColors,
                                                      int size) {
    newColors = ColorGrid(size);
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            newColors.at(i, j) = colors[static_cast<std::size_t>(i * size + j)];
        }
    }
}

void MapMgr::SaveLocalCompleteData(int mapIdx) {
    if (MapData* data = GetMapData(mapIdx)) data->SetIsCompleted(true);
}

pugi::xml_node MapMgr::DeleteSavedMap() {
    if (curMapData_ != nullptr) curMapData_->SetIsSaved(false);
    return {};
}

}  // namespace game
