#include "screens/startup/MgrLoadingScene.h"

#include "catalogue/BigMapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/GameObject.h"
#include "online/AdsMgr.h"
#include "screens/play/PagePlayScene.h"
#include "screens/ControlsHelp.h"
#include "screens/SceneMgr.h"
#include "screens/startup/LoadingScene.h"
#include "screens/startup/NextSceneChanger.h"
#include "ui/UiSprite.h"
#include "screens/settings/SettingPopUpBuilder.h"
#include "services/FadeMgr.h"
#include "services/ObjPoolMgr.h"
#include "services/PaticleMgr.h"
#include "services/SoundMgr.h"

namespace game {

void MgrLoadingScene::Build() {
    // Each manager is an object of its own, named after it, made here in this
    // order (a later one may read an earlier one when it is created):
    //   SettingMgr     options and language, first of all
    //   NormalMapMgr   the item collection, registered with MapMgr
    //   BigMapMgr      the story collection, registered with MapMgr
    //   MapMgr         completion records, cloud read, saved boards
    //   SoundMgr, SceneMgr, FadeMgr, ObjPoolMgr, PaticleMgr, AdsMgr
    // and last the NextSceneChanger, which routes a new player to the intro and
    // everyone else to the title menu (nothing when --start-scene chose a screen).
    SettingPopUpBuilder::Build();
    // The start-up scene's last picture stays until the first screen comes.
    LoadingScene::BuildBackdrop();
    engine::GameObject::Create("NormalMapMgr")->AddComponent<NormalMapMgr>();
    engine::GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();
    engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    engine::GameObject::Create("SceneMgr")->AddComponent<SceneMgr>();
    engine::GameObject::Create("FadeMgr")->AddComponent<FadeMgr>();
    // The board's cross marks: a 20 x 20 board can show 400.
    engine::GameObject::Create("ObjPoolMgr")->AddComponentWith<ObjPoolMgr>([](ObjPoolMgr& pools) {
        pools.poolInfos = {{PagePlayScene::CrossTemplate(), 100, 50}};
    });
    engine::GameObject::Create("PaticleMgr")->AddComponent<PaticleMgr>();
    engine::GameObject::Create("AdsMgr")->AddComponentWith<AdsMgr>([](AdsMgr& ads) {
        ads.language = SettingMgr::LANGUAGE();
        ads.loadSprite = [](std::string_view name) { return UiSprite::Load(name); };
    });
    ControlsHelp::Create();  // F1 or ? over every screen, in the window
    engine::GameObject::Create("NextSceneChanger")->AddComponent<NextSceneChanger>();
}

}  // namespace game
