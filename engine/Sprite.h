#pragma once
// A rectangle of a texture, drawn with its pivot at the object's position.

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite {
public:
    // rect in texture pixels; pivot as fractions of the rect (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
        auto s = std::make_shared<Sprite>();
        s->texture = std::move(texture);
        s->rect = rect;
        s->pivot = pivot;
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }

    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string name;

    // Size in world units at scale 1.
    [[nodiscard]] Vector2 worldSize() const { return rect.size() / pixelsPerUnit; }
};

}  // namespace engine
