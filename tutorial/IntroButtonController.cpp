/*
 * Moves through the intro's pages and out of the intro. Next and Skip start a TurnPage coroutine,
 * which swaps pages under the flash, and the last page's button goes to LastNext. page_ is the
 * shared target of turns that overlap.
 */
#include "tutorial/IntroButtonController.h"

#include "catalogue/SettingMgr.h"
#include "screens/SceneMgr.h"
#include "services/FadeMgr.h"
#include "services/SoundMgr.h"

namespace game {

void IntroButtonController::Next(int value) {
    // With four pages, 0 to 2 turn to 1 to 3, 3 leaves, and other values do nothing.
    if (value >= 0 && value < PAGE_COUNT - 1) {
        StartCoroutine(TurnPage(value + 1));
    } else if (value == PAGE_COUNT - 1) {
        LastNext();
    }
}

void IntroButtonController::Skip() {
    if (page_ >= PAGE_COUNT - 1) return;
    StartCoroutine(TurnPage(PAGE_COUNT - 1));
}

engine::Task IntroButtonController::TurnPage(int to) {
    // Set before the wait: if a skip comes during the turn to page 1, page_ becomes 3 and both
    // coroutines end by showing page 3.
    page_ = to;
    if (FadeMgr* fade = FadeMgr::AppIsClosing() ? nullptr : FadeMgr::Instance()) {
        co_await fade->FadeInOut(FLASH_TIME, true);
    }
    // Every page but the new one goes, so a skip over a turn still under way leaves one page.
    for (int k = 0; k < PAGE_COUNT; ++k) {
        if (engine::GameObject* p = pages[static_cast<std::size_t>(k)]; p != nullptr && k != page_) p->SetActive(false);
    }
    if (engine::GameObject* p = pages[static_cast<std::size_t>(page_)]) p->SetActive(true);
}

void IntroButtonController::LastNext() {
    SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance();
    // Leaving here makes a second press during a scene change do nothing, not even fade the music
    // again.
    if (scenes != nullptr && scenes->IsChanging()) return;
    const SettingMgr* settings = SettingMgr::Existing();
    if (settings != nullptr && settings->UseBgm()) {
        if (SoundMgr* sound = SoundMgr::AppIsClosing() ? nullptr : SoundMgr::Instance()) {
            sound->FadeBgmVolume(false, MUSIC_FADE_OUT);
        }
    }
    SettingMgr::SetShowIntro();
    if (scenes == nullptr) return;
    if (SettingMgr::IsFirstPlay()) {
        scenes->LoadHowToScene();
    } else {
        scenes->LoadPage1Scene(true);
    }
}

}  // namespace game
