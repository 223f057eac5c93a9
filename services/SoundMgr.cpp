/*
 * Keeps the clips in two maps keyed by name and plays them through channels made in Awake. An
 * effect borrows the first idle channel, while music has one of its own. Before Awake has run, the
 * music calls find no channel and do nothing, and effects are dropped. Fades run as coroutines
 * remembered in fades_, so that setting the music volume can end them first.
 */
#include "services/SoundMgr.h"

#include <algorithm>

#include "catalogue/SettingMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "ui/UiSound.h"

namespace game {
namespace {

using ClipMap = std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;

ClipMap LoadFolder(std::string_view folder) {
    ClipMap clips;
    for (auto& clip : engine::Resources::Main().LoadClips(folder)) {
        // Names are unique in a folder; should two files share one, the first kept wins.
        clips.emplace(clip->name, clip);
    }
    return clips;
}

std::shared_ptr<const engine::AudioClip> Find(const ClipMap& clips, std::string_view kind, std::string_view name) {
    // The map's transparent comparator allows a lookup by string_view without building a
    // std::string.
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    engine::Log::Warning(std::string(kind) + " " + std::string(name) + " 을 찾을수 없음");
    return nullptr;
}

// The shared widgets' sounds go to this manager (made on first use, as for any
// other caller), never while the app is closing.
const bool kWidgetSoundsWired = [] {
    UiSound::appIsClosing = [] { return SoundMgr::AppIsClosing(); };
    UiSound::play = [](std::string_view clip) {
        // Checked before Instance(), because that call may create the manager.
        if (SoundMgr::AppIsClosing()) return;
        if (SoundMgr* mgr = SoundMgr::Instance()) mgr->PlayEfx(clip);
    };
    return true;
}();

}  // namespace

void SoundMgr::Awake() {
    // When the check fails no channels are made and ready_ stays false, so FadeBgmVolume returns
    // at once.
    if (!InstanceCheck()) return;

    efxSources_.clear();
    for (int i = 0; i < efxSourceCount; ++i) efxSources_.push_back(std::make_unique<engine::AudioChannel>());
    bgmSource_ = std::make_unique<engine::AudioChannel>();
    bgmSource_->SetLoop(true);
    ready_ = true;

    // The settings are loaded before the sound manager is made.
    const SettingMgr* settings = SettingMgr::Instance();
    // With no settings both switches count as on. The channels must exist by now: a volume is
    // written to the channels present and is not applied to later ones.
    ChangeBgmVolume(settings == nullptr || settings->UseBgm() ? 1.0f : 0.0f);
    ChangeEfxVolume(settings == nullptr || settings->UseSound() ? 1.0f : 0.0f);

    bgmDictionary = LoadFolder(BGM_PATH);
    efxDictionary = LoadFolder(EFX_PATH);

    // The callback looks the manager up on each dump instead of capturing this, so it holds no
    // pointer that could outlive the manager.
    engine::StateDump::SetSection("audio", [] {
        const SoundMgr* mgr = SoundMgr::Existing();
        return mgr != nullptr ? mgr->DumpState() : engine::Json();
    });

    // Comes after the folders are loaded, since the clip is looked up by name in bgmDictionary.
    PlayBgm("lovely-waltz");
}

std::shared_ptr<const engine::AudioClip> SoundMgr::FindEfx(std::string_view _name) const {
    return Find(efxDictionary, "FindEfx", _name);
}

std::shared_ptr<const engine::AudioClip> SoundMgr::FindBgm(std::string_view _name) const {
    return Find(bgmDictionary, "FindBgm", _name);
}

engine::AudioChannel* SoundMgr::GetAvailableEfxSource() const {
    for (const auto& source : efxSources_) {
        if (!source->isPlaying()) return source.get();
    }
    return nullptr;
}

void SoundMgr::PlayOn(engine::AudioChannel& channel, std::string_view name, float pitch) {
    // Channels are reused, so the pitch is set on every play; otherwise an effect would inherit
    // the pitch of the one before it.
    channel.SetPitch(pitch);
    // An unknown name puts null on the channel, replacing the clip left from its last use.
    channel.SetClip(FindEfx(name));
    channel.Play();
}

void SoundMgr::PlayEfx(std::string_view _name) {
    if (engine::AudioChannel* source = GetAvailableEfxSource()) PlayOn(*source, _name, 1.0f);
}

void SoundMgr::PlayEfxUsingPitch(std::string_view _name) {
    engine::AudioChannel* source = GetAvailableEfxSource();
    if (source == nullptr) return;
    PlayOn(*source, _name, engine::Random::Shared().Range(lowPitchRange, highPitchRange));
}

void SoundMgr::PlayBgm(std::string_view _name) {
    if (!bgmSource_) return;
    bgmSource_->SetClip(FindBgm(_name));
    bgmSource_->Play();
}

void SoundMgr::StopBgm() {
    if (bgmSource_) bgmSource_->Stop();
}

void SoundMgr::StopEfx() {
    for (const auto& source : efxSources_) {
        if (source->isPlaying()) source->Stop();
    }
    StopBgm();
}

bool SoundMgr::IsPlayBgm() const { return bgmSource_ && bgmSource_->isPlaying(); }

std::string SoundMgr::GetPlayingBgmName() const {
    if (!bgmSource_ || !bgmSource_->clip()) return {};
    return bgmSource_->clip()->name;
}

void SoundMgr::ChangeBgmVolume(float volume) {
    // Fades go first: one still running would overwrite the new volume on its next frame.
    StopFades();
    bgmVolume = volume;
    if (bgmSource_) bgmSource_->SetVolume(volume);
}

void SoundMgr::ChangeEfxVolume(float volume) {
    efxVolume = volume;
    for (const auto& source : efxSources_) source->SetVolume(volume);
}

void SoundMgr::StopFades() {
    for (engine::Coroutine fade : fades_) StopCoroutine(fade);
    fades_.clear();
}

void SoundMgr::FadeBgmVolume(bool isFadeIn, float fadeTime) {
    // The fade coroutines use bgmSource_ without a null check, so they may start only once the
    // channels exist.
    if (!ready_) return;
    // Ended fades are dropped here, which keeps the list from growing with every screen change.
    std::erase_if(fades_, [](engine::Coroutine c) { return !c.IsRunning(); });
    engine::Coroutine fade = StartCoroutine(isFadeIn ? FadeInBgmVolum(fadeTime) : FadeOutBgmVolum(fadeTime));
    // A fade may be over already, for example with a fadeTime of 0, whose loop never runs.
    if (fade.IsRunning()) fades_.push_back(fade);
}

engine::Task SoundMgr::FadeInBgmVolum(float fadeTIme) {
    double elapsed = 0.0;
    while (elapsed < fadeTIme) {
        // With a fade of 2 s, 0.5 s in gives 0.25. The loop ends without writing the final value,
        // so the line after it sets exactly 1.
        bgmSource_->SetVolume(static_cast<float>(elapsed / fadeTIme));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    bgmSource_->SetVolume(1.0f);
}

engine::Task SoundMgr::FadeOutBgmVolum(float fadeTIme) {
    double elapsed = 0.0;
    while (elapsed < fadeTIme) {
        bgmSource_->SetVolume(std::clamp(1.0f - static_cast<float>(elapsed / fadeTIme), 0.0f, 1.0f));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    bgmSource_->SetVolume(0.0f);
}

engine::Json SoundMgr::DumpState() const {
    engine::Json bgm = engine::Json::MakeObject();
    bgm.Set("clip", GetPlayingBgmName());
    bgm.Set("volume", bgmSource_ ? bgmSource_->volume() : 0.0f);
    bgm.Set("playing", IsPlayBgm());
    engine::Json efx = engine::Json::MakeArray();
    for (const auto& source : efxSources_) {
        // Idle channels keep their last clip, so isPlaying is tested too; the clip test protects
        // the name access when an unknown effect left null.
        if (source->isPlaying() && source->clip()) efx.Push(source->clip()->name);
    }
    engine::Json state = engine::Json::MakeObject();
    state.Set("bgm", std::move(bgm));
    state.Set("efx", std::move(efx));
    return state;
}

}  // namespace game
