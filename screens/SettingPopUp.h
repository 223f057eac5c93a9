#pragma once
// The settings pop-up's own behaviour, on its holder beside the PopUp: it writes
// the pop-up's texts in the run's language once the language is known, fits the
// settings canvas to the screen, and shows each switch's track in its state's colour
// or picture (the knob's side says the same; the track makes it plain at a glance).

#include <array>
#include <memory>

#include "engine/Component.h"

namespace engine {
class CanvasScaler;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class OnOffToggle;

class SettingPopUp : public engine::Component {
public:
    static constexpr int kRows = 7;

    // Set by the builder.
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* buttonText = nullptr;  // the shared settings button's label
    std::array<engine::Text*, kRows> labels{};
    std::array<OnOffToggle*, kRows> toggles{};
    std::array<engine::Image*, kRows> tracks{};
    // The tracks' pictures for on and off; flat colours stand in when missing.
    std::shared_ptr<engine::Sprite> trackOn;
    std::shared_ptr<engine::Sprite> trackOff;

    // Writes every text in the language index's language.
    void ApplyTexts(int language);

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
