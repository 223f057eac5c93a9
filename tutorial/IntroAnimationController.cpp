/*
 * Plays the intro's steps as the scrollbar value falls. Awake builds the step list and starts the
 * timer for the scroll prompt; Update then compares the value with each waiting step's threshold.
 * unStartIndex is the first step still waiting, and scrollDown records that the player has
 * scrolled, which also keeps a late prompt away.
 */
#include "tutorial/IntroAnimationController.h"

#include "catalogue/SettingMgr.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/StateDump.h"
#include "tutorial/IntroButtonController.h"

namespace game {

void IntroAnimationController::Awake() {
    InitAnimation();
    if (SettingMgr::IsFirstPlay() && skipButton != nullptr) skipButton->SetActive(false);
    if (scrollDownPlease != nullptr) scrollDownPlease->SetActive(false);
    if (leavesPaticle != nullptr) leavesPaticle->SetActive(false);
    if (leavesPaticle2 != nullptr) leavesPaticle2->SetActive(false);
    StartCoroutine(ScrollPromptLater());
    // The controller is looked up at each dump instead of being captured, so the callback holds no
    // pointer to it; with none found it gives a default Json.
    engine::StateDump::SetSection("intro", [] {
        const auto* intro = engine::Object::FindObjectOfType<IntroAnimationController>();
        return intro != nullptr ? intro->DumpState() : engine::Json();
    });
    dumped_ = true;
}

void IntroAnimationController::OnDestroy() {
    // Only an instance that registered the section removes it.
    if (dumped_) engine::StateDump::RemoveSection("intro");
}

engine::Task IntroAnimationController::ScrollPromptLater() {
    co_await engine::WaitSeconds{SCROLL_PROMPT_TIME};
    EnableScrollDown();
}

void IntroAnimationController::InitAnimation() {
    // Clearing first keeps a second call from adding the steps twice.
    _animations.clear();
    auto fade = [this](int k) {
        if (FadeImage* image = fadeImages[static_cast<std::size_t>(k)]) image->StartFade(FADE_SECONDS);
    };
    _animations.emplace_back([fade] { fade(0); });
    _animations.emplace_back([fade] { fade(1); });
    _animations.emplace_back([fade] { fade(2); });
    _animations.emplace_back([this, fade] {
        fade(3);
        if (leavesPaticle != nullptr) leavesPaticle->SetActive(true);
    });
    _animations.emplace_back([this, fade] {
        fade(4);
        if (leavesPaticle2 != nullptr) leavesPaticle2->SetActive(true);
        // Layer 1 is the one IntroNote watches for this state.
        if (animator != nullptr) animator->Play(NOTE_STATE, 1);
    });
}

void IntroAnimationController::Update() {
    if (scrollbar == nullptr) return;
    const float value = scrollbar->value();
    // With thresholds 0.9, 0.6 and 0.3 and a value of 0.5, steps 0 and 1 run in this frame and the
    // index becomes 2. Thresholds should fall from step to step, because a later step that runs
    // first moves the index past the earlier ones.
    for (int a = unStartIndex; a < static_cast<int>(_animations.size()); ++a) {
        if (startFadeValue[static_cast<std::size_t>(a)] >= value) {
            _animations[static_cast<std::size_t>(a)]();
            unStartIndex = a + 1;
        }
    }
}

void IntroAnimationController::EnableScrollDown() {
    // The timer is not cancelled by scrolling; this test makes its late call harmless.
    if (!scrollDown && scrollDownPlease != nullptr) scrollDownPlease->SetActive(true);
}

void IntroAnimationController::DisableScrollDown() {
    if (scrollDown) return;
    if (scrollDownPlease != nullptr) scrollDownPlease->SetActive(false);
    scrollDown = true;
}

engine::Json IntroAnimationController::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    // Without a scrollbar the dump reports 1, the top of the story.
    state.Set("scroll", engine::Json(scrollbar != nullptr ? scrollbar->value() : 1.0f));
    state.Set("stepsRun", engine::Json(unStartIndex));
    state.Set("prompt", engine::Json(scrollDownPlease != nullptr && scrollDownPlease->activeSelf()));
    state.Set("scrolled", engine::Json(scrollDown));
    state.Set("skip", engine::Json(skipButton != nullptr && skipButton->activeSelf()));
    const auto* buttons = engine::Object::FindObjectOfType<IntroButtonController>();
    state.Set("page", engine::Json(buttons != nullptr ? buttons->page() : 0));
    return state;
}

}  // namespace game
