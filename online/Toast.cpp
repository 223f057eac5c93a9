/*
 * Builds the toast as its own canvas with a plate and a label, then lets the Toast component on
 * the root run its life. Show removes any toast still up, creates the objects and starts them
 * transparent; Update adds up the frame times, sets the fade and finally removes the whole object.
 * The toast on screen is found by its object's name, not through a stored pointer.
 */
#include "online/Toast.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace game {
namespace {

// Its alpha of 0.9 is the plate's opacity when fully faded in; SetOpacity scales it.
constexpr engine::Color kPlate = engine::Color(0x3B / 255.0f, 0x27 / 255.0f, 0x22 / 255.0f, 0.9f);

}  // namespace

Toast* Toast::Current() {
    engine::GameObject* go = engine::GameObject::Find(OBJECT_NAME);
    return go != nullptr ? go->GetComponent<Toast>() : nullptr;
}

Toast* Toast::Show(const std::string& text, int language) {
    if (Toast* shown = Current()) shown->Remove();
    engine::GameObject* root = engine::GameObject::CreateUI(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SORTING_ORDER;
    // Scaled as the menus are: by the width on a phone narrower than 9:16, by the
    // height on anything wider, so a landscape window keeps the design's layout.
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight =
        engine::Screen::width() * 16 < engine::Screen::height() * 9 ? 0.0f : 1.0f;

    // A toast is only shown: it takes no touch.
    engine::GameObject* plate = engine::GameObject::CreateUI("Plate", root->transform());
    plate->rectTransform()->Place({0.5f, 0.0f}, {0.0f, 190.0f}, {500.0f, 116.0f});
    auto* plateImage = plate->AddComponent<engine::Image>();
    plateImage->color = kPlate;
    plateImage->raycastTarget = false;

    engine::GameObject* message = engine::GameObject::CreateUI("Message", plate->transform());
    message->rectTransform()->Stretch({20.0f, 8.0f}, {20.0f, 8.0f});
    auto* label = message->AddComponent<engine::Text>();
    label->SetFontSize(24);
    label->color = engine::Color::white();
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFace(language == 0 ? engine::Text::Face::Korean
                                 : language == 2 ? engine::Text::Face::Japanese : engine::Text::Face::Default);
    label->SetLineSpacing(1.2f);
    label->raycastTarget = false;
    label->SetText(text);

    auto* toast = root->AddComponent<Toast>();
    toast->text_ = text;
    toast->plate_ = plateImage;
    toast->label_ = label;
    // Transparent from the start, so the toast does not flash at full strength before its first
    // Update.
    toast->SetOpacity(0.0f);
    return toast;
}

void Toast::Update() {
    elapsed_ += engine::Time::deltaTime();
    // The small margin absorbs rounding in the summed frame times, which could otherwise keep the
    // toast for one more frame.
    if (elapsed_ + 1e-4f >= TOAST_TIME) {
        Remove();
        return;
    }
    // The smaller ramp wins: 0.1 s after the start in is 0.4, and 0.1 s before the end out is 0.4.
    // In between both exceed 1 and the clamp holds full opacity.
    const float in = elapsed_ / FADE_TIME;
    const float out = (TOAST_TIME - elapsed_) / FADE_TIME;
    SetOpacity(std::clamp(std::min(in, out), 0.0f, 1.0f));
}

void Toast::SetOpacity(float alpha) {
    // At a fade of 0.4 the plate gets 0.9 * 0.4 = 0.36 and the label 0.4.
    if (plate_ != nullptr) plate_->color.a = kPlate.a * alpha;
    if (label_ != nullptr) label_->color.a = alpha;
}

void Toast::Remove() {
    // Current looks the toast up by name, so the new name keeps this object from being taken for
    // the shown toast while it still exists.
    gameObject()->SetName("Toast (gone)");
    engine::Object::Destroy(gameObject());
}

}  // namespace game
