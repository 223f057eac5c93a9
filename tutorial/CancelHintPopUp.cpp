/*
 * Builds the hint as a tree: a canvas, a holder, and under the holder a full-size window with the
 * panel, text, cells, highlight and hand. The PopUp and CancelHandAnim both sit on the holder, and
 * the window is what the PopUp shows and hides. Whether the hint opens is left to CancelHandAnim,
 * which gets the answer to "opened from a list" worked out here at build time.
 */
#include "tutorial/CancelHintPopUp.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "screens/MenuUi.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "services/CafePalette.h"
#include "services/FadeMgr.h"
#include "tutorial/CancelHandAnim.h"
#include "tutorial/CancelText.h"
#include "ui/PopUp.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using namespace cafe;

// Distance between cell centres; the cells are drawn 4 units smaller, which leaves a gap between
// neighbours.
constexpr float kCell = 64.0f;
constexpr int kCells = 5;

}  // namespace

void CancelHintPopUp::Build() {
    // Opened from a list: the board comes in behind the black cover from a
    // stage's puzzles or the story. A board loaded straight (the command line's,
    // the desktop's next-puzzle keys, a replay) comes with no cover.
    const SceneMgr* scenes = SceneMgr::Existing();
    // Without a SceneMgr the name stays empty and matches neither screen below, so the board
    // counts as not opened from a list.
    const std::string before = scenes != nullptr ? scenes->prevSceneName() : std::string();
    const FadeMgr* fade = FadeMgr::Existing();
    // The previous scene's name alone is not enough, so the cover must also be showing at this
    // moment; Build therefore has to run before the cover is taken away.
    const bool covered = fade != nullptr && fade->_image != nullptr && fade->_image->gameObject()->activeInHierarchy();
    const bool fromList = covered && (before == SceneNames::PageItem2 || before == SceneNames::PageStory);

    engine::Transform* canvas = MenuUi::Canvas("CancelHintCanvas");
    canvas->gameObject()->GetComponent<engine::Canvas>()->sortingOrder = 60;  // over the settings button (50), under the covers
    // The holder stays active when the window is hidden, so the components on it are not switched
    // off with the window they have to open.
    GameObject* holder = GameObject::CreateUI(std::string(kName) + "Holder", canvas);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI(kName, holder->transform());
    window->rectTransform()->Stretch();
    MenuUi::AddImage(window, nullptr, kDim, true);
    auto* tapAnywhere = window->AddComponent<engine::Button>();

    GameObject* panel = MenuUi::Element("Panel", window->transform(), MenuUi::kCentre, {0.0f, 0.0f}, {520.0f, 400.0f});
    MenuUi::AddImage(panel, "popup_panel_plain", kFoam, false);
    GameObject* textObject = MenuUi::Element("CancelText", panel->transform(), MenuUi::kCentre, {0.0f, 100.0f},
                                             {460.0f, 140.0f});
    MenuUi::AddText(textObject, 26, kCocoa);
    textObject->AddComponent<CancelText>();

    // A row of cells with the stroke's highlight and the hand dragging out of it.
    const float first = -kCell * (kCells - 1) * 0.5f;
    // Five cells put the centres at -128, -64, 0, 64 and 128, even about the panel's middle.
    for (int i = 0; i < kCells; ++i) {
        GameObject* cell = MenuUi::Element("Cell" + std::to_string(i), panel->transform(), MenuUi::kCentre,
                                           {first + kCell * static_cast<float>(i), -50.0f}, {kCell - 4.0f, kCell - 4.0f});
        MenuUi::AddImage(cell, nullptr, kLatte, false);
    }
    GameObject* highlight = MenuUi::Element("Highlight", panel->transform(), MenuUi::kCentre,
                                            {first - kCell * 0.5f, -50.0f}, {kCell, kCell});
    // With the pivot on the left edge, at -160, a change of width moves only the right end, so the
    // highlight grows along with the hand.
    highlight->rectTransform()->SetPivot({0.0f, 0.5f});
    MenuUi::AddImage(highlight, nullptr, Color(kBerry.r, kBerry.g, kBerry.b, 0.4f), false);
    GameObject* hand = MenuUi::Element("Hand", panel->transform(), MenuUi::kCentre, {first, -96.0f}, {96.0f, 96.0f});
    MenuUi::AddImage(hand, "hand_pointer", kCaramel, false);

    auto* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    // The window starts hidden; CancelHandAnim opens it through the PopUp if the hint is due.
    window->SetActive(false);
    tapAnywhere->onClick.Subscribe([popUp] { popUp->ClosePopUp(true); });
    holder->AddComponentWith<CancelHandAnim>([&](CancelHandAnim& a) {
        a.openedFromList = fromList;
        a.hand = hand->rectTransform();
        a.highlight = highlight->rectTransform();
        // Uses the same centres as the cells: the hand runs from -128 to 128, then out to 256, two
        // cells past the last centre.
        a.rowStart = first;
        a.rowEnd = -first;
        a.outside = -first + kCell * 2.0f;
    });
}

}  // namespace game
