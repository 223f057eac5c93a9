/*
 * Stores the requested look as a flag and, when an Image is present, shows the matching sprite.
 */
#include "controls/SpriteSwap.h"

#include "engine/GameObject.h"

namespace game {

void SpriteSwap::Awake() {
    if (image == nullptr) image = GetComponent<engine::Image>();
}

void SpriteSwap::ChangeSprite(bool isActive) {
    isActive_ = isActive;
    if (image != nullptr) image->sprite = isActive ? activeSprite : inactiveSprite;
}

}  // namespace game
