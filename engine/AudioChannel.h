#pragma once
// One audio channel: a clip, volume, pitch, loop and playing state. It belongs to
// the audio device current when it was made, which plays it (the window backend
// through the sound card; the headless device for the clip's length in game time).

#include <memory>

#include "engine/AudioClip.h"

namespace engine {

class AudioDevice;

class AudioChannel {
public:
    AudioChannel();
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the channel.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] float volume() const { return volume_; }
    void SetVolume(float volume);  // limited to 0 .. 1
    [[nodiscard]] float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop);

    // Starts the clip from the beginning (again, when already playing). A channel
    // without a clip plays nothing.
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    [[nodiscard]] float time() const { return time_; }

    // The device's side: advances the play position by `seconds` of clip time,
    // wrapping a looping clip and stopping at the end of any other.
    void Advance(float seconds);

private:
    friend class AudioDevice;

    AudioDevice* device_ = nullptr;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
