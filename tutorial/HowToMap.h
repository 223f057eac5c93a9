#pragma once
// The tutorial screen's puzzle: makes the fixed 5 x 5 "dog" picture the
// current puzzle before the board builds itself, and marks the run as being
// in the tutorial. The puzzle is not part of the catalogue: it has no number
// of its own, no completion bit and no saved board.

#include <memory>

#include "catalogue/MapData.h"
#include "engine/Component.h"
#include "engine/Texture2D.h"

namespace game {

class HowToMap : public engine::Component {
public:
    static constexpr const char* NAME = "dog";
    static constexpr const char* TEXTURE_PATH = "Textures/HowTo/dog";

    // The solution picture, pixel (x, y) is cell (x, y); set with the scene.
    std::shared_ptr<engine::Texture2D> howToMapTexture;

    // The puzzle made at the last creation; it outlives the screen, since the
    // completion screen shows it after the tutorial is gone.
    [[nodiscard]] static MapData* CurrentMap();

protected:
    void Awake() override;
};

}  // namespace game
