#pragma once
// One puzzle slot of the stage screen. A solved puzzle shows its picture and
// name; a started one the saved mark; an untouched one its size ("15 X 15").
// Coming back from the puzzle's first solve, the slot puts the heart effect
// over itself and fades the new picture in: 0.5 s transparent, then 0.5 s to
// full. A slot past the stage's last puzzle shows nothing and takes no press.

#include <memory>
#include <string>

#include "catalogue/MapData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/Text.h"

namespace game {

class ItemStage : public engine::Component {
public:
    static constexpr float LERP_TIME = 0.5f;
    // The heart shown over the newly solved puzzle, shared by the slots.
    static inline engine::Ref<engine::GameObject> PATICLE;

    engine::Text* _sizeText = nullptr;
    engine::Text* _nameText = nullptr;
    engine::Image* _mapImage = nullptr;
    std::shared_ptr<engine::Sprite> saveSprite;
    // Where the heart goes (the screen's canvas); the top of the hierarchy when unset.
    engine::Transform* paticleParent = nullptr;

    void Init(int mapIndex);
    void ButtonClick();

    [[nodiscard]] const MapData* mapData() const { return _mapData; }
    // "15 X 15" for a puzzle 15 cells to a side.
    [[nodiscard]] static std::string SizeText(int side);
    // What the slot shows, for the dump: "picture", "saved", "size" or "empty".
    [[nodiscard]] const char* Kind() const;
    [[nodiscard]] engine::Json DumpState() const;

private:
    engine::Task CompleteEvent();

    MapData* _mapData = nullptr;
};

}  // namespace game
