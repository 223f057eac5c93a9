#pragma once
// The one-time review dialogue: "do you enjoy the game?" first; the positive
// answer asks for a rating, the negative one for feedback. On the second
// question button 1 closes the dialogue and button 2 opens the store page and
// then closes it.

#include <string>

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Text.h"
#include "screens/complete/ReviewTexts.h"

namespace game {

class PopUp;

class ReviewTextSetter : public engine::Component {
public:
    static constexpr const char* STORE_URL = "market://details?id=";

    engine::Text* mainText = nullptr;
    engine::Text* buttonText1 = nullptr;
    engine::Text* buttonText2 = nullptr;
    engine::Button* button1 = nullptr;  // the negative answer
    engine::Button* button2 = nullptr;
    PopUp* popUp = nullptr;

    // The second question: rating (after button 2) or feedback (after button 1).
    void YesCase();
    void NotCase();

    // The app's package id for rating, a build setting.
    [[nodiscard]] static std::string PackageId();
    [[nodiscard]] ReviewTexts::Question question() const { return question_; }

protected:
    void Start() override;

private:
    void SetTexts(ReviewTexts::Question question);
    void ReplaceHandlers();
    void CloseDialogue();
    void OpenStore();

    ReviewTexts::Question question_ = ReviewTexts::Question::First;
    engine::EventHandle handle1_{};
    engine::EventHandle handle2_{};
};

}  // namespace game
