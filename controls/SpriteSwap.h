#pragma once
// A button's two looks: the active picture while it is held or chosen, the
// inactive one otherwise.

#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

namespace game {

class SpriteSwap : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> inactiveSprite;
    std::shared_ptr<engine::Sprite> activeSprite;
    engine::Image* image = nullptr;  // the image on this object, taken when made

    void ChangeSprite(bool isActive);
    [[nodiscard]] bool isActive() const { return isActive_; }

protected:
    void Awake() override;

private:
    bool isActive_ = false;
};

}  // namespace game
