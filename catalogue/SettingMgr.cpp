/*
 * Holds the player's options and progress flags in front of the key-value store. Awake reads the
 * options into fields, then Start shows them on the toggles and subscribes the setters. A setter
 * updates its field and the store; sound options act at once, while the others are marked on the
 * play screen's controller and applied when the pop-up closes.
 */
#include "catalogue/SettingMgr.h"

#include "catalogue/SettingKeys.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/StateDump.h"
#include "ui/OnOffToggle.h"
#include "ui/PopUp.h"
#include "services/SoundMgr.h"

namespace game {
namespace {

using engine::KeyValueStore;
using Setting = SettingChangeController::Setting;

bool ReadBool(const char* key, bool fallback) { return KeyValueStore::Main().GetInt(key, fallback ? 1 : 0) == 1; }
void WriteBool(const char* key, bool value) { KeyValueStore::Main().SetInt(key, value ? 1 : 0); }

// The match is exact, and every code other than the two named gives 1.
int LanguageIndex(const std::string& code) {
    if (code == "ja") return 2;
    if (code == "ko") return 0;
    return 1;
}

}  // namespace

bool SettingMgr::IsFirstPlay() { return ReadBool(SettingKeys::FirstPlay, true); }
void SettingMgr::ClearFirstPlay() { WriteBool(SettingKeys::FirstPlay, false); }
bool SettingMgr::IsShowIntro() { return ReadBool(SettingKeys::ShowIntro, false); }
void SettingMgr::SetShowIntro() { WriteBool(SettingKeys::ShowIntro, true); }

// The division by 16 is done in whole numbers. A 1080 × 1920 screen gives 120 * 9 = 1080, which
// the width is not below, so the match is 1 and the size 1920 / 1080 * 288 = 512. At 1080 × 2400
// the limit is 1350, so the match is 0 and the size 640. A width of 0 would divide by zero and
// takes 512 instead.
void SettingMgr::FitScreen(int width, int height) {
    canvasScaleMatch_ = width < (height / 16) * 9 ? 0.0f : 1.0f;
    cameraOrthographicSize_ = width > 0 ? static_cast<float>(height) / static_cast<float>(width) * 288.0f : 512.0f;
}

void SettingMgr::Awake() {
    // An object that fails the check leaves ready_ unset, so its Start subscribes nothing either.
    if (!InstanceCheck()) return;
    ready_ = true;

    engine::Device& device = engine::Device::Main();
    device.SetKeepAwake(true);
    device.SetTargetFrameRate(60);

    FitScreen(device.screenWidth(), device.screenHeight());
    // Fixed before the story pictures are read: they choose their texts by it.
    language_ = LanguageIndex(device.language());

    isShowReviewPopUp_ = ReadBool(REVIEW_KEYWORD, false);
    // The options are read here rather than at start: the sound manager, made
    // right after in the same scene, sets its volumes from them when it is created.
    ReadOptions();

    // The dump looks the manager up on each call instead of capturing this, so it can still run
    // after the object is gone and then gives an empty value.
    engine::StateDump::SetSection("settings", [] {
        const SettingMgr* mgr = SettingMgr::Existing();
        return mgr != nullptr ? mgr->DumpState() : engine::Json();
    });
    engine::StateDump::SetSection("popups", [] {
        engine::Json names = engine::Json::MakeArray();
        for (const std::string& name : PopUp::OpenPopUpNames()) names.Push(name);
        return names;
    });
}

void SettingMgr::ReadOptions() {
    useAutoCheck_ = ReadBool(SettingKeys::UseAutoCheck, true);
    useAutoFill_ = ReadBool(SettingKeys::UseAutoFill, true);
    useMapColor_ = ReadBool(SettingKeys::UseMapColor, true);
    useBgm_ = ReadBool(SettingKeys::UseBgm, true);
    useSound_ = ReadBool(SettingKeys::UseSound, true);
    useZoom_ = ReadBool(SettingKeys::UseZoom, true);
    useOneHandMode_ = ReadBool(SettingKeys::UseOneHandMode, false);
}

void SettingMgr::Start() {
    if (!ready_) return;
    if (popUp != nullptr) popUp->closeEvent.Subscribe([this] { Change(); });

    // The toggle takes its value before the handler is subscribed, so showing the stored option
    // does not write it back or mark a change. A toggle that is not set is skipped.
    auto place = [this](OnOffToggle* toggle, bool value, void (SettingMgr::*handler)(bool)) {
        if (toggle == nullptr) return;
        toggle->Init(value);
        toggle->OnChange.Subscribe([this, handler](bool isOn) { (this->*handler)(isOn); });
    };
    place(autoCheckToggle, useAutoCheck_, &SettingMgr::SetAutoCheck);
    place(autoFillToggle, useAutoFill_, &SettingMgr::SetAutoFill);
    place(mapColorToggle, useMapColor_, &SettingMgr::SetMapColor);
    place(bgmToggle, useBgm_, &SettingMgr::SetBgm);
    place(soundToggle, useSound_, &SettingMgr::SetSound);
    place(zoomToggle, useZoom_, &SettingMgr::SetZoom);
    place(oneHandeModeToggle, useOneHandMode_, &SettingMgr::SetOneHandMode);
    // The colour switch can be used only while the automatic check is on; SetAutoCheck and
    // InitAutoCheck keep this rule later.
    if (mapColorToggle != nullptr) mapColorToggle->SetInteractable(useAutoCheck_);
}

void SettingMgr::SetShowReviewPopUp() {
    isShowReviewPopUp_ = true;
    WriteBool(REVIEW_KEYWORD, true);
}

// Changes the option for this run and its toggle without storing it or marking a change, unlike
// SetAutoCheck. The stored choice of the player therefore stays as it was.
void SettingMgr::InitAutoCheck(bool value) {
    useAutoCheck_ = value;
    if (autoCheckToggle != nullptr) autoCheckToggle->Init(value);
    if (mapColorToggle != nullptr) mapColorToggle->SetInteractable(value);
}

// Without a controller there is nothing to mark, and the new value is still in the field and the
// store.
void SettingMgr::Mark(Setting setting) {
    if (SettingChangeController* controller = changeController.get()) controller->SetChange(setting);
}

void SettingMgr::SetAutoCheck(bool value) {
    useAutoCheck_ = value;
    WriteBool(SettingKeys::UseAutoCheck, value);
    if (mapColorToggle != nullptr) mapColorToggle->SetInteractable(value);
    Mark(Setting::AutoCheck);
}

void SettingMgr::SetAutoFill(bool value) {
    useAutoFill_ = value;
    WriteBool(SettingKeys::UseAutoFill, value);
    Mark(Setting::AutoFill);
}

void SettingMgr::SetMapColor(bool value) {
    useMapColor_ = value;
    WriteBool(SettingKeys::UseMapColor, value);
    Mark(Setting::MapColor);
}

// The volume follows at once, without waiting for the pop-up to close. If there is no sound
// manager, the choice is still stored.
void SettingMgr::SetBgm(bool value) {
    useBgm_ = value;
    WriteBool(SettingKeys::UseBgm, value);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->ChangeBgmVolume(value ? 1.0f : 0.0f);
}

void SettingMgr::SetSound(bool value) {
    useSound_ = value;
    WriteBool(SettingKeys::UseSound, value);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->ChangeEfxVolume(value ? 1.0f : 0.0f);
}

void SettingMgr::SetZoom(bool value) {
    useZoom_ = value;
    WriteBool(SettingKeys::UseZoom, value);
    Mark(Setting::Zoom);
}

void SettingMgr::SetOneHandMode(bool value) {
    useOneHandMode_ = value;
    WriteBool(SettingKeys::UseOneHandMode, value);
    Mark(Setting::OneHandeMode);
}

void SettingMgr::ButtonSetActive(bool value) {
    if (settingButton != nullptr) settingButton->SetActive(value);
}

void SettingMgr::OpenPopUp() {
    if (popUp == nullptr) return;
    // The settings button stays on top of a screen's own pop-ups; opening the
    // settings over one (the fail pop-up) could switch the check off under a lost
    // board and hide the lives its reward needs. The open pop-up goes first.
    if (!popUp->IsOpen() && PopUp::IsOpenPopUp()) return;
    // The sound belongs to a real opening, so a call while the settings are already open stays
    // silent.
    if (!popUp->IsOpen()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
    }
    popUp->OpenPopUp();
}

// Runs on the pop-up's close event, so several switches flipped in one visit reach the board
// together.
void SettingMgr::Change() {
    if (SettingChangeController* controller = changeController.get()) controller->Change();
}

// Reports the fields, not the store, so a value set by InitAutoCheck shows here although it was
// not stored.
engine::Json SettingMgr::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set(SettingKeys::UseAutoCheck, useAutoCheck_);
    state.Set(SettingKeys::UseAutoFill, useAutoFill_);
    state.Set(SettingKeys::UseMapColor, useMapColor_);
    state.Set(SettingKeys::UseBgm, useBgm_);
    state.Set(SettingKeys::UseSound, useSound_);
    state.Set(SettingKeys::UseZoom, useZoom_);
    state.Set(SettingKeys::UseOneHandMode, useOneHandMode_);
    return state;
}

}  // namespace game
