/*
 * Returns the remembered scene if it is registered; otherwise makes the next puzzle current and
 * returns the play screen. Calling it can thus change MapMgr's state, so call it only when the
 * change will go ahead.
 */
#include "screens/ScreenGraph.h"

#include "catalogue/MapMgr.h"
#include "engine/SceneManager.h"
#include "screens/SceneNames.h"

namespace game {

std::string ScreenGraph::PrepareReturn(const std::string& prevSceneName) {
    if (!prevSceneName.empty() && engine::SceneManager::IsRegistered(prevSceneName)) return prevSceneName;
    if (!MapMgr::AppIsClosing()) {
        if (MapMgr* maps = MapMgr::Instance(); maps != nullptr && !maps->list_MapInfo.empty()) {
            const MapData* current = maps->CurMapData();
            // The tutorial's board is not in the registry: it leads to the first puzzle.
            const bool listed = current != nullptr && maps->GetMapData(current->NUMBER) == current;
            const int count = static_cast<int>(maps->list_MapInfo.size());
            // With 10 puzzles, 3 leads to 4 and 9 wraps to 0.
            const int next = listed ? (current->NUMBER + 1) % count : 0;
            maps->SetCurMapData(maps->GetMapData(next));
        }
    }
    return SceneNames::PagePlay;
}

}  // namespace game
