/*
 * Plays the rewarded video as an overlay and keeps its outcome in video_ for later queries.
 * ShowRewardedVideo opens the overlay and hands it a callback; that callback reaches VideoEnded,
 * which records the result and raises the completion event only for a video watched through.
 */
#include "online/LocalAdsKit.h"

#include "engine/Log.h"
#include "online/Toast.h"

namespace game {

bool LocalAdsKit::IsRewardedVideoReady() const { return settings_.videoReady && !overlay_; }

void LocalAdsKit::ShowRewardedVideo() {
    if (overlay_) return;
    ++shown;
    video_ = Video::Showing;
    engine::Log::Info("Ads: rewarded video shown");
    // Needs a kit owned by a shared_ptr: otherwise this pointer is empty and the end of the video
    // is never recorded. Being weak, it lets the kit go while the overlay is still up.
    std::weak_ptr<LocalAdsKit> weak = weak_from_this();
    overlay_ = AdVideo::Show(VIDEO_TIME, settings_.quick, settings_.language, settings_.loadSprite,
                             [weak](bool watched) {
                                 if (auto kit = weak.lock()) kit->VideoEnded(watched);
                             });
}

void LocalAdsKit::VideoEnded(bool watched) {
    video_ = watched ? Video::Watched : Video::ClosedEarly;
    engine::Log::Info(watched ? "Ads: rewarded video watched to its end" : "Ads: rewarded video closed early");
    if (watched) rewardedVideoCompleted("local", "rewardedVideo");
}

void LocalAdsKit::ShowToast(const std::string& text) {
    toasts.push_back(text);
    engine::Log::Info("Toast: " + text);
    Toast::Show(text, settings_.language);
}

std::string LocalAdsKit::VideoState() const {
    switch (video_) {
        case Video::None: return "none";
        // A video whose screen went away before its end was not watched.
        case Video::Showing: return overlay_ ? "showing" : "closedEarly";
        case Video::Watched: return "watched";
        case Video::ClosedEarly: return "closedEarly";
    }
    return "none";
}

std::string LocalAdsKit::ShownToast() const {
    const Toast* toast = Toast::Current();
    return toast != nullptr ? toast->text() : std::string();
}

}  // namespace game
