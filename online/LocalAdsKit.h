#pragma once
// The ads kit of this build. A rewarded "video" is a full-screen overlay of our
// own art ("AdVideo") that counts down VIDEO_TIME seconds: watched to the end it
// reports completion, closed early with its "CloseButton" it gives nothing. The
// quick setting (for scripts) ends every video after one frame; without a video
// ready (--ads-none) the manager shows the toast instead. Toasts are "Toast"
// overlays above every screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "online/AdVideo.h"
#include "online/AdsMgr.h"

namespace game {

class LocalAdsKit : public AdsKit, public std::enable_shared_from_this<LocalAdsKit> {
public:
    static constexpr float VIDEO_TIME = 5.0f;

    struct Settings {
        bool videoReady = true;
        bool quick = false;  // every video ends after one frame
        int language = 0;    // the language index of the overlay's texts
        // The interface art by name (null: flat shapes are drawn instead).
        SpriteLoader loadSprite;
    };

    LocalAdsKit() = default;
    explicit LocalAdsKit(Settings settings) : settings_(settings) {}

    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void Initialize() override { initialized_ = true; }
    void SetPauseWhileShowing(bool pause) override { pauseWhileShowing_ = pause; }
    // Ready when the settings say so and no video is showing.
    [[nodiscard]] bool IsRewardedVideoReady() const override;
    // Opens the overlay; the completion event comes when it has run to its end.
    void ShowRewardedVideo() override;
    void ShowToast(const std::string& text) override;
    [[nodiscard]] std::string VideoState() const override;
    [[nodiscard]] std::string ShownToast() const override;
    [[nodiscard]] bool IsToastShown() const { return !ShownToast().empty(); }

    enum class Video { None, Showing, Watched, ClosedEarly };
    [[nodiscard]] Video video() const { return video_; }
    void SetVideoReady(bool ready) { settings_.videoReady = ready; }
    [[nodiscard]] bool pauseWhileShowing() const { return pauseWhileShowing_; }
    // Videos shown and toasts asked for, in order, for tests.
    int shown = 0;
    std::vector<std::string> toasts;

private:
    void VideoEnded(bool watched);

    Settings settings_;
    bool initialized_ = false;
    bool pauseWhileShowing_ = false;
    Video video_ = Video::None;
    engine::Ref<AdVideo> overlay_;
};

}  // namespace game
