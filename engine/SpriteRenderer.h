#pragma once
// A sprite drawn in world space at its object's transform.

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(Role::SpriteRenderer) {}
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
};

}  // namespace engine
