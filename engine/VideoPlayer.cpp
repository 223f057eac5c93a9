/*
 * Runs a clock over a list of frames. Prepare settles whether there are any, Play starts only if
 * so, Update moves the clock and frame() turns it into an index.
 */
#include "engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (frames.empty() && source && !sourceAsked_) {
        // Set before the call, so a source that gives no frames is not asked again.
        sourceAsked_ = true;
        frames = source();
    }
    prepared_ = !frames.empty();
}

void VideoPlayer::Play() {
    if (!prepared_) Prepare();
    playing_ = prepared_;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

double VideoPlayer::length() const {
    return frameRate > 0.0f ? static_cast<double>(frames.size()) / frameRate : 0.0;
}

int VideoPlayer::frame() const {
    if (frames.empty()) return 0;
    int f = static_cast<int>(std::floor(time_ * frameRate));
    // At the end of 60 frames at 30 a second, time 2.0 gives 60, held to the last index, 59.
    return std::clamp(f, 0, static_cast<int>(frames.size()) - 1);
}

std::shared_ptr<Sprite> VideoPlayer::currentFrame() const {
    if (frames.empty()) return nullptr;
    return frames[static_cast<std::size_t>(frame())];
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ + 1e-6 < length()) return;
    if (isLooping) {
        // Keeps the overshoot, so looping does not drift.
        time_ = length() > 0.0 ? std::fmod(time_, length()) : 0.0;
    } else {
        time_ = length();
        playing_ = false;
    }
    loopPointReached.Invoke(this);
}

}  // namespace engine
