/*
 * Converts the device's safe area into panel offsets. Fit reads the device, has Insets turn screen
 * pixels into canvas units, and stretches the panel by the result. It also remembers the area and
 * screen size it used; LateUpdate compares them with the device's current values and refits when
 * one differs.
 */
#include "services/SafeAreaFitter.h"

#include <algorithm>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace game {

std::pair<engine::Vector2, engine::Vector2> SafeAreaFitter::Insets(engine::Rect safeArea, engine::Vector2 screen,
                                                                   float pixelsPerUnit) {
    // A scale or safe area of zero or less gives zero insets, so the panel covers the whole canvas
    // and the divisions below never see zero.
    if (pixelsPerUnit <= 0.0f || safeArea.width <= 0.0f || safeArea.height <= 0.0f) return {};
    const engine::Vector2 low{std::max(0.0f, safeArea.x), std::max(0.0f, safeArea.y)};
    // Screen height 2000, safe area from y 60 and 1800 high, 2 pixels per unit: bottom 60 / 2 = 30
    // units, top (2000 - 1860) / 2 = 70.
    const engine::Vector2 high{std::max(0.0f, screen.x - safeArea.xMax()), std::max(0.0f, screen.y - safeArea.yMax())};
    return {low / pixelsPerUnit, high / pixelsPerUnit};
}

void SafeAreaFitter::Fit() {
    engine::RectTransform* panel = gameObject()->rectTransform();
    if (panel == nullptr) return;
    const engine::Device& device = engine::Device::Main();
    fittedSafe_ = device.safeArea();
    fittedScreen_ = {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
    engine::Canvas* canvas = panel->canvas();
    const float pixelsPerUnit = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    const auto [low, high] = Insets(fittedSafe_, fittedScreen_, pixelsPerUnit);
    panel->Stretch(low, high);
}

void SafeAreaFitter::LateUpdate() {
    const engine::Device& device = engine::Device::Main();
    const engine::Rect safe = device.safeArea();
    const engine::Vector2 screen{static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
    if (safe.x != fittedSafe_.x || safe.y != fittedSafe_.y || safe.width != fittedSafe_.width ||
        safe.height != fittedSafe_.height || screen.x != fittedScreen_.x || screen.y != fittedScreen_.y) {
        Fit();
    }
}

}  // namespace game
