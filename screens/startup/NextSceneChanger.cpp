#include "screens/startup/NextSceneChanger.h"

#include "catalogue/SettingMgr.h"
#include "engine/LaunchOptions.h"
#include "screens/SceneMgr.h"

namespace game {

void NextSceneChanger::Start() {
    if (!engine::LaunchOptions::Current().startScene.empty()) return;
    SceneMgr* scenes = SceneMgr::Instance();
    if (scenes == nullptr) return;
    if (SettingMgr::IsFirstPlay() && !SettingMgr::IsShowIntro()) {
        // The intro shows no settings button: it does not come up under the cover either.
        if (SettingMgr* settings = SettingMgr::Existing()) settings->ButtonSetActive(false);
        scenes->LoadIntroScene();
    } else {
        scenes->LoadPage1Scene();
    }
}

}  // namespace game
