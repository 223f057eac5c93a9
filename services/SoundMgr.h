#pragma once
// Plays the background music on one looping channel and the short effects on a
// fixed set of effect channels. Every clip under "Sounds/Bgm/" (music) and
// "Sounds/Efx/" (effects) is loaded once at creation and asked for by name. The
// music and effect switches of the settings set the channel volumes to 1 or 0;
// screens fade the music in and out when they change it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioChannel.h"
#include "engine/AudioClip.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "services/MonoSingleton.h"

namespace game {

class SoundMgr : public MonoSingleton<SoundMgr> {
public:
    static constexpr const char* BGM_PATH = "Sounds/Bgm/";
    static constexpr const char* EFX_PATH = "Sounds/Efx/";

    int efxSourceCount = 10;  // read when the manager is created
    float lowPitchRange = 0.98f;
    float highPitchRange = 1.02f;

    // The first idle effect channel plays the clip at pitch 1; with every channel
    // busy the effect is dropped.
    void PlayEfx(std::string_view _name);
    // The same at a pitch drawn between lowPitchRange and highPitchRange.
    void PlayEfxUsingPitch(std::string_view _name);
    // Puts the clip on the music channel and starts it from the beginning (even
    // when it is the clip already playing); the volume does not change.
    void PlayBgm(std::string_view _name);
    void StopBgm();
    // Stops every effect channel and the music channel.
    void StopEfx();
    [[nodiscard]] bool IsPlayBgm() const;
    // The clip on the music channel, playing or not ("" when it has none).
    [[nodiscard]] std::string GetPlayingBgmName() const;
    // The settings' switches. Setting the music volume also ends any running fade,
    // so a fade that began before the switch was flipped cannot bring music back.
    void ChangeBgmVolume(float volume);
    void ChangeEfxVolume(float volume);
    // Starts FadeInBgmVolum or FadeOutBgmVolum on this object.
    void FadeBgmVolume(bool isFadeIn, float fadeTime);
    // Music channel volume from 0 to 1 (in) or 1 to 0 (out) over fadeTIme seconds
    // of frames; bgmVolume is left alone. A fade does not stop another: each writes
    // the volume every frame until it ends.
    engine::Task FadeInBgmVolum(float fadeTIme);
    engine::Task FadeOutBgmVolum(float fadeTIme);

    [[nodiscard]] float EfxVolume() const { return efxVolume; }
    [[nodiscard]] float BgmVolume() const { return bgmVolume; }

    // The clip of that name, or null with the line "FindEfx <name> 을 찾을수 없음"
    // (or "FindBgm ...") in the log.
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> FindEfx(std::string_view _name) const;
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> FindBgm(std::string_view _name) const;
    // The first idle effect channel, or null.
    [[nodiscard]] engine::AudioChannel* GetAvailableEfxSource() const;

    [[nodiscard]] const std::vector<std::unique_ptr<engine::AudioChannel>>& efxSources() const { return efxSources_; }
    [[nodiscard]] const engine::AudioChannel* bgmSource() const { return bgmSource_.get(); }
    [[nodiscard]] std::size_t bgmClipCount() const { return bgmDictionary.size(); }
    [[nodiscard]] std::size_t efxClipCount() const { return efxDictionary.size(); }

    // The instance if one exists; never makes one (for the state dump).
    [[nodiscard]] static SoundMgr* Existing() { return instance.get(); }
    // {"bgm": {"clip", "volume", "playing"}, "efx": [clips playing]}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;

private:
    void PlayOn(engine::AudioChannel& channel, std::string_view name, float pitch);
    void StopFades();

    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> bgmDictionary;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> efxDictionary;
    std::vector<std::unique_ptr<engine::AudioChannel>> efxSources_;
    std::unique_ptr<engine::AudioChannel> bgmSource_;
    std::vector<engine::Coroutine> fades_;
    float efxVolume = 1.0f;
    float bgmVolume = 1.0f;
    bool ready_ = false;  // the one instance, channels made
};

}  // namespace game
