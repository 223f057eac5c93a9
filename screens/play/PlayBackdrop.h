#pragma once
// Shows as many copies of the background picture beside it as the canvas is
// wide: none on a 9:16 phone or a taller one, one each side on a 3:4 tablet,
// more in a landscape window. Follows the canvas when the window is resized.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class PlayBackdrop : public engine::Component {
public:
    static constexpr int kMaxTilesEachSide = 3;  // up to 7 pictures across: a 4:1 window
    static constexpr float kPictureWidth = 576.0f;

    struct Tile {
        engine::GameObject* object = nullptr;
        int step = 1;  // 1 next to the picture, 2 beyond that, ...
    };
    std::vector<Tile> tiles;

    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float fittedWidth_ = -1.0f;
};

}  // namespace game
