#include "screens/play/PlayPuzzleSwitcher.h"

#include "board/MapChecker.h"
#include "catalogue/MapMgr.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "screens/SceneMgr.h"
#include "screens/ScreenGraph.h"
#include "screens/play/PagePlayScene.h"
#include "ui/PopUp.h"
#include "services/ObjPoolMgr.h"

namespace game {

bool PlayPuzzleSwitcher::OpenPuzzle(int number) {
    MapMgr* mgr = MapMgr::Instance();
    MapData* data = mgr != nullptr ? mgr->GetMapData(number) : nullptr;
    if (data == nullptr) return false;
    // The board being left is saved first, as the list button leaves it.
    if (MapChecker* board = engine::Object::FindObjectOfType<MapChecker>()) board->SaveMap();
    // The crosses are lent by the pool and must be back before the board goes.
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance()) pools->ColletionAll();
    mgr->SetCurMapData(data);
    // Its list button leads to the list of the puzzle now shown.
    ScreenGraph::RememberListOf(data);
    engine::SceneManager::LoadScene(PagePlayScene::kName);
    return true;
}

void PlayPuzzleSwitcher::Update() {
    if (PopUp::IsOpenPopUp()) return;
    if (const SceneMgr* scenes = SceneMgr::Existing(); scenes != nullptr && scenes->IsChanging()) return;
    const int step = engine::Input::GetKeyDown(engine::KeyCode::PageDown) ? 1
                     : engine::Input::GetKeyDown(engine::KeyCode::PageUp) ? -1
                                                                           : 0;
    if (step == 0) return;
    MapMgr* mgr = MapMgr::Instance();
    if (mgr == nullptr || mgr->list_MapInfo.empty()) return;
    const int count = static_cast<int>(mgr->list_MapInfo.size());
    const int current = mgr->CurMapData() != nullptr ? mgr->CurMapData()->NUMBER : 0;
    OpenPuzzle(((current + step) % count + count) % count);
}

}  // namespace game
