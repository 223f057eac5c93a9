/*
 * Sets the cafe panel once, in Start, from two sources: the completed-stage count picks the items
 * and, through the first item's state, decides on the invitation, while the all-clear button
 * follows the map data alone.
 */
#include "screens/items/StageCompleteChecker.h"

#include <algorithm>
#include <string>

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "online/GameServiceMgr.h"
#include "screens/title/MenuTexts.h"
#include "services/SoundMgr.h"

namespace game {

std::string_view StageCompleteChecker::FillInfoText(int language) {
    return MenuTexts::Get(MenuTexts::Id::CafeFillInfo, language);
}

void StageCompleteChecker::Start() {
    const NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    const int completed = items != nullptr ? items->GetCompletedCount() : 0;
    // Clamped to the items at hand: 20 images and 3 completed stages make the loop cover 0, 1 and
    // 2. Without a catalogue the count is 0.
    const int shown = std::min(completed, static_cast<int>(stageImages.size()));
    for (int i = 0; i < shown; ++i) {
        if (stageImages[static_cast<std::size_t>(i)] != nullptr) stageImages[static_cast<std::size_t>(i)]->SetActive(true);
        GameServiceMgr::UnlockAchievement(i);
    }
    shownItems_ = shown;

    const MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    if (allClearButton != nullptr) allClearButton->SetActive(maps != nullptr && maps->IsAllClear());

    // Read back from the object, so it must stay after the loop; an empty list or a null first
    // item brings up the invitation.
    const bool firstShown = !stageImages.empty() && stageImages.front() != nullptr && stageImages.front()->activeSelf();
    if (cafeFillInfo == nullptr) return;
    cafeFillInfo->SetActive(!firstShown);
    if (!firstShown && cafeFillInfoText != nullptr) {
        cafeFillInfoText->SetText(std::string(FillInfoText(SettingMgr::LANGUAGE())));
    }
}

void StageCompleteChecker::AllClearButton() {
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
    }
    GameServiceMgr::Instance()->ShowAchievementUI();
}

}  // namespace game
