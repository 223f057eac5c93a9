#pragma once
// On a full-screen panel: on a device with a notch (Utility::IsIOSNotchDesign)
// the panel gives up the share of the height outside the safe area, half at its
// top edge and half at its bottom edge, whatever the real split, so what it
// holds stays clear of the notch and of the home bar.

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace game {

class SafeNotch : public engine::Component {
public:
    engine::RectTransform* canvas = nullptr;  // the screen's root canvas rectangle

    // The inset at each edge in canvas units for a canvas this many units high.
    [[nodiscard]] static float EdgeInset(float screenHeight, float safeHeight, float canvasHeight);

protected:
    void Start() override;
};

}  // namespace game
