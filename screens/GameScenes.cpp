#include "screens/GameScenes.h"

#include "engine/SceneManager.h"
#include "online/GameServiceMgr.h"
#include "screens/MgrLoadingScene.h"
#include "screens/PagePlayScene.h"

namespace game {

void GameScenes::Register() {
    // The runner's start-up sign-in goes to the game services.
    GameServiceMgr::RegisterHooks();
    engine::SceneManager::Register(MgrLoadingScene::kName, &MgrLoadingScene::Build);
    engine::SceneManager::Register(PagePlayScene::kName, &PagePlayScene::Build);
}

// Until the start-up screen (video and sign-in) exists, a start opens the
// managers scene straight away.
std::string_view GameScenes::FirstScene() { return MgrLoadingScene::kName; }

}  // namespace game
