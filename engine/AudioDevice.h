#pragma once
// Where audio channels play. The base class is the headless device: a playing
// channel advances by the frame time (times its pitch) and stops at the end of
// its clip, or wraps when it loops, so the game sees channels busy for as long
// as real sound would keep them. The window backend derives from it and also
// plays the sound; when no sound card opens it keeps the base behaviour silently.

#include <memory>
#include <vector>

namespace engine {

class AudioChannel;

class AudioDevice {
public:
    AudioDevice() = default;
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device new channels belong to: a headless one unless a backend installed
    // its own. Installing moves the existing channels to the new device.
    [[nodiscard]] static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);

    // Once per frame, with the frame time.
    virtual void Update(float deltaTime);

    // Every live channel, oldest first.
    [[nodiscard]] const std::vector<AudioChannel*>& channels() const { return channels_; }

    // Told by channels about changes, so a backend can follow them.
    virtual void OnPlay(AudioChannel& /*channel*/) {}
    virtual void OnStop(AudioChannel& /*channel*/) {}
    virtual void OnSettingsChanged(AudioChannel& /*channel*/) {}  // volume, pitch or loop

private:
    friend class AudioChannel;
    void Attach(AudioChannel* channel);
    void Detach(AudioChannel* channel);

    std::vector<AudioChannel*> channels_;
};

}  // namespace engine
