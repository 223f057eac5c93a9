#pragma once
// The audio channels through SDL_mixer. The game's view of a channel (playing,
// its time, when it ends) stays that of the headless device, so the window and
// the tests see the same channel use; the mixer only makes it heard: a channel
// that starts plays its clip on a mixer channel with its volume and loop, a
// channel that stops or goes away silences it. The mixer has no pitch: clips
// play at their own speed. When no sound card opens, the game runs silently.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    // Whether a sound card opened.
    [[nodiscard]] bool audible() const { return open_; }

    void Update(float deltaTime) override;
    void OnPlay(AudioChannel& channel) override;
    void OnStop(AudioChannel& channel) override;
    void OnSettingsChanged(AudioChannel& channel) override;

private:
    Mix_Chunk* Chunk(const std::filesystem::path& path);
    void Silence(const AudioChannel* channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;               // by file; null when it could not be read
    std::unordered_map<const AudioChannel*, int> playing_;   // the mixer channel each one sounds on
};

}  // namespace engine
