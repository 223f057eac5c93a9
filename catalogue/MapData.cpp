/*
 * Gives a puzzle its number from the registry on construction and cuts its sprite out of the
 * shared atlas on first request.
 */
#include "catalogue/MapData.h"

#include "catalogue/MapMgr.h"

namespace game {
namespace {

// Without a manager the number is 0, the same as the constructor that does not register gives.
std::int16_t Register(MapData* self) {
    MapMgr* mgr = MapMgr::Instance();
    return mgr != nullptr ? mgr->AddMapData(self) : std::int16_t{0};
}

}  // namespace

MapData::MapData(std::string name, DataRect dataRect, std::shared_ptr<engine::Texture2D> totalTexture2D)
    : NUMBER(Register(this)), NAME(std::move(name)), DATA_RECT(dataRect), TOTAL_TEXTURE2D(std::move(totalTexture2D)) {}

MapData::MapData(std::string name, DataRect dataRect, std::shared_ptr<engine::Texture2D> totalTexture2D, bool /*howTo*/)
    : NUMBER(0), NAME(std::move(name)), DATA_RECT(dataRect), TOTAL_TEXTURE2D(std::move(totalTexture2D)) {}

std::shared_ptr<engine::Sprite> MapData::Sprite() {
    // The sprite is made once and then shared; without an atlas the result is null.
    if (sprite_ || !TOTAL_TEXTURE2D) return sprite_;
    // Picture rows count up from the bottom edge, the square's y down from the top.
    const float bottom = static_cast<float>(TOTAL_TEXTURE2D->height() - DATA_RECT.y - DATA_RECT.size);
    const float side = static_cast<float>(DATA_RECT.size);
    // With an atlas 100 high, y 10 and size 20, bottom is 70.
    sprite_ = engine::Sprite::Create(TOTAL_TEXTURE2D, engine::Rect(DATA_RECT.x, bottom, side, side), {0.5f, 0.5f});
    sprite_->name = NAME;
    return sprite_;
}

}  // namespace game
