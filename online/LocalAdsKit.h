#pragma once
// The ads kit of this build: always has a rewarded video ready, and a shown
// video counts as watched to its end at once. Toasts go to the log.

#include <string>
#include <vector>

#include "online/AdsMgr.h"

namespace game {

class LocalAdsKit : public AdsKit {
public:
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    void SetPauseWhileShowing(bool pause) override { pauseWhileShowing_ = pause; }
    [[nodiscard]] bool IsRewardedVideoReady() const override { return ready; }
    void ShowRewardedVideo() override;
    void ShowToast(const std::string& text) override;

    bool ready = true;
    int shown = 0;
    std::vector<std::string> toasts;

private:
    bool initialized_ = false;
    bool pauseWhileShowing_ = false;
};

}  // namespace game
