/*
 * Shrinks the panel once, at Start, by the same inset at top and bottom, scaled from screen pixels
 * to canvas units.
 */
#include "services/SafeNotch.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "services/Utility.h"

namespace game {

float SafeNotch::EdgeInset(float screenHeight, float safeHeight, float canvasHeight) {
    if (screenHeight <= 0.0f || safeHeight >= screenHeight) return 0.0f;
    // Screen 2000, safe height 1800, canvas 1000 units: 200 / 2000 * 1000 / 2 gives 50 units per
    // edge.
    return (screenHeight - safeHeight) / screenHeight * canvasHeight / 2.0f;
}

void SafeNotch::Start() {
    if (!Utility::IsIOSNotchDesign() || canvas == nullptr) return;
    engine::RectTransform* panel = gameObject()->rectTransform();
    if (panel == nullptr) return;
    const engine::Device& device = engine::Device::Main();
    const float inset = EdgeInset(static_cast<float>(device.screenHeight()), device.safeArea().height,
                                  canvas->rect().height);
    const engine::Vector2 top = panel->offsetMax();
    const engine::Vector2 bottom = panel->offsetMin();
    // Inwards is negative at the top and positive at the bottom; the horizontal offsets are kept.
    panel->SetOffsetMax({top.x, -inset});
    panel->SetOffsetMin({bottom.x, inset});
}

}  // namespace game
