/*
 * Builds a sprite in one pass: load the texture, span it with a rectangle, then label the result.
 */
#include "ui/UiSprite.h"

#include <string>

#include "engine/PictureLoader.h"
#include "engine/Rect.h"

namespace game {

std::shared_ptr<engine::Sprite> UiSprite::Load(std::string_view name) {
    std::shared_ptr<engine::Texture2D> texture = engine::PictureLoader::Load("Textures/UI/" + std::string(name));
    // Must come before the rectangle, which reads the texture's width and height.
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    sprite->name = std::string(name);
    return sprite;
}

}  // namespace game
