/*
 * Answers option queries from one shared object, where a hook that is set goes before the stored
 * settings.
 */
#include "controls/ControlOptions.h"

#include "board/BoardServices.h"
#include "catalogue/SettingMgr.h"
#include "engine/Engine.h"

namespace game {

ControlOptions& ControlOptions::Current() {
    static ControlOptions options;
    static bool registered = false;
    // Registered once, however often Current is called. The reset assigns into the same object, so
    // references handed out earlier stay valid.
    if (!registered) {
        registered = true;
        engine::Engine::AddResetHook([] { options = ControlOptions{}; });
    }
    return options;
}

bool ControlOptions::UseZoom() {
    const ControlOptions& options = Current();
    if (options.useZoom) return options.useZoom();
    const SettingMgr* settings = SettingMgr::Existing();
    return settings == nullptr || settings->UseZoom();
}

bool ControlOptions::UseOneHandMode() { return BoardServices::Current().UseOneHandMode(); }

}  // namespace game
