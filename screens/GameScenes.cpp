#include "screens/GameScenes.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "online/GameServiceMgr.h"
#include "screens/PlaceholderScene.h"
#include "screens/SceneNames.h"
#include "screens/ScreenEntry.h"
#include "screens/complete/PageCompleteScene.h"
#include "screens/items/PageItem2Scene.h"
#include "screens/items/PageItemScene.h"
#include "screens/play/PagePlayButtonController.h"
#include "screens/play/PagePlayScene.h"
#include "screens/startup/LoadingScene.h"
#include "screens/startup/MgrLoadingScene.h"
#include "screens/story/PageStoryScene.h"
#include "screens/title/Page1Scene.h"
#include "screens/title/Page2Scene.h"
#include "tutorial/CancelHintPopUp.h"
#include "tutorial/PageEpliogueScene.h"
#include "tutorial/PageHowToScene.h"
#include "tutorial/PageIntroScene.h"

namespace game {
namespace {

// Every screen gets its entry rules and back key (ScreenEntry) after its own objects.
void Add(const char* name, void (*build)()) {
    engine::SceneManager::Register(name, [name, build] {
        build();
        ScreenEntry::Create(name);
    });
}

void BuildPlay() {
    PagePlayScene::Build();
    // The shell: back, reset, list, replay, reward; it finds its buttons by name.
    engine::GameObject::Create("PagePlayButtonController")->AddComponent<PagePlayButtonController>();
    CancelHintPopUp::Build();
}

}  // namespace

void GameScenes::Register() {
    // The runner's start-up sign-in goes to the game services.
    GameServiceMgr::RegisterHooks();
    // One line per scene; a screen still to be built is a PlaceholderScene.
    Add(SceneNames::Loading, &LoadingScene::Build);
    Add(SceneNames::MgrLoading, &MgrLoadingScene::Build);
    Add(SceneNames::PageIntro, &PageIntroScene::Build);
    Add(SceneNames::Page1, &Page1Scene::Build);
    Add(SceneNames::Page2, &Page2Scene::Build);
    Add(SceneNames::PageItem, &PageItemScene::Build);
    Add(SceneNames::PageItem2, &PageItem2Scene::Build);
    Add(SceneNames::PageStory, &PageStoryScene::Build);
    Add(SceneNames::PageEpliogue, &PageEpliogueScene::Build);
    Add(SceneNames::PageHowTo, &PageHowToScene::Build);
    Add(SceneNames::PagePlay, &BuildPlay);
    Add(SceneNames::PageComplete, &PageCompleteScene::Build);
}

std::string_view GameScenes::FirstScene() { return LoadingScene::kName; }

}  // namespace game
