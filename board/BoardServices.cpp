/*
 * Settles each question the board asks about options and sounds in two steps: a hook that is set
 * decides alone, and otherwise the manager is asked. Current hands out one shared object, so a
 * hook set on it holds for all callers until an engine reset replaces the contents.
 */
#include "board/BoardServices.h"

#include "catalogue/SettingMgr.h"
#include "engine/Engine.h"
#include "services/SoundMgr.h"

namespace game {

BoardServices& BoardServices::Current() {
    static BoardServices services;
    // The static initialiser runs once, so the reset hook is added on the first call only.
    // Resetting by assignment keeps references to services valid.
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { services = BoardServices(); });
        return true;
    }();
    (void)registered;
    return services;
}

namespace {

// Read several times per cell of a stroke: the plain pointer first, the lookup
// (which may make the manager) only when there is none yet.
const SettingMgr* Settings() {
    if (const SettingMgr* settings = SettingMgr::Existing()) return settings;
    return SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance();
}

}  // namespace

bool BoardServices::UseAutoCheck() const {
    if (useAutoCheck) return useAutoCheck();
    const SettingMgr* settings = Settings();
    // Without a manager the check, the fill and the colour view read as on, and one-hand mode as
    // off.
    return settings == nullptr || settings->UseAutoCheck();
}

bool BoardServices::UseAutoFill() const {
    if (useAutoFill) return useAutoFill();
    const SettingMgr* settings = Settings();
    return settings == nullptr || settings->UseAutoFill();
}

bool BoardServices::UseMapColor() const {
    if (useMapColor) return useMapColor();
    const SettingMgr* settings = Settings();
    return settings == nullptr || settings->UseMapColor();
}

bool BoardServices::UseOneHandMode() const {
    if (useOneHandMode) return useOneHandMode();
    const SettingMgr* settings = Settings();
    return settings != nullptr && settings->UseOneHandMode();
}

void BoardServices::PlayEfx(std::string_view name) const {
    // Instance is called only when no manager exists and the app is not closing. While it closes
    // the pointer may be null, and the sound is dropped.
    if (playEfx) {
        playEfx(name);
    } else if (SoundMgr* sound = SoundMgr::Existing() != nullptr || SoundMgr::AppIsClosing() ? SoundMgr::Existing()
                                                                                                   : SoundMgr::Instance()) {
        sound->PlayEfx(name);
    }
}

void BoardServices::FirstPlayDone() const {
    if (firstPlayDone) {
        firstPlayDone();
    } else {
        SettingMgr::ClearFirstPlay();
    }
}

}  // namespace game
