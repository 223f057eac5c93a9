#include "screens/GameScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "online/GameServiceMgr.h"
#include "screens/startup/MgrLoadingScene.h"
#include "screens/complete/PageCompleteScene.h"
#include "screens/play/PagePlayButtonController.h"
#include "screens/play/PagePlayScene.h"

namespace game {

void GameScenes::Register() {
    // The runner's start-up sign-in goes to the game services.
    GameServiceMgr::RegisterHooks();
    engine::SceneManager::Register(MgrLoadingScene::kName, &MgrLoadingScene::Build);
    engine::SceneManager::Register(PagePlayScene::kName, [] {
        PagePlayScene::Build();
        // The shell: back, reset, list, replay, reward; it finds its buttons by name.
        engine::GameObject::Create("PagePlayButtonController")->AddComponent<PagePlayButtonController>();
    });
    engine::SceneManager::Register(PageCompleteScene::kName, &PageCompleteScene::Build);
}

// Until the start-up screen (video and sign-in) exists, a start opens the
// managers scene straight away.
std::string_view GameScenes::FirstScene() { return MgrLoadingScene::kName; }

}  // namespace game
