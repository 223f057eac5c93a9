#pragma once
// Lends cross marks from the pool of pf_cross, placed under this object (which
// shares the board-local space) and tinted grey or red. With the two pictures
// given, a refused fill's mark is its own picture (a filled red tile with a
// light cross), told apart from a cell marked empty by its shape and its
// lightness too, for players who do not see the red.

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "services/ObjPoolMgr.h"
#include "services/PoolableObject.h"

namespace game {

class CrossMaker : public engine::Component {
public:
    const engine::Template* pf_cross = nullptr;
    std::shared_ptr<engine::Sprite> crossSprite;  // a cell marked empty; optional
    std::shared_ptr<engine::Sprite> wrongSprite;  // a refused fill; optional

    // A cross from the pool, or null (logged by the pool manager) without one.
    PoolableObject* CreateCross(engine::Color color, bool wrong = false);

private:
    engine::Ref<ObjPoolMgr> pools_;  // looked up once: a stroke lends up to 20 crosses
};

}  // namespace game
