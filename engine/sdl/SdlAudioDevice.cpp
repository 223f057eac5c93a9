/*
 * Makes the game's audio channels heard through SDL_mixer. OnPlay sends a long clip to the single
 * music stream if that is free, and otherwise decodes the clip into a cache and plays it on a
 * mixer channel recorded in playing_. Update then drops the records of sounds that ended or whose
 * game channel is gone, and frees large decoded clips that nothing plays. If no device opens,
 * open_ stays false and the handlers leave the mixer alone.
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
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64; values outside 0 to 1 are clamped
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
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    StopStream();
    // All channels are halted before their clips are freed, since the mixer reads the samples
    // while playing.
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
    // A failed load is stored as null too, so a file that cannot be read is tried and logged once.
    chunks_[key] = chunk;
    return chunk;
}

std::size_t SdlAudioDevice::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) bytes += chunk->alen;
    }
    return bytes;
}

void SdlAudioDevice::ReleaseIdleClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        Mix_Chunk* chunk = it->second;
        bool idle = chunk != nullptr && chunk->alen > kKeptClipBytes;
        for (const auto& [channel, mixer] : playing_) {
            // Only mixer channels still in playing_ are asked, because the mixer can go on
            // reporting a channel's last clip after it has ended. Ended entries must therefore be
            // erased before this runs.
            if (idle && Mix_GetChunk(mixer) == chunk) idle = false;
        }
        if (idle) {
            Mix_FreeChunk(chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlAudioDevice::Stream(AudioChannel& channel) {
    // Another channel's stream is never cut off; the caller then decodes the clip instead. The
    // same channel may restart its own.
    if (musicChannel_ != nullptr && musicChannel_ != &channel) return false;
    StopStream();
    const std::string file = channel.clip()->path.string();
    music_ = Mix_LoadMUS(file.c_str());
    if (music_ == nullptr) {
        Log::Warning("Audio: cannot stream " + file + ": " + Mix_GetError());
        return false;
    }
    if (Mix_PlayMusic(music_, channel.loop() ? -1 : 0) != 0) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return false;
    }
    Mix_VolumeMusic(MixerVolume(channel));
    // Set only once the music plays, so musicChannel_ and music_ are both set or both null between
    // calls.
    musicChannel_ = &channel;
    return true;
}

void SdlAudioDevice::StopStream() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicChannel_ = nullptr;
}

void SdlAudioDevice::Silence(const AudioChannel* channel) {
    if (channel == musicChannel_) StopStream();
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    Mix_HaltChannel(it->second);
    playing_.erase(it);
    // The clip is not freed here: OnPlay silences a channel before replaying, perhaps with the
    // same clip, which would then need decoding again. The next Update does the freeing.
    clipEnded_ = true;
}

void SdlAudioDevice::Update(float deltaTime) {
    AudioDevice::Update(deltaTime);
    if (!open_) return;
    // Channels that went away while sounding are silenced; a mixer channel that a
    // newer clip took over is no longer ours to stop.
    const auto& live = channels();
    // A channel that went away may already be destroyed, so its pointer is only compared with the
    // live ones, not followed.
    if (musicChannel_ != nullptr &&
        (std::find(live.begin(), live.end(), musicChannel_) == live.end() || Mix_PlayingMusic() == 0)) {
        StopStream();
    }
    for (auto it = playing_.begin(); it != playing_.end();) {
        bool alive = std::find(live.begin(), live.end(), it->first) != live.end();
        if (!alive) Mix_HaltChannel(it->second);
        if (!alive || Mix_Playing(it->second) == 0) {
            it = playing_.erase(it);
            clipEnded_ = true;
        } else {
            ++it;
        }
    }
    if (clipEnded_) ReleaseIdleClips();
    clipEnded_ = false;
}

void SdlAudioDevice::OnPlay(AudioChannel& channel) {
    if (!open_ || !channel.clip() || channel.clip()->path.empty()) return;
    Silence(&channel);
    if (channel.clip()->length > kStreamedSeconds && Stream(channel)) return;
    Mix_Chunk* chunk = Chunk(channel.clip()->path);
    if (chunk == nullptr) return;
    // The first -1 asks for any free mixer channel; the last argument is -1 to repeat without end
    // or 0 to play once.
    int mixer = Mix_PlayChannel(-1, chunk, channel.loop() ? -1 : 0);
    if (mixer < 0) return;  // every mixer channel busy: this one stays silent
    // The mixer channel may have been another game channel's that ended on its own.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (it->second != mixer) {
            ++it;
            continue;
        }
        // If the old entry stayed, stopping that other channel later would halt the clip started
        // here.
        it = playing_.erase(it);
        clipEnded_ = true;
    }
    Mix_Volume(mixer, MixerVolume(channel));
    playing_[&channel] = mixer;
}

void SdlAudioDevice::OnStop(AudioChannel& channel) {
    if (open_) Silence(&channel);
}

// Only the volume reaches a sound already playing; the loop setting is read when the clip starts.
void SdlAudioDevice::OnSettingsChanged(AudioChannel& channel) {
    if (!open_) return;
    if (&channel == musicChannel_) Mix_VolumeMusic(MixerVolume(channel));
    auto it = playing_.find(&channel);
    if (it != playing_.end()) Mix_Volume(it->second, MixerVolume(channel));
}

}  // namespace engine
