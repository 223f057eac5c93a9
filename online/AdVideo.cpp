/*
 * Plays a short animated scene against a clock and reports once whether it was watched to its end.
 * Show builds the object tree, keeps pointers to the parts that move and draws the first state.
 * Update then advances elapsed_, redraws through Animate and tests the time. Movement is computed
 * from elapsed_ rather than from the previous frame, so the frame rate does not alter its course.
 * The close button, the Escape key and the run-out clock all meet in End, the only place that
 * calls onEnd_.
 */
#include "online/AdVideo.h"

#include <cmath>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "services/CafePalette.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace cafe;  // the shared palette

constexpr Color kNight = Color::FromBytes(0x3B, 0x27, 0x22);
constexpr Color kTrack = Color(1.0f, 1.0f, 1.0f, 0.25f);
// A 440-unit square centred here spans y from -130 to 310, which leaves the note at -210 and the
// progress bar at -280 below it.
constexpr Vector2 kStageCentre{0.0f, 90.0f};
constexpr float kStageSide = 440.0f;

// The anchor is a parameter here so that the countdown and the close button keep to the top
// corners at any screen shape while the rest stays centred.
GameObject* Element(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place(anchor, position, size);
    return go;
}

// Draws the named art when the loader supplies it, else a flat shape in the fallback colour. The
// loader is tested first because calling an empty std::function throws; white leaves the art's own
// colours untinted.
engine::Image* Picture(GameObject* go, const SpriteLoader& load, const char* art, Color fallback, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = load && art != nullptr ? load(art) : nullptr;
    image->color = image->sprite ? Color::white() : fallback;
    image->raycastTarget = raycast;
    return image;
}

engine::Text* Label(GameObject* go, int language, int size, Color color, std::string_view text) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->color = color;
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetFace(language == 0 ? engine::Text::Face::Korean
                                 : language == 2 ? engine::Text::Face::Japanese : engine::Text::Face::Default);
    label->raycastTarget = false;
    label->SetText(std::string(text));
    return label;
}

std::string_view Pick(int language, std::string_view kor, std::string_view eng, std::string_view jap) {
    return language == 1 ? eng : language == 2 ? jap : kor;
}

}  // namespace

AdVideo* AdVideo::Current() {
    GameObject* go = GameObject::Find(OBJECT_NAME);
    return go != nullptr ? go->GetComponent<AdVideo>() : nullptr;
}

AdVideo* AdVideo::Show(float duration, bool quick, int language, const SpriteLoader& load,
                       std::function<void(bool watched)> onEnd) {
    GameObject* root = GameObject::CreateUI(OBJECT_NAME);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SORTING_ORDER;
    // Scaled as the menus are: by the width on a phone narrower than 9:16, by the
    // height on anything wider, so a landscape window keeps the design's layout.
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight =
        engine::Screen::width() * 16 < engine::Screen::height() * 9 ? 0.0f : 1.0f;
    engine::Transform* ui = root->transform();

    // The backing takes every touch: nothing behind the video reacts.
    GameObject* backing = GameObject::CreateUI("Backing", ui);
    backing->rectTransform()->Stretch();
    Picture(backing, nullptr, nullptr, kNight, true);

    const Vector2 centre{0.5f, 0.5f};
    GameObject* stage = Element("Stage", ui, centre, kStageCentre, {kStageSide, kStageSide});
    Picture(stage, load, "popup_panel_plain", kCream, false);
    GameObject* sky = Element("Window", stage->transform(), centre, {0.0f, 40.0f}, {kStageSide - 80.0f, 250.0f});
    Picture(sky, nullptr, nullptr, kLatte, false);

    auto* video = root->AddComponent<AdVideo>();
    for (int i = 0; i < 3; ++i) {
        // Gives x of -120, 0 and 120. Animate works out the same columns from the index in
        // leaves_, so both places change together.
        const float x = -120.0f + 120.0f * static_cast<float>(i);
        GameObject* leaf = Element("Leaf", stage->transform(), centre, {x, 150.0f}, {36.0f, 44.0f});
        Picture(leaf, load, i % 2 == 0 ? "leaf_a" : "leaf_b", kCaramel, false);
        video->leaves_.push_back(leaf->transform());
    }
    GameObject* cup = Element("Cup", stage->transform(), centre, {0.0f, 10.0f}, {200.0f, 200.0f});
    Picture(cup, load, "loading_cup", kBerry, false);
    video->cup_ = cup->transform();
    const Vector2 sparkleAt[3] = {{-150.0f, 70.0f}, {140.0f, 110.0f}, {120.0f, -60.0f}};
    for (const Vector2& at : sparkleAt) {
        GameObject* sparkle = Element("Sparkle", stage->transform(), centre, at, {40.0f, 40.0f});
        video->sparkles_.push_back(Picture(sparkle, load, "particle_sparkle", kCaramel, false));
    }
    Label(Element("Caption", stage->transform(), centre, {0.0f, -160.0f}, {400.0f, 60.0f}), language, 30, kBerry,
          Pick(language, "오늘의 퍼즐이 준비되고 있어요", "A fresh puzzle is brewing", "新しいパズルを淹れています"))
        ->SetBold(true);

    Label(Element("Note", ui, centre, {0.0f, -210.0f}, {500.0f, 60.0f}), language, 24, kLatte,
          Pick(language, "끝까지 보면 보상을 받아요", "Watch to the end for your reward",
               "最後まで見るとごほうびがもらえます"));

    GameObject* track = Element("ProgressTrack", ui, centre, {0.0f, -280.0f}, {440.0f, 14.0f});
    Picture(track, nullptr, nullptr, kTrack, false);
    GameObject* fill = GameObject::CreateUI("Progress", track->transform());
    fill->rectTransform()->Stretch();
    video->progress_ = Picture(fill, nullptr, nullptr, kCaramel, false);
    video->progress_->type = engine::Image::Type::Filled;
    video->progress_->fillMethod = engine::Image::FillMethod::Horizontal;
    video->progress_->fillAmount = 0.0f;

    // Kept clear of a notch by sitting well below the top edge.
    GameObject* badge = Element("Countdown", ui, {1.0f, 1.0f}, {-70.0f, -110.0f}, {76.0f, 76.0f});
    Picture(badge, nullptr, nullptr, kCaramel, false);
    video->countdown_ = Label(badge, language, 36, Color::white(), "");
    video->countdown_->SetBold(true);

    GameObject* close = Element("CloseButton", ui, {0.0f, 1.0f}, {70.0f, -110.0f}, {76.0f, 76.0f});
    Picture(close, load, "btn_close_normal", kRose, true);
    auto* button = close->AddComponent<engine::Button>();
    if (auto pressed = load ? load("btn_close_pressed") : nullptr) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    } else {
        Label(GameObject::CreateUI("Label", close->transform()), language, 34, Color::white(), "X");
        // Label returns the text, not its object, so the new object is reached as the button's
        // first and only child.
        close->transform()->GetChild(0)->gameObject()->rectTransform()->Stretch();
    }
    button->onClick.Subscribe([video] { video->Close(); });

    video->duration_ = duration;
    video->quick_ = quick;
    video->onEnd_ = std::move(onEnd);
    // Needs duration_, so it comes after the settings: at 5 seconds the badge reads 5 and the bar
    // is empty before the first Update.
    video->Animate();
    return video;
}

void AdVideo::Close() { End(false); }

void AdVideo::Update() {
    if (ended_) return;
    // The device's back key closes the video as its close button does.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Close();
        return;
    }
    // The key is tested before the clock, so leaving in the final frame counts as closed early. A
    // quick video ends at the first Update that gets this far, whatever its duration.
    elapsed_ += engine::Time::deltaTime();
    Animate();
    // Counted with a small allowance: 5 s at 1/60 s per frame is 300 frames.
    if (quick_ || elapsed_ + 1e-4f >= duration_) End(true);
}

void AdVideo::Animate() {
    const float left = std::max(0.0f, duration_ - elapsed_);
    // Rounded up, so 4.5 seconds left reads 5 and 0 appears only at the end. The small allowance
    // keeps a rounding error from showing one too many: 4.00005 left reads 4, not 5.
    if (countdown_ != nullptr) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left - 1e-4f))));
    // A zero duration gives a full bar instead of a division by zero.
    if (progress_ != nullptr) progress_->fillAmount = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (cup_ != nullptr) cup_->gameObject()->rectTransform()->SetAnchoredPosition({0.0f, 10.0f + 8.0f * std::sin(elapsed_ * 3.0f)});
    for (std::size_t i = 0; i < sparkles_.size(); ++i) {
        Color c = sparkles_[i]->color;
        // Alpha swings between 0.1 and 1. The offset of 2.1 radians is about a third of a full
        // turn, so the three sparkles brighten one after another.
        c.a = 0.55f + 0.45f * std::sin(elapsed_ * 4.0f + 2.1f * static_cast<float>(i));
        sparkles_[i]->color = c;
    }
    // The phase runs from 0 to 1 in about 2.9 seconds, taking y from 150 to -90. The 0.33 steps
    // spread the leaves: at 1 second leaf 1 has phase 0.35 + 0.33 = 0.68, so y = 150 - 163.2 =
    // -13.2.
    for (std::size_t i = 0; i < leaves_.size(); ++i) {
        // Each leaf falls through the window and comes back in at the top.
        const float phase = std::fmod(elapsed_ * 0.35f + 0.33f * static_cast<float>(i), 1.0f);
        engine::RectTransform* rect = leaves_[i]->gameObject()->rectTransform();
        rect->SetAnchoredPosition({-120.0f + 120.0f * static_cast<float>(i) + 16.0f * std::sin(elapsed_ * 2.0f + static_cast<float>(i)),
                                   150.0f - 240.0f * phase});
        leaves_[i]->SetLocalRotationZ(30.0f * std::sin(elapsed_ * 2.5f + static_cast<float>(i)));
    }
}

void AdVideo::End(bool watched) {
    if (ended_) return;
    // Set before the callback runs, so a Close called from inside it returns at the test above.
    ended_ = true;
    // Renamed at once so a new video in the same frame is not taken for this one.
    gameObject()->SetName("AdVideo (ended)");
    engine::Object::Destroy(gameObject());
    // Comes last so that the callback may open a new video and Current finds that one. The
    // exchange empties onEnd_ first, and what the function captured is released once the call
    // returns.
    if (onEnd_) std::exchange(onEnd_, {})(watched);
}

}  // namespace game
