#pragma once
// A short video as a list of frames at a frame rate. Play (or Prepare) prepares
// it: the frames given, or else those the source hands over; a video with no
// frames is never prepared and never plays. While playing it advances with game
// time and raises loopPointReached at its end, then stops unless isLooping.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Sprite.h"

namespace engine {

class VideoPlayer : public Component {
public:
    using Source = std::function<std::vector<std::shared_ptr<Sprite>>()>;

    std::vector<std::shared_ptr<Sprite>> frames;
    // Asked once, on the first Prepare with no frames (the clip's decoder).
    Source source;
    float frameRate = 30.0f;
    bool playOnAwake = true;
    bool isLooping = false;
    Event<VideoPlayer*> loopPointReached;

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    [[nodiscard]] bool isPrepared() const { return prepared_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double length() const;
    [[nodiscard]] int frame() const;
    // The frame to show now, or null when there are none.
    [[nodiscard]] std::shared_ptr<Sprite> currentFrame() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool prepared_ = false;
    bool sourceAsked_ = false;
    bool playing_ = false;
    double time_ = 0.0;
};

}  // namespace engine
