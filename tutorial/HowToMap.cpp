/*
 * Creates the tutorial's puzzle on Awake, keeps it in a function-level static and hands MapMgr a
 * raw pointer to it.
 */
#include "tutorial/HowToMap.h"

#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Log.h"

namespace game {
namespace {

std::unique_ptr<MapData>& Held() {
    static std::unique_ptr<MapData> held;
    return held;
}

}  // namespace

MapData* HowToMap::CurrentMap() { return Held().get(); }

void HowToMap::Awake() {
    if (SettingMgr* settings = SettingMgr::Existing()) settings->ButtonSetActive(false);
    if (!howToMapTexture) {
        engine::Log::Error("HowToMap: the tutorial picture is missing");
        return;
    }
    // Replacing the held map frees the previous one, so pointers taken from CurrentMap() earlier
    // end here.
    Held() = std::make_unique<MapData>(NAME, DataRect{0, 0, 5}, howToMapTexture, true);
    if (MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance()) {
        maps->SetCurMapData(Held().get());
        maps->IsHowTo = true;
    }
}

}  // namespace game
