#pragma once
// Rewarded videos: the play screen's fail pop-up and the story screen's reward
// button ask for one; a video watched to its end hands the reward to whichever
// of the screens' receivers is there (RewardReceiver: the lives first, then the
// episode reward). No video ready: a long toast asks the player to try again
// later, in the player's language.
//
// The ads kit is an interface (AdsKit); the manager uses LocalAdsKit unless a
// test sets another before the manager is made.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Sprite.h"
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
    // For the state dump: "none", "showing", "watched" or "closedEarly" (the
    // last video's fate), and the text of the toast on screen (empty for none).
    [[nodiscard]] virtual std::string VideoState() const { return "none"; }
    [[nodiscard]] virtual std::string ShownToast() const { return {}; }
    // A rewarded video was watched to its end: (network, placement).
    engine::Event<std::string, std::string> rewardedVideoCompleted;
};

class AdsMgr : public MonoSingleton<AdsMgr> {
public:
    // The try-again toast: Korean (language index 0, and any other), English (1), Japanese (2).
    static constexpr const char* NOT_READY_TOAST = "광고를 준비중입니다\n잠시 후에 다시 시도하세요";
    static constexpr const char* NOT_READY_TOAST_ENG = "The video is not ready yet.\nPlease try again in a moment.";
    static constexpr const char* NOT_READY_TOAST_JAP = "広告を準備しています。\nしばらくしてからもう一度お試しください。";
    [[nodiscard]] static std::string_view NotReadyToast(int language);

    // Set before the manager is made: the kit (tests; LocalAdsKit otherwise) and
    // the language index of the toast.
    std::shared_ptr<AdsKit> kit;
    int language = 0;
    // The interface art the local kit's video draws with (flat shapes without it).
    std::function<std::shared_ptr<engine::Sprite>(std::string_view name)> loadSprite;

    void ShowRewardedAd();
    // The kit's completion event; its arguments are not used.
    void HandleUserEarnedReward(const std::string& network, const std::string& placement);

    [[nodiscard]] static AdsMgr* Existing() { return instance.get(); }
    // {"ready": bool, "video": state, "toast": text or null}: the "ads" dump section.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection earned_;
    bool ready_ = false;
};

}  // namespace game
