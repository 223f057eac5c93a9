#pragma once
// Stretches its panel over the root canvas, inside the device's safe area, on
// the sides where the notch, the rounded corners and the home bar really are:
// what the panel holds stays clear of them, and a screen without a safe area
// set keeps the whole canvas. Fitted when the screen starts and again whenever
// the screen's size or its safe area changes (a window being resized).

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace game {

class SafeAreaFitter : public engine::Component {
public:
    void Fit();

    // The insets in canvas units (left-bottom, right-top) of a safe area on a
    // screen of this size, at this many screen pixels per canvas unit.
    [[nodiscard]] static std::pair<engine::Vector2, engine::Vector2> Insets(engine::Rect safeArea, engine::Vector2 screen,
                                                                            float pixelsPerUnit);

protected:
    void Start() override { Fit(); }
    void LateUpdate() override;

private:
    engine::Rect fittedSafe_;
    engine::Vector2 fittedScreen_;
};

}  // namespace game
