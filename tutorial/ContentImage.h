#pragma once
// One picture of an epilogue column: it takes the size of the sprite it shows.

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace game {

class ContentImage : public engine::Component {
public:
    [[nodiscard]] engine::Vector2 Size() const { return size_; }

    // Size becomes the shown sprite's full size (none: 0 x 0), and so does the rectangle.
    void Init();

private:
    engine::Vector2 size_{};
};

}  // namespace game
