/*
 * Handles the story screen's two taps: back goes through the screen graph, while the epilogue asks
 * SceneMgr for its scene.
 */
#include "screens/story/PageStoryButtonController.h"

#include "engine/GameObject.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"
#include "services/SoundMgr.h"

namespace game {

void PageStoryButtonController::BackButton() { ScreenGraph::GoBack(SceneNames::PageStory); }

void PageStoryButtonController::EpliogueButton() {
    if (rewardButton != nullptr && rewardButton->activeSelf()) return;
    SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance();
    // Leaving before the sound keeps a tap during a scene change silent and stops it asking for a
    // second load.
    if (scenes == nullptr || scenes->IsChanging()) return;
    if (SoundMgr* sound = SoundMgr::AppIsClosing() ? nullptr : SoundMgr::Instance()) sound->PlayEfx("basic_button");
    scenes->LoadPageEpliogueScene();
}

}  // namespace game
