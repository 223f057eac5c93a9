#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

Rect Camera::pixelRect() const { return viewport ? *viewport : Screen::rect(); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::unitsPerPixel() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? 2.0f * orthographicSize / r.height : 1.0f;
}

// Depth follows the camera: a world point's z is the screen z plus the camera's z.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = pixelRect();
    Vector3 pos = transform()->position();
    float upp = unitsPerPixel();
    Vector2 c = r.center();
    return {pos.x + (screen.x - c.x) * upp, pos.y + (screen.y - c.y) * upp, pos.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = pixelRect();
    Vector3 pos = transform()->position();
    float upp = unitsPerPixel();
    Vector2 c = r.center();
    return {c.x + (world.x - pos.x) / upp, c.y + (world.y - pos.y) / upp, world.z - pos.z};
}

namespace {

// Every camera that exists, so main() need not search the whole hierarchy: it is
// asked for on every transform of a camera canvas's elements.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() : Component(Role::Camera) { AllCameras().push_back(this); }

Camera::~Camera() {
    auto& all = AllCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::main() {
    // The hierarchy holding still, the answer holds too.
    static std::uint32_t knownPass = 0;
    static Camera* known = nullptr;
    const std::uint32_t pass = Transform::stillPass();
    if (pass != 0 && knownPass == pass) return known;
    known = FindMain();
    knownPass = pass;
    return known;
}

Camera* Camera::FindMain() {
    Camera* only = nullptr;
    int candidates = 0;
    for (Camera* cam : AllCameras()) {
        if (cam->gameObject() != nullptr && cam->isMainCamera && cam->isActiveAndEnabled()) {
            only = cam;
            ++candidates;
        }
    }
    if (candidates <= 1) return only;
    // Several: the first in hierarchy order.
    for (Camera* cam : Object::FindObjectsOfType<Camera>()) {
        if (cam->enabled() && cam->isMainCamera) return cam;
    }
    return nullptr;
}

}  // namespace engine
