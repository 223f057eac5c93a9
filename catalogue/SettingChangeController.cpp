/*
 * Collects option changes as one flag per setting and turns them into events later. SetChange
 * raises a flag, Change walks the flags in index order, and the matching applier asks SettingMgr
 * for the current value and passes it to its event. Awake has to run first, because SettingMgr
 * reaches this object only through the reference set there.
 */
#include "catalogue/SettingChangeController.h"

#include "catalogue/SettingMgr.h"

namespace game {

void SettingChangeController::Awake() {
    if (SettingMgr* mgr = SettingMgr::Instance()) mgr->changeController = this;
}

void SettingChangeController::SetChange(Setting setting) {
    // Max is also the array's length, so used as an index it would land one past the end.
    if (setting == Setting::Max) return;
    _changes[static_cast<int>(setting)] = true;
}

bool SettingChangeController::IsMarked(Setting setting) const {
    return setting != Setting::Max && _changes[static_cast<int>(setting)];
}

void SettingChangeController::Change() {
    for (int i = 0; i < static_cast<int>(Setting::Max); ++i) {
        if (!_changes[i]) continue;
        // Cleared before the applier runs, so a mark that a subscriber sets again for this option
        // is kept for the next Change instead of being wiped.
        _changes[i] = false;
        switch (static_cast<Setting>(i)) {
            case Setting::AutoCheck: ChangeAutoCheck(); break;
            case Setting::AutoFill: ChangeAutoFill(); break;
            case Setting::MapColor: ChangeMapColor(); break;
            case Setting::Zoom: ChangeZoom(); break;
            case Setting::OneHandeMode: ChangeOneHandMode(); break;
            case Setting::Max: break;
        }
    }
}

namespace {
const SettingMgr* Settings() { return SettingMgr::Instance(); }
}  // namespace

void SettingChangeController::ChangeAutoCheck() {
    if (const SettingMgr* s = Settings()) OnChangeAutoCheck.Invoke(s->UseAutoCheck());
}
void SettingChangeController::ChangeAutoFill() {
    if (const SettingMgr* s = Settings()) OnChangeAutoFill.Invoke(s->UseAutoFill());
}
void SettingChangeController::ChangeMapColor() {
    if (const SettingMgr* s = Settings()) OnChangeMapColor.Invoke(s->UseMapColor());
}
void SettingChangeController::ChangeZoom() {
    if (const SettingMgr* s = Settings()) OnChangeZoom.Invoke(s->UseZoom());
}
void SettingChangeController::ChangeOneHandMode() {
    if (const SettingMgr* s = Settings()) OnChangeOneHandMode.Invoke(s->UseOneHandMode());
}

}  // namespace game
