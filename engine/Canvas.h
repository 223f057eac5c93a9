#pragma once
// The root of a UI tree, on an object with a RectTransform. An overlay canvas
// works in screen pixels (its world space is the screen); a camera canvas works
// in world units seen through its camera. One canvas unit is ScaleFactor screen
// pixels with a CanvasScaler on the same object, else one pixel; so a camera
// canvas whose reference resolution is the design space (576 x 1024) has one
// canvas unit per world unit. Canvases draw in increasing sortingOrder; overlays last.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Camera;

class Canvas : public Component {
public:
    Canvas() : Component(Role::Canvas) {}
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Camera* worldCamera = nullptr;  // camera canvases; null means Camera::main()
    int sortingOrder = 0;

    [[nodiscard]] Camera* camera() const;
    // The canvas rectangle's size in canvas units.
    [[nodiscard]] Vector2 size() const;
    // Where the root sits and how it is scaled in world space.
    [[nodiscard]] Vector3 rootPosition() const;
    [[nodiscard]] float rootScale() const;
    // Screen pixels per canvas unit.
    [[nodiscard]] float scaleFactor() const;
    // A world point of this canvas (overlay: pixels) on the screen, and back.
    [[nodiscard]] Vector2 WorldToScreen(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorld(Vector2 screen) const;
    [[nodiscard]] bool isRootCanvas() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Rect screenArea() const;
    // Worked out once while the hierarchy holds still (Transform::Still).
    struct Derived {
        Camera* camera = nullptr;
        float scaleFactor = 1.0f;
    };
    [[nodiscard]] const Derived& derived() const;
    mutable Derived derived_;
    mutable std::uint32_t derivedPass_ = 0;
};

}  // namespace engine
