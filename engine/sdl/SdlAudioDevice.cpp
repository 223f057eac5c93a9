/*
 * Plays the engine's audio channels through SDL_mixer. OnPlay starts a clip on a free mixer
 * channel and records the pair in playing_, which the stop, volume and update methods use to find
 * the sound again. Loaded clips stay in chunks_ until the destructor. If no sound device opens,
 * open_ stays false and the methods leave the mixer alone.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AudioChannel.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kMixerChannels = 32;

int MixerVolume(const AudioChannel& channel) {
    // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside the range are clamped
    // first.
    return static_cast<int>(std::lround(std::clamp(channel.volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silently");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio: no sound device (") + Mix_GetError() + "); the game runs silently");
        // The destructor does nothing while open_ is false, so what was started so far is shut
        // down here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    // Playback must stop before the chunks are freed, as sounding channels read from them.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::filesystem::path& path) {
    std::string key = path.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (chunk == nullptr) Log::Warning("Audio: cannot play " + key + ": " + Mix_GetError());
    // A failed load is stored as null, so a broken file is read and logged only once.
    chunks_[key] = chunk;
    return chunk;
}

void SdlAudioDevice::Silence(const AudioChannel* channel) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    Mix_HaltChannel(it->second);
    playing_.erase(it);
}

void SdlAudioDevice::Update(float deltaTime) {
    AudioDevice::Update(deltaTime);
    if (!open_) return;
    // Channels that went away while sounding are silenced; a mixer channel that a
    // newer clip took over is no longer ours to stop.
    const auto& live = channels();
    for (auto it = playing_.begin(); it != playing_.end();) {
        // The stored pointer is only compared, not followed, because its channel may already be
        // destroyed.
        bool alive = std::find(live.begin(), live.end(), it->first) != live.end();
        if (!alive) Mix_HaltChannel(it->second);
        if (!alive || Mix_Playing(it->second) == 0) {
            it = playing_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioDevice::OnPlay(AudioChannel& channel) {
    if (!open_ || !channel.clip() || channel.clip()->path.empty()) return;
    // Replaying a channel cuts off its previous sound, even when the new clip then fails to load.
    Silence(&channel);
    Mix_Chunk* chunk = Chunk(channel.clip()->path);
    if (chunk == nullptr) return;
    int mixer = Mix_PlayChannel(-1, chunk, channel.loop() ? -1 : 0);
    if (mixer < 0) return;  // every mixer channel busy: this one stays silent
    // The mixer channel may have been another game channel's that ended on its own.
    for (auto it = playing_.begin(); it != playing_.end();) {
        it = it->second == mixer ? playing_.erase(it) : std::next(it);
    }
    // Set on each start, because a mixer channel keeps the volume of whatever played on it before.
    Mix_Volume(mixer, MixerVolume(channel));
    playing_[&channel] = mixer;
}

void SdlAudioDevice::OnStop(AudioChannel& channel) {
    if (open_) Silence(&channel);
}

void SdlAudioDevice::OnSettingsChanged(AudioChannel& channel) {
    if (!open_) return;
    auto it = playing_.find(&channel);
    if (it != playing_.end()) Mix_Volume(it->second, MixerVolume(channel));
}

}  // namespace engine
