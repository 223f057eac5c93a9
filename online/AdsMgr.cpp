/*
 * Passes requests for a rewarded video to the kit, and turns the kit's completion event into a
 * reward for the LifeController found at that moment.
 */
#include "online/AdsMgr.h"

#include "board/LifeController.h"
#include "online/LocalAdsKit.h"

namespace game {

void AdsMgr::Awake() {
    if (!InstanceCheck()) return;
    ready_ = true;
    if (!kit) kit = std::make_shared<LocalAdsKit>();
    if (!kit->IsInitialized()) kit->Initialize();
    kit->SetPauseWhileShowing(true);
}

void AdsMgr::OnEnable() {
    // An object that failed InstanceCheck left Awake before a kit was made for it, so kit may be
    // null here and must not be used.
    if (!ready_) return;
    earned_ = kit->rewardedVideoCompleted.Connect(
        [this](const std::string& network, const std::string& placement) { HandleUserEarnedReward(network, placement); });
}

void AdsMgr::OnDisable() { earned_.Disconnect(); }

void AdsMgr::ShowRewardedAd() {
    if (!ready_) return;
    if (kit->IsRewardedVideoReady()) {
        kit->ShowRewardedVideo();
        return;
    }
    kit->ShowToast(NOT_READY_TOAST);
}

void AdsMgr::HandleUserEarnedReward(const std::string& /*network*/, const std::string& /*placement*/) {
    // The play screen's lives; the story screen's reward comes with that screen.
    if (auto* lives = engine::Object::FindObjectOfType<LifeController>()) lives->GetReward();
}

}  // namespace game
