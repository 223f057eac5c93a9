#pragma once
// One episode's epilogue column: its pictures (ContentImage) top to bottom,
// each with its caption over the picture's lower edge. The column is as wide
// as its first picture and as tall as all its pictures together.

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace game {

class ContentObjects : public engine::Component {
public:
    [[nodiscard]] engine::Vector2 Size() const { return _size; }

    // Sizes every active picture, stacks them from the top and sizes the
    // column; meant once per screen (heights add onto the size it has).
    void Init();

private:
    engine::Vector2 _size{};
};

}  // namespace game
