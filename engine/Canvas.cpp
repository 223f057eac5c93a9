/*
 * Turns a canvas's render mode, camera and scaler into sizes, positions and conversions between
 * screen and world. The size, scale and conversion queries all reach derived(), which picks the
 * camera and the scale factor together and keeps them while one still pass lasts. A null camera
 * means overlay handling: world coordinates are then screen pixels and pass through unchanged.
 * Awake and OnDestroy set and clear the root link on the object's RectTransform.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {

void Canvas::Awake() {
    RectTransform* rt = gameObject()->rectTransform();
    if (rt == nullptr) {
        Log::Warning("Canvas on " + name() + " needs a UI object (GameObject::CreateUI)");
        return;
    }
    if (isRootCanvas()) rt->rootCanvas_ = this;
}

void Canvas::OnDestroy() {
    RectTransform* rt = gameObject()->rectTransform();
    // Clears only a link to this canvas, so one that points to another canvas stays.
    if (rt != nullptr && rt->rootCanvas_ == this) rt->rootCanvas_ = nullptr;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    // The search starts at the parent object, so this canvas cannot find itself.
    return p == nullptr || p->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

const Canvas::Derived& Canvas::derived() const {
    const std::uint32_t pass = Transform::stillPass();
    // Pass 0 is never a hit, so outside a still pass every call works the values out afresh.
    if (pass != 0 && derivedPass_ == pass) return derived_;
    derived_.camera = renderMode == RenderMode::ScreenSpaceOverlay ? nullptr
                      : worldCamera != nullptr                     ? worldCamera
                                                                   : Camera::main();
    Rect area = derived_.camera != nullptr ? derived_.camera->pixelRect() : Screen::rect();
    const CanvasScaler* scaler = nullptr;
    for (const auto& c : gameObject()->components()) {
        if (c->role() == Role::CanvasScaler) {
            scaler = static_cast<const CanvasScaler*>(c.get());
            break;
        }
    }
    derived_.scaleFactor = scaler != nullptr ? scaler->ScaleFactor(area.size()) : 1.0f;
    derivedPass_ = pass;
    return derived_;
}

Camera* Canvas::camera() const { return derived().camera; }

Rect Canvas::screenArea() const {
    Camera* cam = camera();
    return cam != nullptr ? cam->pixelRect() : Screen::rect();
}

float Canvas::scaleFactor() const { return derived().scaleFactor; }

// A 1080 x 1920 area at scale factor 1.875 is 576 x 1024 canvas units.
Vector2 Canvas::size() const { return screenArea().size() / scaleFactor(); }

Vector3 Canvas::rootPosition() const {
    Camera* cam = camera();
    Vector2 centre = screenArea().center();
    if (cam == nullptr) return {centre.x, centre.y, 0.0f};
    Vector3 w = cam->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
    return {w.x, w.y, 0.0f};
}

float Canvas::rootScale() const {
    Camera* cam = camera();
    float s = scaleFactor();
    // Pixels per canvas unit times world units per pixel leaves world units per canvas unit.
    return cam == nullptr ? s : s * cam->unitsPerPixel();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* cam = camera();
    return cam == nullptr ? world.xy() : cam->WorldToScreenPoint(world).xy();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* cam = camera();
    if (cam == nullptr) return {screen.x, screen.y, 0.0f};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {w.x, w.y, 0.0f};
}

}  // namespace engine
