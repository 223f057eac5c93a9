#pragma once
// The completion screen: shows the finished picture and its name, reveals the
// picture from transparent over 1.5 s with the success sound, shows the
// completion burst, and 1.0 s later the list button, with the review pop-up the
// first time at least 30 % of all puzzles are complete. The list button and the
// back key (from the first frame, even over the review pop-up) go back to the
// list.

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "engine/Text.h"

namespace game {

class PopUp;

class CompleteMapImage : public engine::Component {
public:
    static constexpr float REVEAL_TIME = 1.5f;
    static constexpr float LIST_WAIT_TIME = 1.0f;

    engine::GameObject* completeAni = nullptr;
    engine::GameObject* listButton = nullptr;
    engine::Text* nameText = nullptr;
    PopUp* reviewPopUp = nullptr;

    void ListButton();

    // The review is offered once completed × 10 ≥ puzzles × 3 (integers, so
    // exactly 30 % counts).
    [[nodiscard]] static bool ReviewDue(int completed, int puzzles);

    // {"picture": the picture's opacity, "burst", "listButton", "review": shown}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task Reveal(float revealTime);
    void FinalStep();

    engine::Image* _image = nullptr;
};

}  // namespace game
