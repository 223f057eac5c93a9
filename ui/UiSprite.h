#pragma once
// The interface art ("Textures/UI/<name>") as whole-picture sprites, for the
// screen builders.

#include <memory>
#include <string_view>

#include "engine/Sprite.h"

namespace game {

class UiSprite {
public:
    // The picture as a sprite named after it, or null when it is missing (or no
    // picture loader is set, as in rules tests): builders then draw a flat colour.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Load(std::string_view name);
};

}  // namespace game
