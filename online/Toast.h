#pragma once
// A long toast: a short message in a rounded plate near the bottom of the
// screen, above everything (also the ad overlay), for TOAST_TIME seconds; it
// fades in and out and stays through a change of screen. A new toast replaces
// the one shown. Its object is named "Toast".

#include <string>

#include "engine/Component.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace game {

class Toast : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "Toast";
    static constexpr float TOAST_TIME = 3.5f;
    static constexpr float FADE_TIME = 0.25f;
    static constexpr int SORTING_ORDER = 1000;

    static Toast* Show(const std::string& text, int language);
    [[nodiscard]] static Toast* Current();

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] float elapsed() const { return elapsed_; }

protected:
    void Update() override;

private:
    void Remove();
    void SetOpacity(float alpha);

    std::string text_;
    float elapsed_ = 0.0f;
    engine::Graphic* plate_ = nullptr;
    engine::Graphic* label_ = nullptr;
};

}  // namespace game
