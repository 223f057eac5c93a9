/*
 * Stands between the screens that ask for a rewarded video and the kit that shows it. Awake
 * chooses and starts the kit, OnEnable listens for its completion event, and a completed video is
 * passed to the registered RewardReceiver objects. ready_ is set only for an instance that passes
 * InstanceCheck, so a rejected one shows no video and listens to nothing.
 */
#include "online/AdsMgr.h"

#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "online/LocalAdsKit.h"
#include "online/RewardReceiver.h"

namespace game {

std::string_view AdsMgr::NotReadyToast(int language) {
    if (language == 1) return NOT_READY_TOAST_ENG;
    if (language == 2) return NOT_READY_TOAST_JAP;
    return NOT_READY_TOAST;
}

void AdsMgr::Awake() {
    if (!InstanceCheck()) return;
    ready_ = true;
    if (!kit) {
        const engine::LaunchOptions& launch = engine::LaunchOptions::Current();
        // The settings take language and loadSprite as they are now, so both must be set before
        // Awake runs.
        kit = std::make_shared<LocalAdsKit>(LocalAdsKit::Settings{!launch.adsNone, launch.adsQuick, language, loadSprite});
    }
    if (!kit->IsInitialized()) kit->Initialize();
    kit->SetPauseWhileShowing(true);
    // Looks the manager up at each dump instead of capturing this, so it gives an empty value when
    // there is none.
    engine::StateDump::SetSection("ads", [] {
        const AdsMgr* ads = AdsMgr::Existing();
        return ads != nullptr ? ads->DumpState() : engine::Json();
    });
}

void AdsMgr::OnEnable() {
    if (!ready_) return;
    earned_ = kit->rewardedVideoCompleted.Connect(
        [this](const std::string& network, const std::string& placement) { HandleUserEarnedReward(network, placement); });
}

void AdsMgr::OnDisable() { earned_.Disconnect(); }

void AdsMgr::OnDestroy() {
    // An instance that failed InstanceCheck must not remove the section of the one in use.
    if (ready_) engine::StateDump::RemoveSection("ads");
}

void AdsMgr::ShowRewardedAd() {
    if (!ready_) return;
    if (kit->IsRewardedVideoReady()) {
        kit->ShowRewardedVideo();
        return;
    }
    kit->ShowToast(std::string(NotReadyToast(language)));
}

void AdsMgr::HandleUserEarnedReward(const std::string& /*network*/, const std::string& /*placement*/) {
    const std::vector<RewardReceiver*> receivers = RewardReceiver::Registered();
    if (receivers.empty()) engine::Log::Info("Ads: a reward arrived with no screen to take it");
    for (RewardReceiver* receiver : receivers) receiver->GetReward();
}

engine::Json AdsMgr::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("ready", engine::Json(kit && kit->IsRewardedVideoReady()));
    state.Set("video", engine::Json(kit ? kit->VideoState() : std::string("none")));
    const std::string toast = kit ? kit->ShownToast() : std::string();
    state.Set("toast", toast.empty() ? engine::Json() : engine::Json(toast));
    return state;
}

}  // namespace game
