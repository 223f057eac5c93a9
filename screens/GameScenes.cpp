#include "screens/GameScenes.h"

#include "engine/SceneManager.h"
#include "screens/MgrLoadingScene.h"

namespace game {

void GameScenes::Register() {
    engine::SceneManager::Register(MgrLoadingScene::kName, &MgrLoadingScene::Build);
}

// Until the start-up screen (video and sign-in) exists, a start opens the
// managers scene straight away.
std::string_view GameScenes::FirstScene() { return MgrLoadingScene::kName; }

}  // namespace game
