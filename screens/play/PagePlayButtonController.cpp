/*
 * Connects the play screen's shell to the scene by object name and carries out its buttons. Start
 * fills the references that are still null and subscribes the handlers, so the pop-ups and buttons
 * have to exist by then. Reset and list share one route: a Busy check, the change to the saved
 * board, then MarkThen, which takes the scene change as a callback.
 */
#include "screens/play/PagePlayButtonController.h"

#include <string_view>

#include "board/LifeController.h"
#include "board/MapChecker.h"
#include "catalogue/MapMgr.h"
#include "engine/PictureLoader.h"
#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "online/AdsMgr.h"
#include "ui/MakerEffect.h"
#include "ui/PopUp.h"
#include "screens/ControlsHelp.h"
#include "screens/SceneMgr.h"

namespace game {
namespace {

// A descendant of root (inactive ones too) with this name, depth first.
engine::GameObject* FindChild(const engine::GameObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    for (engine::Transform* child : root->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        // A match is returned before its own children are looked at, and a child's whole subtree
        // is searched before the next sibling.
        if (go->name() == name) return go;
        if (engine::GameObject* found = FindChild(go, name)) return found;
    }
    return nullptr;
}

// The pop-up whose window (or holder) carries this name.
PopUp* FindPopUp(std::string_view name) {
    for (PopUp* popUp : engine::Object::FindObjectsOfType<PopUp>(true)) {
        // Either name counts because the component may sit on a holder: PagePlayScene names the
        // holder "FailPopUpHolder" and the window "FailPopUp", and the window's name is the one
        // searched for.
        if (popUp->gameObject()->name() == name) return popUp;
        if (popUp->_popUp != nullptr && popUp->_popUp->name() == name) return popUp;
    }
    return nullptr;
}

// Falls back to the component's own object when no separate window is set. A null pop-up gives
// null, which FindChild accepts as a root.
engine::GameObject* WindowOf(const PopUp* popUp) {
    if (popUp == nullptr) return nullptr;
    return popUp->_popUp != nullptr ? popUp->_popUp : popUp->gameObject();
}

engine::Transform* TransformOf(engine::GameObject* go) { return go != nullptr ? go->transform() : nullptr; }

void OnClick(engine::GameObject* go, std::function<void()> action) {
    // Missing objects are passed over silently, which lets FindShell subscribe without testing
    // each lookup.
    if (go == nullptr) return;
    if (auto* button = go->GetComponent<engine::Button>()) button->onClick.Subscribe(std::move(action));
}

// The pen mark, hidden until a stroke moves it onto a button.
MakerEffect* MakeMarker(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::CreateUI("MakerEffect", parent);
    go->rectTransform()->Place({0.5f, 0.5f}, {}, {260.0f, 80.0f});
    auto* image = go->AddComponent<engine::Image>();
    if (auto texture = engine::PictureLoader::Load("Textures/UI/pen_stroke")) {
        image->sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                                     static_cast<float>(texture->height())));
    } else {
        image->color = engine::Color::FromBytes(0xB6, 0x65, 0x5A, 200);
    }
    return go->AddComponent<MakerEffect>();
}

SceneMgr* Scenes() { return SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance(); }

}  // namespace

void PagePlayButtonController::Start() {
    FindShell();
    // A saveMap set beforehand is kept. The default reads mapChecker when it is called, not now,
    // so a checker assigned later is still used.
    if (!saveMap) {
        saveMap = [this] {
            if (mapChecker != nullptr) mapChecker->SaveMap();
        };
    }
}

void PagePlayButtonController::FindShell() {
    if (backPopUp == nullptr) backPopUp = FindPopUp("BackPopUp");
    if (failPopUp == nullptr) failPopUp = FindPopUp("FailPopUp");
    if (makerEffect == nullptr) makerEffect = engine::Object::FindObjectOfType<MakerEffect>(true);
    if (mapChecker == nullptr) mapChecker = engine::Object::FindObjectOfType<MapChecker>(true);

    engine::GameObject* back = WindowOf(backPopUp);
    engine::GameObject* fail = WindowOf(failPopUp);
    // A marker is made only when neither wiring nor search found one, and only with a back pop-up
    // to hold it. If none results, MarkThen changes the scene at once.
    if (makerEffect == nullptr && back != nullptr) makerEffect = MakeMarker(back->transform());
    if (backPopUpResetPlay == nullptr) backPopUpResetPlay = TransformOf(FindChild(back, "ResetButton"));
    if (backPopUpList == nullptr) backPopUpList = TransformOf(FindChild(back, "ListButton"));
    if (failPopUpReplay == nullptr) failPopUpReplay = TransformOf(FindChild(fail, "ReplayButton"));
    if (failPopUpList == nullptr) failPopUpList = TransformOf(FindChild(fail, "ListButton"));

    OnClick(engine::GameObject::FindIncludingInactive("BackButton"), [this] { BackButton(); });
    OnClick(FindChild(back, "ResetButton"), [this] { ResetPlayButton(0); });
    // Both pop-ups have a "ListButton", so each search starts from its own window, and the index
    // tells the handler which button to mark.
    OnClick(FindChild(back, "ListButton"), [this] { ListButton(0); });
    OnClick(FindChild(fail, "ReplayButton"), [this] { ResetPlayButton(1); });
    OnClick(FindChild(fail, "ListButton"), [this] { ListButton(1); });
    OnClick(FindChild(fail, "RewardButton"), [this] { RewardButton(); });

    // The lives close the fail pop-up after a reward.
    if (auto* lives = engine::Object::FindObjectOfType<LifeController>(true)) {
        if (lives->failPopUp == nullptr) lives->failPopUp = failPopUp;
    }

    // The screen's own settings button, when it has one, stands in for the
    // shared one, which is hidden here.
    SettingMgr* settings = SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance();
    engine::GameObject* shared = settings != nullptr ? settings->settingButton : nullptr;
    engine::GameObject* own = nullptr;
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(true)) {
        // The shared button is ruled out by identity, so it is not taken for the screen's own even
        // if it bears the same name.
        if (button->gameObject() != shared && button->gameObject()->name() == "SettingButton") {
            own = button->gameObject();
            break;
        }
    }
    if (own != nullptr) {
        if (settings != nullptr) settings->ButtonSetActive(false);
        OnClick(own, [this] { SettingButton(); });
    }
}

bool PagePlayButtonController::Busy() const {
    if (makerEffect != nullptr && makerEffect->isPlaying) return true;
    const SceneMgr* scenes = SceneMgr::Existing();
    return scenes != nullptr && scenes->IsChanging();
}

void PagePlayButtonController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    if (Busy() || ControlsHelp::TakesBackKey()) return;
    // With nothing open the key opens the back pop-up; otherwise it closes the top one, and a
    // pop-up that may not be closed simply swallows the key.
    if (!PopUp::IsOpenPopUp()) {
        BackButton();
    } else if (PopUp::CanCloseTopPopUp()) {
        PopUp::CloseTopPopUp();
    }
}

void PagePlayButtonController::BackButton() {
    if (backPopUp != nullptr) backPopUp->OpenPopUp();
}

void PagePlayButtonController::ResetPlayButton(int transformIndex) {
    if (Busy()) return;
    // Deleted before the stroke starts but after the Busy check, so a refused press leaves the
    // saved board alone.
    if (MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance()) maps->DeleteSavedMap();
    MarkThen(transformIndex == 0 ? backPopUpResetPlay : failPopUpReplay, [] {
        if (SceneMgr* scenes = Scenes()) scenes->LoadRePlayScene();
    });
}

void PagePlayButtonController::ListButton(int transformIndex) {
    if (Busy()) return;
    // Saved before the stroke and the scene change, while the board is still there to be written.
    if (saveMap) saveMap();
    MarkThen(transformIndex == 0 ? backPopUpList : failPopUpList, [] {
        if (SceneMgr* scenes = Scenes()) scenes->LoadPrevScene();
    });
}

void PagePlayButtonController::MarkThen(engine::Transform* button, std::function<void()> change) {
    if (makerEffect == nullptr) {
        change();
        return;
    }
    StartCoroutine(makerEffect->Play(button, MakerEffect::LERP_TIME, std::move(change)));
}

void PagePlayButtonController::RewardButton() {
    // Only asks for the video; no lives are granted here.
    if (AdsMgr* ads = AdsMgr::AppIsClosing() ? nullptr : AdsMgr::Instance()) ads->ShowRewardedAd();
}

void PagePlayButtonController::SettingButton() {
    if (SettingMgr* settings = SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance()) settings->OpenPopUp();
}

}  // namespace game
