#pragma once
// An orthographic camera looking down the z axis at its object's position.
// orthographicSize is half the visible height in world units; the viewport is
// the camera's rectangle on the screen in pixels (the whole screen by default).

#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    static constexpr float kDesignWidth = 576.0f;
    static constexpr float kDesignHeight = 1024.0f;
    static constexpr float kDesignOrthographicSize = 512.0f;

    float orthographicSize = kDesignOrthographicSize;
    Color backgroundColor = Color::black();
    // Cameras draw in increasing depth.
    int depth = 0;
    // Camera::main() picks the first active camera with this set.
    bool isMainCamera = true;
    // Screen pixels; empty means the whole screen.
    std::optional<Rect> viewport;

    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] float aspect() const;
    // z is kept as given (the game works at depth 0).
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    // World units per screen pixel.
    [[nodiscard]] float unitsPerPixel() const;

    [[nodiscard]] static Camera* main();

private:
    [[nodiscard]] static Camera* FindMain();
};

}  // namespace engine
