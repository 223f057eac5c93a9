/*
 * Start relies on PlayPuzzleSwitcher::OpenPuzzle, which needs a MapMgr holding puzzle 0; a failed
 * open is logged and nothing is loaded.
 */
#include "screens/play/PlayStartRouter.h"

#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "screens/play/PlayPuzzleSwitcher.h"

namespace game {

void PlayStartRouter::Start() {
    if (!engine::LaunchOptions::Current().startScene.empty()) return;
    if (!PlayPuzzleSwitcher::OpenPuzzle(0)) engine::Log::Error("PlayStartRouter: the catalogue has no puzzle to open");
}

}  // namespace game
