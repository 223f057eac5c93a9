#pragma once
// Rewarded videos: the play screen's fail pop-up (and the story screen) ask for
// one; a video watched to its end hands the reward to whichever screen is
// loaded. No video ready: a toast asks the player to try again later.
//
// The ads kit is an interface (AdsKit); until a real kit lands the manager
// uses LocalAdsKit, which always has a video and rewards at once.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "services/MonoSingleton.h"

namespace game {

// What the game uses of an ads kit.
class AdsKit {
public:
    virtual ~AdsKit() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // The app pauses while an ad covers it, where the kit supports that.
    virtual void SetPauseWhileShowing(bool pause) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;
    // A long native toast.
    virtual void ShowToast(const std::string& text) = 0;
    // A rewarded video was watched to its end: (network, placement).
    engine::Event<std::string, std::string> rewardedVideoCompleted;
};

class AdsMgr : public MonoSingleton<AdsMgr> {
public:
    static constexpr const char* NOT_READY_TOAST = "광고를 준비중입니다\n잠시 후에 다시 시도하세요";

    // Set before the manager is made (tests); LocalAdsKit otherwise.
    std::shared_ptr<AdsKit> kit;

    void ShowRewardedAd();
    // The kit's completion event; its arguments are not used.
    void HandleUserEarnedReward(const std::string& network, const std::string& placement);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection earned_;
    bool ready_ = false;
};

}  // namespace game
