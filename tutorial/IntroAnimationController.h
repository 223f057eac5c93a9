#pragma once
// The intro's scrolling picture story: five steps, each run once when the
// scroll first reaches its value (1 at the top, 0 at the bottom), several in
// one frame after a fast scroll, none below a step that has run. Steps fade
// the story's pictures in, start the falling leaves and the note animation.
// A prompt to scroll down shows after 5 s unless the player has scrolled.

#include <array>
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scrollbar.h"
#include "engine/Task.h"
#include "services/FadeImage.h"

namespace game {

class IntroAnimationController : public engine::Component {
public:
    static constexpr int STEP_COUNT = 5;
    static constexpr float SCROLL_PROMPT_TIME = 5.0f;
    static constexpr float FADE_SECONDS = 3.0f;
    static constexpr const char* NOTE_STATE = "NoteAni";

    engine::Animator* animator = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    std::array<FadeImage*, STEP_COUNT> fadeImages{};
    std::array<float, STEP_COUNT> startFadeValue{};
    engine::GameObject* leavesPaticle = nullptr;
    engine::GameObject* leavesPaticle2 = nullptr;
    engine::GameObject* skipButton = nullptr;
    engine::GameObject* scrollDownPlease = nullptr;

    int unStartIndex = 0;
    bool scrollDown = false;

    void InitAnimation();
    void EnableScrollDown();
    // Bound to the scroll view's change event; only the first call does anything.
    void DisableScrollDown();

    // {"scroll", "stepsRun", "prompt", "scrolled", "skip", "page"}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task ScrollPromptLater();

    std::vector<std::function<void()>> _animations;
    bool dumped_ = false;
};

}  // namespace game
