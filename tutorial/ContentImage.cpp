/*
 * Copies the active sprite's width and height into size_ and the rectangle; Size gives 0 x 0 until
 * Init has run, so callers run Init first.
 */
#include "tutorial/ContentImage.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace game {

void ContentImage::Init() {
    const auto* image = GetComponent<engine::Image>();
    const auto& sprite = image != nullptr ? image->activeSprite() : nullptr;
    size_ = sprite ? engine::Vector2(sprite->rect.width, sprite->rect.height) : engine::Vector2();
    if (engine::RectTransform* rect = gameObject()->rectTransform()) rect->SetSizeDelta(size_);
}

}  // namespace game
