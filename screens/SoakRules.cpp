/*
 * Checks the running game against three rules and returns a text for the first one found broken,
 * so later rules are not looked at in that call. The lives and pool rules judge the present moment
 * alone. The solved-puzzle rule compares with what earlier calls saw, so it needs repeated calls
 * to find anything.
 */
#include "screens/SoakRules.h"

#include <map>
#include <set>

#include "board/LifeController.h"
#include "catalogue/MapMgr.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "services/ObjPoolMgr.h"

namespace game {

namespace {

// On these two scenes a board is in play and pooled copies may rightly be lent out.
bool OnABoard(const std::string& scene) { return scene == SceneNames::PagePlay || scene == SceneNames::PageHowTo; }

}  // namespace

std::string SoakRules::Check() {
    for (const LifeController* lives : engine::Object::FindObjectsOfType<LifeController>()) {
        if (lives->GetLifeCount() < 0) return "a board has " + std::to_string(lives->GetLifeCount()) + " lives";
    }

    const SceneMgr* scenes = SceneMgr::Existing();
    const std::string scene = engine::SceneManager::ActiveSceneName();
    // During a change copies may still be on their way back, so the pools are judged once it is
    // over.
    if (scenes != nullptr && !scenes->IsChanging() && !OnABoard(scene)) {
        if (const ObjPoolMgr* pools = engine::Object::FindObjectOfType<ObjPoolMgr>()) {
            for (const auto& [id, pool] : pools->objectPools()) {
                if (!pool->useObjs.empty()) {
                    return std::to_string(pool->useObjs.size()) + " pooled copies of " + pool->holder->name() +
                           " still lent out on " + scene;
                }
            }
        }
    }

    // Every puzzle seen solved stays solved.
    static std::map<const void*, std::set<int>> solved;
    // The record is kept by manager address for the whole run; a manager at a new address starts
    // with an empty set.
    for (const MapMgr* maps : engine::Object::FindObjectsOfType<MapMgr>()) {
        const CompleteData* record = maps->completeData();
        if (record == nullptr) continue;
        std::set<int>& seen = solved[maps];
        // Puzzles from earlier calls are tested first, then the ones solved by now are added for
        // the next call.
        for (int n : seen) {
            if (!record->IsCompleted(n)) return "puzzle " + std::to_string(n) + " was solved and is not any more";
        }
        const auto length = static_cast<int>(record->localCompleteData().Length());
        for (int n = 0; n < length; ++n) {
            if (record->IsCompleted(n)) seen.insert(n);
        }
    }
    return {};
}

}  // namespace game
