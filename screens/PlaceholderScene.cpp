/*
 * Lays out a whole screen in one pass from nothing but its name. Objects are made from back to
 * front: the canvas, a plain ground, a panel clear of the notch, then the title and the button on
 * that panel. The screen graph is asked last and decides only whether the button is made. No state
 * is kept here; the button's callback carries the name it needs.
 */
#include "screens/PlaceholderScene.h"

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "screens/ScreenGraph.h"
#include "ui/UiSprite.h"
#include "services/CafePalette.h"
#include "services/CanvasScaleSetter.h"
#include "services/SafeNotch.h"

namespace game {

// A name the screen graph doesn't know still gets its ground and title, because the lookup comes
// after them.
void PlaceholderScene::Build(const std::string& sceneName) {
    using engine::GameObject;
    GameObject* canvasObject = GameObject::CreateUI("PlaceholderCanvas");
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<CanvasScaleSetter>();

    GameObject* background = GameObject::CreateUI("Background", canvasObject->transform());
    background->rectTransform()->Stretch();
    auto* image = background->AddComponent<engine::Image>();
    image->color = cafe::kCream;
    image->raycastTarget = false;

    // Everything else keeps clear of a notch.
    GameObject* safe = GameObject::CreateUI("SafeArea", canvasObject->transform());
    safe->rectTransform()->Stretch();
    safe->AddComponentWith<SafeNotch>([&](SafeNotch& n) { n.canvas = canvasObject->rectTransform(); });

    GameObject* title = GameObject::CreateUI("Title", safe->transform());
    title->rectTransform()->Place({0.5f, 0.5f}, {0.0f, 120.0f}, {520.0f, 90.0f});
    auto* text = title->AddComponent<engine::Text>();
    text->SetFontSize(48);
    text->SetBold(true);
    text->color = cafe::kBerry;
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    text->SetText(sceneName);

    const ScreenGraph::Screen* screen = ScreenGraph::Find(sceneName);
    // Two cases end here: a name that isn't in the graph, and a screen the graph lists without a
    // way back.
    if (screen == nullptr || screen->back == nullptr) return;
    GameObject* back = GameObject::CreateUI("BackButton", safe->transform());
    back->rectTransform()->Place({0.0f, 1.0f}, {50.0f, -50.0f}, {72.0f, 72.0f});
    auto* backImage = back->AddComponent<engine::Image>();
    backImage->sprite = UiSprite::Load("btn_back_normal");
    // White shows the picture untinted; without the picture the button is a flat rose square that
    // still works.
    backImage->color = backImage->sprite ? engine::Color::white() : cafe::kRose;
    auto* button = back->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load("btn_back_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    }
    // The name is captured by copy, since the button can be tapped long after Build has returned
    // and the caller's string has gone.
    button->onClick.Subscribe([sceneName] { ScreenGraph::GoBack(sceneName); });
}

}  // namespace game
