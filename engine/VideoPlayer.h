#pragma once
// A short video as a list of frames at a frame rate. It is prepared on Prepare
// or Play; while playing it advances with game time and raises loopPointReached
// at its end (then stops unless isLooping).

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Texture2D.h"

namespace engine {

class VideoPlayer : public Component {
public:
    std::vector<std::shared_ptr<Texture2D>> frames;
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
    [[nodiscard]] std::shared_ptr<Texture2D> currentTexture() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
};

}  // namespace engine
