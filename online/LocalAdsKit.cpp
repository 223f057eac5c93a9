/*
 * Logs each video and toast, and records them in shown and toasts.
 */
#include "online/LocalAdsKit.h"

#include "engine/Log.h"

namespace game {

void LocalAdsKit::ShowRewardedVideo() {
    ++shown;
    engine::Log::Info("Ads: rewarded video shown");
    // Raised inside the call, without waiting for a later frame.
    rewardedVideoCompleted("local", "rewardedVideo");
}

void LocalAdsKit::ShowToast(const std::string& text) {
    toasts.push_back(text);
    engine::Log::Info("Toast: " + text);
}

}  // namespace game
