/*
 * Ties a watched video to the page on show. ChangePage sets the key, the button asks for the ad,
 * and GetReward later stores 1 under the key held at that moment. The object is registered as a
 * receiver from Awake until OnDestroy.
 */
#include "screens/story/RewardChecker.h"

#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "online/AdsMgr.h"
#include "screens/SceneMgr.h"

namespace game {

void RewardChecker::Awake() { RegisterReceiver(); }

void RewardChecker::OnDestroy() { UnregisterReceiver(); }

void RewardChecker::ChangePage(int page) {
    curKey = std::string(EPISODE_REWARD_KEY) + std::to_string(page);
    if (rewardButton != nullptr) rewardButton->SetActive(false);
    if (clickImage != nullptr) clickImage->SetActive(true);
}

void RewardChecker::RewardButtonClick() {
    if (AdsMgr* ads = AdsMgr::AppIsClosing() ? nullptr : AdsMgr::Instance()) ads->ShowRewardedAd();
}

void RewardChecker::GetReward() {
    // The key stays empty until the first ChangePage, so there is no episode to credit yet.
    if (curKey.empty()) {
        engine::Log::Warning("RewardChecker: a reward arrived before any page was shown");
        return;
    }
    // Stored before the scene is asked for, so the reward is recorded even when no SceneMgr is
    // available.
    engine::KeyValueStore::Main().SetInt(curKey, 1);
    if (rewardButton != nullptr) rewardButton->SetActive(false);
    if (clickImage != nullptr) clickImage->SetActive(true);
    if (SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance()) scenes->LoadPageEpliogueScene();
}

}  // namespace game
