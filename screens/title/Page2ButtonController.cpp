/*
 * Answers the mode menu's three buttons. Both card handlers hand their scene load to the pen
 * stroke as a callback, so the load is asked for by the stroke, not by the press.
 */
#include "screens/title/Page2ButtonController.h"

#include "catalogue/SettingMgr.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"
#include "services/SoundMgr.h"
#include "ui/MakerEffect.h"

namespace game {
namespace {
// Null once the app is closing, so callers test the result before use.
SceneMgr* Scenes() { return SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance(); }
}  // namespace

bool Page2ButtonController::Drawing() const { return makerEffect != nullptr && makerEffect->isPlaying; }

void Page2ButtonController::ItemButton() {
    if (Drawing() || makerEffect == nullptr) return;
    StartCoroutine(makerEffect->Play(itemButton != nullptr ? itemButton->transform() : nullptr, MAKER_TIME, [] {
        if (SceneMgr* scenes = Scenes()) scenes->LoadPageItemScene();
    }));
}

void Page2ButtonController::StoryButton() {
    if (Drawing() || makerEffect == nullptr) return;
    const SettingMgr* settings = SettingMgr::Existing();
    if (settings != nullptr && settings->UseBgm() && !SoundMgr::AppIsClosing()) {
        // The fade is started but not waited for: it lasts 1 s and the stroke 0.25 s.
        if (SoundMgr* sound = SoundMgr::Instance()) sound->FadeBgmVolume(false, STORY_BGM_FADE_TIME);
    }
    StartCoroutine(makerEffect->Play(storyButton != nullptr ? storyButton->transform() : nullptr, MAKER_TIME, [] {
        if (SceneMgr* scenes = Scenes()) scenes->LoadPageStoryScene();
    }));
}

void Page2ButtonController::BackButton() {
    // Without a pen mark Drawing is false, so going back still works while the cards do nothing.
    if (Drawing()) return;
    ScreenGraph::GoBack(SceneNames::Page2);
}

}  // namespace game
