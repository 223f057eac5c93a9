#pragma once
// The shared settings button stands above every screen's own canvas, so a
// screen's pop-up cannot dim it: while another pop-up is open it dims itself
// as that pop-up's backdrop would and takes no press (the settings would not
// open over the pop-up anyway).

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "ui/PopUp.h"

namespace game {

class SettingButtonDimmer : public engine::Component {
public:
    // Close to what the pop-ups' backdrop (cocoa at 45 %) makes of the rose button.
    static constexpr engine::Color DIM_TINT{0.77f, 0.74f, 0.73f, 1.0f};

    engine::Button* button = nullptr;
    PopUp* settingPopUp = nullptr;

    [[nodiscard]] bool dimmed() const { return dimmed_; }

protected:
    void LateUpdate() override;

private:
    bool dimmed_ = false;
    engine::Color normalColor_ = engine::Color::white();
};

}  // namespace game
