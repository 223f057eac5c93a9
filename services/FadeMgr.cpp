/*
 * Moves the alpha of two full-screen covers with coroutines that advance once a frame. Fade picks
 * the cover, stops what its slot in fades_ is running and stores the new coroutine there;
 * FadeInOut starts both its halves through Fade, so they follow the same rule. Awake makes the
 * missing covers and registers a state section that reports them.
 */
#include "services/FadeMgr.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "services/ExpansionMethod.h"

namespace game {
namespace {

// Waits compare game time with this much slack, as the engine's own waits do,
// so 0.5 s at 1/60 s a frame ends on the 30th frame.
constexpr double kEpsilon = 1e-4;

// The cover starts transparent and switched off, so it takes no touches until a fade activates it.
engine::Image* MakeCover(const char* name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    go->rectTransform()->Stretch();
    auto* image = go->AddComponent<engine::Image>();
    image->color = ExpansionMethod::NewAlpha(color, 0.0f);
    image->raycastTarget = true;
    go->SetActive(false);
    return image;
}

engine::Json CoverState(const engine::Image* image) {
    if (image == nullptr || !image->gameObject()->activeSelf()) return engine::Json();
    return engine::Json(static_cast<double>(image->color.a));
}

}  // namespace

void FadeMgr::Awake() {
    if (!InstanceCheck()) return;
    ready_ = true;
    if (_image == nullptr || _whiteImage == nullptr) MakeCovers();
    // The manager is looked up at each dump instead of being captured, so a dump made when there
    // is none gives null.
    engine::StateDump::SetSection("fade", [] {
        const FadeMgr* mgr = FadeMgr::Existing();
        return mgr != nullptr ? mgr->DumpState() : engine::Json();
    });
}

void FadeMgr::OnDestroy() {
    // Only the manager that passed InstanceCheck has ready_ set; without this test, a destroyed
    // duplicate would remove the section of the real one.
    if (ready_) engine::StateDump::RemoveSection("fade");
}

void FadeMgr::MakeCovers() {
    engine::GameObject* canvasObject = engine::GameObject::CreateUI("FadeCanvas", transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    // Each cover is checked separately, so one wired in the scene is kept while the other is made.
    if (_image == nullptr) _image = MakeCover("BlackCover", canvasObject->transform(), engine::Color::black());
    if (_whiteImage == nullptr) _whiteImage = MakeCover("WhiteCover", canvasObject->transform(), engine::Color::white());
}

void FadeMgr::Fade(bool isFadeIn, float lerpTime, bool whiteFade) {
    engine::Image* image = whiteFade ? _whiteImage : _image;
    if (image == nullptr) return;
    // A reference, so that the assignment below replaces the handle in the slot itself.
    engine::Coroutine& running = fades_[static_cast<std::size_t>(CoverIndex(image))];
    if (running.IsRunning()) StopCoroutine(running);
    running = StartCoroutine(isFadeIn ? FadeIn(lerpTime, image) : FadeOut(lerpTime, image));
}

engine::Task FadeMgr::FadeInOut(float lerpTime, bool whiteFade) {
    Fade(false, lerpTime, whiteFade);
    // A copy of the handle, so the wait follows the fade started here even if a later Fade puts
    // another in the slot.
    const engine::Coroutine cover = fades_[whiteFade ? 1 : 0];
    co_await engine::WaitUntil([cover] { return !cover.IsRunning(); });
    Fade(true, lerpTime, whiteFade);
}

engine::Task FadeMgr::FadeOut(float lerpTime, engine::Image* image) {
    image->gameObject()->SetActive(true);
    double elapsed = 0.0;
    // Inside the loop elapsed stays below lerpTime, so the ratio stays under 1: with 2 s, 0.5 s
    // gives 0.25. A lerpTime of zero skips the loop and its division, and the cover is opaque at
    // once.
    while (elapsed + kEpsilon < lerpTime) {
        ExpansionMethod::SetAlpha(image, static_cast<float>(elapsed / lerpTime));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Set exactly, because the last step in the loop falls short of 1. The cover stays active and
    // hides the screen until a FadeIn.
    ExpansionMethod::SetAlpha(image, 1.0f);
}

engine::Task FadeMgr::FadeIn(float lerpTime, engine::Image* image) {
    image->gameObject()->SetActive(true);
    double elapsed = 0.0;
    while (elapsed + kEpsilon < lerpTime) {
        // The ratio runs the other way here: 0.5 s of 2 s gives 0.75.
        ExpansionMethod::SetAlpha(image, std::clamp(1.0f - static_cast<float>(elapsed / lerpTime), 0.0f, 1.0f));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    ExpansionMethod::SetAlpha(image, 0.0f);
    // A transparent cover would still catch touches, so it has to be switched off as well.
    image->gameObject()->SetActive(false);
}

bool FadeMgr::IsFading() const { return fades_[0].IsRunning() || fades_[1].IsRunning(); }

engine::Json FadeMgr::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("black", CoverState(_image));
    state.Set("white", CoverState(_whiteImage));
    state.Set("fading", engine::Json(IsFading()));
    return state;
}

}  // namespace game
