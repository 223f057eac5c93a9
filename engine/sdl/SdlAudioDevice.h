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
    // A clip longer than kStreamedSeconds (the music) streams from its file
    // through the mixer's one music stream, decoded as it plays; only one can
    // at a time. Other clips are decoded whole when first played: a short one
    // (an effect) stays for the run, a long one that could not stream (40 s is
    // 7 MB) is let go once nothing plays it and decoded again when it plays again.
    static constexpr float kStreamedSeconds = 6.0f;
    static constexpr Uint32 kKeptClipBytes = 1024 * 1024;
    // The bytes of the decoded clips held now.
    [[nodiscard]] std::size_t decodedBytes() const;
    // The channel whose clip streams now, or null.
    [[nodiscard]] const AudioChannel* streaming() const { return musicChannel_; }

    void Update(float deltaTime) override;
    void OnPlay(AudioChannel& channel) override;
    void OnStop(AudioChannel& channel) override;
    void OnSettingsChanged(AudioChannel& channel) override;

private:
    Mix_Chunk* Chunk(const std::filesystem::path& path);
    void Silence(const AudioChannel* channel);
    // Streams the channel's clip; false when it cannot (the stream is another
    // channel's, or the file does not open).
    bool Stream(AudioChannel& channel);
    void StopStream();
    // Lets go of the long clips no mixer channel plays.
    void ReleaseIdleClips();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;               // by file; null when it could not be read
    std::unordered_map<const AudioChannel*, int> playing_;   // the mixer channel each one sounds on
    const AudioChannel* musicChannel_ = nullptr;             // whose clip streams
    bool clipEnded_ = false;                                 // a mixer channel stopped since the last update
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
