#pragma once
// What to draw this frame, in order, for any renderer: cameras by depth; for
// each, its world renderers (sprites, lines) and camera canvases merged by
// sorting order (a canvas's elements in hierarchy order); then overlay canvases
// by sorting order. Only active, enabled things are listed.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class Image;

struct DrawItem {
    enum class Kind { ClearCamera, Image, Text, Sprite, Line };
    Kind kind = Kind::Image;
    Component* component = nullptr;  // the Image, Text, SpriteRenderer, LineRenderer or Camera
    Camera* camera = nullptr;        // the camera it is seen through (null for overlays)
    Canvas* canvas = nullptr;        // UI elements only
    std::optional<Rect> clip;        // screen pixels, from RectMasks above it
};

class DrawList {
public:
    [[nodiscard]] static std::vector<DrawItem> Build();
    // The UI elements of every canvas in draw order (used by the event system's raycasts).
    [[nodiscard]] static std::vector<DrawItem> BuildUI();

    // Where an Image, Text or sprite lands on the screen, in pixels: bottom-left,
    // top-left, top-right, bottom-right (rotation included).
    [[nodiscard]] static std::array<Vector2, 4> ScreenQuad(const DrawItem& item);
    // A line's points on the screen and its widths in pixels.
    struct ScreenLine {
        std::vector<Vector2> points;
        float startWidth = 0.0f;
        float endWidth = 0.0f;
    };
    [[nodiscard]] static ScreenLine ScreenLinePoints(const DrawItem& item);

    // The part of an image that shows, as a polygon in the image's own unit square
    // ((0, 0) its bottom-left corner, (1, 1) its top-right): the whole square for a
    // simple image, a strip or a pie slice for a filled one (empty at fill 0).
    // Map it through ScreenQuad's corners.
    [[nodiscard]] static std::vector<Vector2> FillPolygon(const Image& image);

    // A digest of everything that decides the pixels of these items: where each
    // lands, its colours, pictures (and their upload versions), texts, fills,
    // lines and clips. Frames with equal digests draw the same picture, so a
    // window draws only when the digest changes. Cheapest under Transform::Still.
    [[nodiscard]] static std::uint64_t Digest(const std::vector<DrawItem>& items);
};

}  // namespace engine
