#pragma once
// One question-mark button over an unsolved small puzzle of a story page: it
// shows a question mark (or the saved mark) and opens its puzzle on the play
// screen, without a sound of its own.

#include <memory>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class MapData;

class StoryStage : public engine::Component {
public:
    engine::Button* _button = nullptr;
    engine::Image* _image = nullptr;

    // Keeps the puzzle and shows `sprite`; with no picture the button's image is
    // fully transparent and the button stays usable.
    void Init(MapData* mapData, std::shared_ptr<engine::Sprite> sprite);
    // The puzzle becomes MapMgr's current one and the play screen is asked for.
    void ButtonClick();

    [[nodiscard]] MapData* mapData() const { return _mapData; }

protected:
    void Awake() override;

private:
    MapData* _mapData = nullptr;
};

}  // namespace game
