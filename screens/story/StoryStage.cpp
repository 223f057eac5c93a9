/*
 * One picture button of the story grid. Init gives it a map and a mark, and a tap hands that map
 * to MapMgr and opens the play scene.
 */
#include "screens/story/StoryStage.h"

#include "catalogue/MapMgr.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "screens/SceneMgr.h"

namespace game {

void StoryStage::Awake() {
    // References set beforehand are kept; the lookup searches only this object, while the scene's
    // template puts the mark on a child.
    if (_button == nullptr) _button = GetComponent<engine::Button>();
    if (_image == nullptr) _image = GetComponent<engine::Image>();
    if (_button != nullptr) _button->onClick.Subscribe([this] { ButtonClick(); });
}

void StoryStage::Init(MapData* mapData, std::shared_ptr<engine::Sprite> sprite) {
    _mapData = mapData;
    if (_image == nullptr) return;
    _image->sprite = std::move(sprite);
    engine::Color color = engine::Color::white();
    // An Image without a sprite would draw as a plain white square, so it is made transparent.
    if (!_image->sprite) color.a = 0.0f;
    _image->color = color;
}

void StoryStage::ButtonClick() {
    if (_mapData == nullptr) return;
    MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance();
    if (maps == nullptr || scenes == nullptr) return;
    // A change already under way keeps the puzzle it was asked with.
    if (scenes->IsChanging()) return;
    maps->SetCurMapData(_mapData);
    scenes->LoadPlayScene();
}

}  // namespace game
