/*
 * Writes the texts once at start, then compares the device's size with the last fitted one in each
 * LateUpdate and passes a new size to SettingMgr, whose match value goes to the canvas scaler.
 */
#include "screens/settings/SettingPopUp.h"

#include "engine/Device.h"

#include <string>

#include "catalogue/SettingMgr.h"
#include "catalogue/SettingTexts.h"
#include "engine/CanvasScaler.h"
#include "engine/Text.h"

namespace game {
namespace {

engine::Text::Face FaceFor(int language) {
    if (language == 2) return engine::Text::Face::Japanese;
    if (language == 0) return engine::Text::Face::Korean;
    return engine::Text::Face::Default;
}

void Write(engine::Text* text, SettingTexts::Id id, int language) {
    // The builder makes the button's label only when its picture is missing, so a null text is
    // normal.
    if (text == nullptr) return;
    text->SetText(std::string(SettingTexts::Get(id, language)));
    text->SetFace(FaceFor(language));
}

}  // namespace

void SettingPopUp::ApplyTexts(int language) {
    Write(titleText, SettingTexts::Id::Title, language);
    Write(buttonText, SettingTexts::Id::Title, language);
    for (int i = 0; i < kRows; ++i) {
        // Label i takes the id i places after AutoCheck, so the ids must be consecutive and in the
        // rows' order.
        Write(labels[i], static_cast<SettingTexts::Id>(static_cast<int>(SettingTexts::Id::AutoCheck) + i), language);
    }
}

void SettingPopUp::Start() {
    // The language and the screen's match are fixed by SettingMgr when it is
    // made, after this pop-up was built.
    ApplyTexts(SettingMgr::LANGUAGE());
    if (canvasScaler != nullptr) canvasScaler->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
}

void SettingPopUp::LateUpdate() {
    const engine::Device& device = engine::Device::Main();
    if (device.screenWidth() != fittedWidth_ || device.screenHeight() != fittedHeight_) {
        fittedWidth_ = device.screenWidth();
        fittedHeight_ = device.screenHeight();
        // Must come before the match is read below, or the canvas would lag a resize by one frame.
        SettingMgr::FitScreen(fittedWidth_, fittedHeight_);
    }
    if (canvasScaler != nullptr) canvasScaler->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
}

}  // namespace game
