#pragma once
// The settings pop-up's own behaviour, on its holder beside the PopUp: it writes
// the pop-up's texts in the run's language once the language is known and fits
// the settings canvas to the screen.

#include <array>

#include "engine/Component.h"

namespace engine {
class CanvasScaler;
class Text;
}  // namespace engine

namespace game {

class SettingPopUp : public engine::Component {
public:
    static constexpr int kRows = 7;

    // Set by the builder.
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* buttonText = nullptr;  // the shared settings button's label
    std::array<engine::Text*, kRows> labels{};

    // Writes every text in the language index's language.
    void ApplyTexts(int language);

protected:
    void Start() override;
    // Refits the screen values when the screen changes its shape (a resized
    // window) and keeps the settings canvas matched to it.
    void LateUpdate() override;

private:
    int fittedWidth_ = -1;
    int fittedHeight_ = -1;
};

}  // namespace game
