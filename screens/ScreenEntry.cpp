/*
 * Ties one screen to its row in ScreenGraph through the scene name the component carries. Start
 * first fills in a missing return screen and then applies the row's entry rules; Update looks the
 * row up again on each frame and acts on the back key by its kind. BackKeyPressed holds the
 * conditions for a press to count and is static, so screens whose kind is Own can use the same
 * test.
 */
#include "screens/ScreenEntry.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "screens/ControlsHelp.h"
#include "screens/SceneMgr.h"
#include "screens/ScreenGraph.h"
#include "ui/PopUp.h"

namespace game {

ScreenEntry* ScreenEntry::Create(const std::string& sceneName) {
    return engine::GameObject::Create("ScreenEntry")->AddComponentWith<ScreenEntry>(
        [&](ScreenEntry& entry) { entry.sceneName = sceneName; });
}

bool ScreenEntry::BackKeyPressed() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
    // A press the controls help takes is reported as no press here, so it does not also close a
    // pop-up or leave the screen.
    if (ControlsHelp::TakesBackKey()) return false;
    const SceneMgr* scenes = SceneMgr::Existing();
    // Without a scene manager there is no change to wait for, so the press counts.
    return scenes == nullptr || !scenes->IsChanging();
}

void ScreenEntry::Start() {
    ScreenGraph::EnterWithoutList(sceneName);
    ScreenGraph::Enter(sceneName);
}

void ScreenEntry::Update() {
    const ScreenGraph::Screen* screen = ScreenGraph::Find(sceneName);
    if (screen == nullptr || !BackKeyPressed()) return;
    switch (screen->backKey) {
        case ScreenGraph::BackKey::Nothing:
        case ScreenGraph::BackKey::Own: return;
        case ScreenGraph::BackKey::CloseOrExitPopUp:
            // An open pop-up uses up the press; the exit pop-up can come at a later one.
            if (PopUp::IsOpenPopUp()) {
                PopUp::CloseTopPopUp();
            } else {
                // The title menu's exit pop-up, by the name of its window (or holder).
                for (PopUp* popUp : engine::Object::FindObjectsOfType<PopUp>(true)) {
                    // Either object may carry the name, and _popUp may be null, so it is tested
                    // before its name is read.
                    const bool named = popUp->gameObject()->name() == "ExitPopUp" ||
                                       (popUp->_popUp != nullptr && popUp->_popUp->name() == "ExitPopUp");
                    if (!named) continue;
                    popUp->OpenPopUp();
                    // One press opens one pop-up, even if several match.
                    break;
                }
            }
            return;
        case ScreenGraph::BackKey::CloseOrBackButton:
            if (PopUp::IsOpenPopUp()) {
                PopUp::CloseTopPopUp();
            } else {
                ScreenGraph::GoBack(sceneName);
            }
            return;
    }
}

}  // namespace game
