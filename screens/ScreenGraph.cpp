/*
 * Holds one table row for each screen and the functions that act on those rows. Enter applies a
 * row's music and settings button, while GoBack plays its sound and runs its change through
 * SceneMgr. A second group works out which list a board returns to: StageOf and ListOf classify
 * the puzzle, RememberListOf stores the answer in SceneMgr, and EnterWithoutList does so when
 * nothing is stored yet. PrepareReturn turns the stored name into a scene that can be loaded.
 */
#include "screens/ScreenGraph.h"

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "services/SoundMgr.h"

namespace game {
namespace {

using BackKey = ScreenGraph::BackKey;
using Music = ScreenGraph::Music;
using Button = ScreenGraph::SettingsButton;

constexpr const char* kBasic = "basic_button";

void ToTitle(SceneMgr& m) { m.LoadPage1Scene(false); }
void ToMenu(SceneMgr& m) { m.LoadPage2Scene(); }
void ToStages(SceneMgr& m) { m.LoadPageItemScene(); }
void ToStory(SceneMgr& m) { m.LoadPageStoryScene(); }
// Goes through the same call as ToTitle but with its default argument, where ToTitle passes false,
// so the two are not interchangeable.
void CancelTutorial(SceneMgr& m) { m.LoadPage1Scene(); }

// Gives null while the application closes, without asking for the instance then; callers must test
// the result.
SoundMgr* Sound() { return SoundMgr::AppIsClosing() ? nullptr : SoundMgr::Instance(); }

// With no settings manager present, music counts as on.
bool MusicOn() {
    const SettingMgr* settings = SettingMgr::Existing();
    return settings == nullptr || settings->UseBgm();
}

// Unless `always` is set, a clip that is already playing is left alone, so moving between Page1
// and Page2, which both ask for the waltz, does not restart it. With music off the clip is still
// started and just the fade-in is left out.
void StartMusic(const char* clip, bool always, float fadeTime) {
    SoundMgr* sound = Sound();
    if (sound == nullptr) return;
    if (!always && sound->GetPlayingBgmName() == clip) return;
    sound->PlayBgm(clip);
    if (MusicOn()) sound->FadeBgmVolume(true, fadeTime);
}

}  // namespace

const std::vector<ScreenGraph::Screen>& ScreenGraph::Screens() {
    // Built at the first call and kept unchanged for the run, so the row pointers that Find hands
    // out stay valid.
    static const std::vector<Screen> screens = {
        {SceneNames::Loading, BackKey::Nothing, nullptr, nullptr, Music::Unchanged, Button::Kept},
        {SceneNames::MgrLoading, BackKey::Nothing, nullptr, nullptr, Music::Unchanged, Button::Kept},
        {SceneNames::PageIntro, BackKey::Nothing, nullptr, nullptr, Music::Intro, Button::Hidden},
        {SceneNames::Page1, BackKey::CloseOrExitPopUp, nullptr, nullptr, Music::Waltz, Button::Shown},
        {SceneNames::Page2, BackKey::CloseOrBackButton, &ToTitle, kBasic, Music::Waltz, Button::Kept},
        {SceneNames::PageItem, BackKey::CloseOrBackButton, &ToMenu, kBasic, Music::Unchanged, Button::Kept},
        {SceneNames::PageItem2, BackKey::CloseOrBackButton, &ToStages, kBasic, Music::Unchanged, Button::Shown},
        {SceneNames::PageStory, BackKey::CloseOrBackButton, &ToMenu, kBasic, Music::Story, Button::Shown},
        {SceneNames::PageEpliogue, BackKey::CloseOrBackButton, &ToStory, kBasic, Music::Unchanged, Button::Hidden},
        {SceneNames::PageHowTo, BackKey::CloseOrBackButton, &CancelTutorial, kBasic, Music::Waltz, Button::Hidden},
        // The play screen's own settings button stands in for the shared one
        // (which it hides once it has its own); its back key opens the back pop-up.
        {SceneNames::PagePlay, BackKey::Own, nullptr, nullptr, Music::Unchanged, Button::Own},
        {SceneNames::PageComplete, BackKey::Own, nullptr, nullptr, Music::Unchanged, Button::Kept},
    };
    return screens;
}

const ScreenGraph::Screen* ScreenGraph::Find(std::string_view name) {
    for (const Screen& screen : Screens()) {
        // The string_view makes this a comparison of characters, not of pointers, so a name from
        // any source matches.
        if (name == screen.name) return &screen;
    }
    return nullptr;
}

bool ScreenGraph::GoBack(std::string_view name) {
    const Screen* screen = Find(name);
    if (screen == nullptr || screen->back == nullptr) return false;
    SceneMgr* scenes = SceneMgr::Existing();
    // Tested before the sound, so a press refused during a change is silent as well as without
    // effect.
    if (scenes == nullptr || scenes->IsChanging()) return false;
    if (screen->backSound != nullptr) {
        // While the application closes there is no sound manager; the change is still asked for,
        // without its sound.
        if (SoundMgr* sound = Sound()) sound->PlayEfx(screen->backSound);
    }
    screen->back(*scenes);
    return true;
}

void ScreenGraph::Enter(std::string_view name) {
    const Screen* screen = Find(name);
    if (screen == nullptr) return;
    switch (screen->music) {
        case Music::Unchanged: break;
        case Music::Waltz: StartMusic(WALTZ, false, MUSIC_FADE_TIME); break;
        case Music::Story: StartMusic(STORY, false, MUSIC_FADE_TIME); break;
        case Music::Intro: StartMusic(INTRO, true, INTRO_MUSIC_FADE_TIME); break;
    }
    // Kept and Own both leave the shared button as the previous screen had it.
    if (screen->settingsButton == Button::Shown || screen->settingsButton == Button::Hidden) {
        if (SettingMgr* settings = SettingMgr::Existing()) settings->ButtonSetActive(screen->settingsButton == Button::Shown);
    }
}

// Finds the puzzle by identity, not by its number: the stage must hold this very MapData object. A
// null puzzle, a missing NormalMapMgr and a puzzle in no stage all give -1, so callers test for a
// stage of 0 or more.
int ScreenGraph::StageOf(const MapData* puzzle) {
    const NormalMapMgr* items = puzzle != nullptr ? engine::Object::FindObjectOfType<NormalMapMgr>() : nullptr;
    if (items == nullptr) return -1;
    for (int s = 0; s < items->MaxStage(); ++s) {
        const NormalMapStage& stage = items->stages()[static_cast<std::size_t>(s)];
        for (int i = 0; i < stage.Count(); ++i) {
            if (stage.Item(i) == puzzle) return s;
        }
    }
    return -1;
}

const char* ScreenGraph::ListOf(const MapData* puzzle) {
    if (puzzle == nullptr) return SceneNames::Page1;
    // Item stages are tried first, so a puzzle held by a stage goes to that list even if MapMgr
    // knows it too.
    if (StageOf(puzzle) >= 0) return SceneNames::PageItem2;
    const MapMgr* maps = engine::Object::FindObjectOfType<MapMgr>();
    // The number alone is not enough. A board whose number matches a registered puzzle but which
    // is a different object fails the pointer test and returns to the title menu.
    const bool registered = maps != nullptr && maps->GetMapData(puzzle->NUMBER) == puzzle;
    return registered ? SceneNames::PageStory : SceneNames::Page1;
}

void ScreenGraph::RememberListOf(const MapData* puzzle) {
    SceneMgr* scenes = SceneMgr::Existing();
    if (scenes == nullptr) return;
    // The stage shown is changed just for item puzzles; for others, including null, StageOf gives
    // -1 and the earlier stage number stays.
    if (const int stage = StageOf(puzzle); stage >= 0) {
        if (auto* items = engine::Object::FindObjectOfType<NormalMapMgr>()) items->SetStageNum(stage);
    }
    scenes->SetPrevSceneName(ListOf(puzzle));
}

void ScreenGraph::EnterWithoutList(std::string_view name) {
    SceneMgr* scenes = SceneMgr::Existing();
    // A name that is already remembered wins, so a normal arrival from a list is not overwritten.
    if (scenes == nullptr || !scenes->prevSceneName().empty()) return;
    if (name == SceneNames::PageHowTo) {
        scenes->SetPrevSceneName(SceneNames::Page1);
    } else if (name == SceneNames::PagePlay || name == SceneNames::PageComplete) {
        const MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : engine::Object::FindObjectOfType<MapMgr>();
        // With no current puzzle this passes null, which ListOf answers with the title menu.
        RememberListOf(maps != nullptr ? maps->CurMapData() : nullptr);
    }
}

std::string ScreenGraph::PrepareReturn(const std::string& prevSceneName) {
    // A name that is not registered is treated like an empty one: the error is logged and Page1 is
    // returned, so the caller gets a screen name in either case.
    if (!prevSceneName.empty() && engine::SceneManager::IsRegistered(prevSceneName)) return prevSceneName;
    engine::Log::Error("SceneMgr: no list screen remembered to return to; going to the title menu");
    return SceneNames::Page1;
}

}  // namespace game
