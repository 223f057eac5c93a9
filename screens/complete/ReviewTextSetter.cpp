/*
 * Runs the two-step review dialogue. Start shows the first question and subscribes an answer
 * handler to each button. Either answer swaps the three texts for its follow-up question, then
 * replaces both click handlers, so the next press ends the dialogue, by way of the store page for
 * button 2. The stored handles belong to the handlers now subscribed, which is what lets the swap
 * remove them.
 */
#include "screens/complete/ReviewTextSetter.h"

#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "ui/PopUp.h"
#include "services/SoundMgr.h"

#ifndef NONOGRAM_REVIEW_PACKAGE_ID
#define NONOGRAM_REVIEW_PACKAGE_ID "com.cafe.nonogram"
#endif

namespace game {
namespace {

void PlayButtonSound() {
    if (SoundMgr::AppIsClosing()) return;
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
}

// The face is chosen again with each text: language 0 takes the Korean face, any other index the
// default one. A null text is skipped, so a partly wired dialogue still runs.
void SetText(engine::Text* text, std::string_view value) {
    if (text == nullptr) return;
    text->SetText(std::string(value));
    text->SetFace(SettingMgr::LANGUAGE() == 0 ? engine::Text::Face::Korean : engine::Text::Face::Default);
}

}  // namespace

std::string ReviewTextSetter::PackageId() { return NONOGRAM_REVIEW_PACKAGE_ID; }

void ReviewTextSetter::Start() {
    SetTexts(ReviewTexts::Question::First);
    if (button1 != nullptr) {
        handle1_ = button1->onClick.Subscribe([this] {
            NotCase();
            ReplaceHandlers();
        });
    }
    if (button2 != nullptr) {
        handle2_ = button2->onClick.Subscribe([this] {
            YesCase();
            ReplaceHandlers();
        });
    }
}

void ReviewTextSetter::SetTexts(ReviewTexts::Question question) {
    question_ = question;
    const int language = SettingMgr::LANGUAGE();
    SetText(mainText, ReviewTexts::Get(question, ReviewTexts::Part::Main, language));
    SetText(buttonText1, ReviewTexts::Get(question, ReviewTexts::Part::Button1, language));
    SetText(buttonText2, ReviewTexts::Get(question, ReviewTexts::Part::Button2, language));
}

void ReviewTextSetter::YesCase() {
    SetTexts(ReviewTexts::Question::Rating);
    PlayButtonSound();
}

void ReviewTextSetter::NotCase() {
    SetTexts(ReviewTexts::Question::Feedback);
    PlayButtonSound();
}

// Both buttons are rewired whichever was pressed: the other one still holds its first-question
// handler and would switch the question again instead of ending the dialogue.
void ReviewTextSetter::ReplaceHandlers() {
    // Removed during the click that runs this: the event does not call them again.
    if (button1 != nullptr) {
        button1->onClick.Unsubscribe(handle1_);
        handle1_ = button1->onClick.Subscribe([this] { CloseDialogue(); });
    }
    if (button2 != nullptr) {
        button2->onClick.Unsubscribe(handle2_);
        handle2_ = button2->onClick.Subscribe([this] {
            OpenStore();
            CloseDialogue();
        });
    }
}

void ReviewTextSetter::CloseDialogue() {
    PlayButtonSound();
    if (popUp != nullptr) popUp->ClosePopUp(true);
}

void ReviewTextSetter::OpenStore() {
    PlayButtonSound();
    const std::string url = std::string(STORE_URL) + PackageId();
    engine::Device::Main().OpenURL(url);
}

}  // namespace game
