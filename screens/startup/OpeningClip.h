#pragma once
// The opening clip: "Video/opening", its frames of 500 x 220 pixels one under
// the other, the first at the top, played at 24 a second (made by
// tools/clip/make_clip.py). A picture of any other shape is refused with one
// error line, and the clip is then never prepared.

#include <memory>
#include <vector>

#include "engine/Sprite.h"

namespace game {

class OpeningClip {
public:
    static constexpr const char* PATH = "Video/opening";
    static constexpr int FRAME_WIDTH = 500;
    static constexpr int FRAME_HEIGHT = 220;
    static constexpr float FRAME_RATE = 24.0f;

    // The frames, first first; none when the picture is missing or misshapen.
    [[nodiscard]] static std::vector<std::shared_ptr<engine::Sprite>> Load();
};

}  // namespace game
