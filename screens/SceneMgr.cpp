/*
 * Carries each request to change screens through one of two routes. Covered starts CoveredLoad,
 * which holds the load back until the cover is up; Direct asks for the load at once. Both go
 * through CanChange first and leave the load in pending_, which IsChanging reads together with
 * covering_ to turn away later requests. Requests that also record a return scene or fade the
 * music check CanChange themselves beforehand, so a refused one changes nothing.
 */
#include "screens/SceneMgr.h"

#include "board/BoardServices.h"
#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"
#include "services/FadeMgr.h"
#include "services/ObjPoolMgr.h"
#include "services/SoundMgr.h"

namespace game {

void SceneMgr::Awake() {
    // An object that fails the check hooks nothing up and leaves ready_ false, so its OnDestroy
    // doesn't remove the section that the real instance registered.
    if (!InstanceCheck()) return;
    ready_ = true;
    // A finished board moves on through here.
    BoardServices::Current().loadCompleteScene = [] {
        // The manager is looked up when the board finishes, not captured here, so a call after it
        // has gone does nothing.
        if (SceneMgr* mgr = SceneMgr::Existing()) mgr->LoadCompleteScene();
    };
    engine::StateDump::SetSection("sceneMgr", [] {
        const SceneMgr* mgr = SceneMgr::Existing();
        return mgr != nullptr ? mgr->DumpState() : engine::Json();
    });
}

void SceneMgr::OnDestroy() {
    if (ready_) engine::StateDump::RemoveSection("sceneMgr");
}

void SceneMgr::LoadPage1Scene(bool isWhiteFade) { Covered(SceneNames::Page1, isWhiteFade, false); }
// The overload without an argument is not the covered one with a default: it switches with no
// cover and treats the current scene as a board.
void SceneMgr::LoadPage1Scene() { Direct(SceneNames::Page1, true); }
void SceneMgr::LoadPage2Scene() { Covered(SceneNames::Page2, false, false); }
void SceneMgr::LoadPageItemScene() { Covered(SceneNames::PageItem, false, false); }

void SceneMgr::LoadPageItem2Scene() {
    if (!CanChange(SceneNames::PageItem2)) return;
    // Set only after the check, so a dropped request can't change where a board returns to.
    // Covered checks again, but nothing has changed in between.
    _prevSceneName = SceneNames::PageItem2;
    Covered(SceneNames::PageItem2, false, false);
}

void SceneMgr::LoadPageStoryScene() {
    if (!CanChange(SceneNames::PageStory)) return;
    _prevSceneName = SceneNames::PageStory;
    Covered(SceneNames::PageStory, false, false);
}

void SceneMgr::LoadPageEpliogueScene() { Covered(SceneNames::PageEpliogue, false, false); }
void SceneMgr::LoadPlayScene() { Covered(SceneNames::PagePlay, false, false); }

void SceneMgr::LoadPrevScene() {
    // Tested ahead of Covered's own check so that PrepareReturn isn't run for a request that is
    // about to be dropped.
    if (IsChanging()) {
        engine::Log::Info("SceneMgr: a change is under way, LoadPrevScene dropped");
        return;
    }
    Covered(ScreenGraph::PrepareReturn(_prevSceneName), false, true);
}

void SceneMgr::LoadRePlayScene() { Direct(engine::SceneManager::ActiveSceneName(), true); }
void SceneMgr::LoadCompleteScene() { Direct(SceneNames::PageComplete, true); }

void SceneMgr::LoadHowToScene() {
    if (!CanChange(SceneNames::PageHowTo)) return;
    // Records Page1, not the scene being opened, as the one LoadPrevScene will work from.
    _prevSceneName = SceneNames::Page1;
    Covered(SceneNames::PageHowTo, true, false);
}

void SceneMgr::LoadIntroScene() {
    if (!CanChange(SceneNames::PageIntro)) return;
    const SettingMgr* settings = SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance();
    // Reached only once the change is accepted, so a refused request leaves the music alone. The
    // fade lasts as long as the cover takes to come up, 0.5 s each.
    if (settings != nullptr && settings->UseBgm() && !SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->FadeBgmVolume(false, INTRO_BGM_FADE_TIME);
    }
    Covered(SceneNames::PageIntro, true, false);
}

// Goes straight to CoveredLoad without CanChange, so the caller makes sure that no change is under
// way and that the scene exists.
engine::Task SceneMgr::FadeLoadingScene(std::string sceneName, bool isWhiteFade) {
    return CoveredLoad(std::move(sceneName), isWhiteFade, false);
}

// Runs before any cover, pool or load is touched, so a false result leaves everything as it was.
bool SceneMgr::CanChange(const std::string& sceneName) {
    if (IsChanging()) {
        engine::Log::Info("SceneMgr: a change is under way, " + sceneName + " dropped");
        return false;
    }
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        engine::Log::Error("SceneMgr: no scene named " + sceneName);
        return false;
    }
    return true;
}

// With leavesBoard the pools are emptied twice, here and again in CoveredLoad just before the
// switch, because the board keeps running while the cover comes up.
void SceneMgr::Covered(const std::string& sceneName, bool isWhiteFade, bool leavesBoard) {
    if (!CanChange(sceneName)) return;
    if (leavesBoard) CollectPooledObjects();
    StartCoroutine(CoveredLoad(sceneName, isWhiteFade, leavesBoard));
}

// covering_ stays false on this route; the change counts as under way until the load in pending_
// is done.
void SceneMgr::Direct(const std::string& sceneName, bool leavesBoard) {
    if (!CanChange(sceneName)) return;
    if (leavesBoard) {
        CollectPooledObjects();
        StartCoroutine(CollectBeforeSwitch());
    }
    // Asked for as a load that may switch at once: it is applied at the end of
    // this frame like a plain load, and says when it has been.
    pending_ = engine::SceneManager::LoadSceneAsync(sceneName);
}

engine::Task SceneMgr::CollectBeforeSwitch() {
    // The end of the frame comes after every per-frame step and before the switch.
    co_await engine::WaitEndOfFrame{};
    CollectPooledObjects();
}

// Takes the name by value because the coroutine runs on over many frames, after the caller's
// string may have gone. In Fade, false brings the cover up and true takes it away.
engine::Task SceneMgr::CoveredLoad(std::string sceneName, bool isWhiteFade, bool leavesBoard) {
    if (FadeMgr* fade = FadeMgr::AppIsClosing() ? nullptr : FadeMgr::Instance()) {
        fade->Fade(false, FADE_TIME, isWhiteFade);
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) co_return;
    // Held back so that the new scene can load behind the rising cover without appearing before it
    // is opaque.
    operation->allowSceneActivation = false;
    pending_ = operation;
    covering_ = true;
    for (;;) {
        // Looked up afresh each frame, since the fade manager may have gone while this coroutine
        // was waiting.
        FadeMgr* fade = FadeMgr::Existing();
        if (operation->isDone()) {
            if (fade != nullptr) fade->Fade(true, FADE_TIME, isWhiteFade);
            // Cleared only here, so IsChanging stays true between the load finishing and this loop
            // noticing it.
            covering_ = false;
            co_return;
        }
        // Lets the scene in once the load has reached 0.9 and the cover has stopped moving, or at
        // once if there is no fade manager. Testing allowSceneActivation makes this happen a
        // single time per load.
        if (operation->progress() >= 0.9f && !operation->allowSceneActivation &&
            (fade == nullptr || !fade->IsFading())) {
            // Whatever the board lent out while the cover came up goes back too.
            if (leavesBoard) CollectPooledObjects();
            operation->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}

void SceneMgr::CollectPooledObjects() {
    if (ObjPoolMgr::AppIsClosing()) return;
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance()) pools->ColletionAll();
}

// Copes with missing managers: without the settings manager or its button "settingsButton" is
// false, and without a current map "puzzle" is an empty value.
engine::Json SceneMgr::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("changing", engine::Json(IsChanging()));
    state.Set("prevScene", engine::Json(_prevSceneName));
    // The shared settings button, as the screen graph leaves it on each screen.
    const SettingMgr* settings = SettingMgr::Existing();
    const engine::GameObject* button = settings != nullptr ? settings->settingButton : nullptr;
    state.Set("settingsButton", engine::Json(button != nullptr && button->activeSelf()));
    // The puzzle the play and completion screens show.
    const MapMgr* maps = engine::Object::FindObjectOfType<MapMgr>();
    const MapData* current = maps != nullptr ? maps->CurMapData() : nullptr;
    state.Set("puzzle", current != nullptr ? engine::Json(static_cast<int>(current->NUMBER)) : engine::Json());
    return state;
}

}  // namespace game
