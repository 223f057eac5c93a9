#pragma once
// Lends cross marks from the pool of pf_cross, placed under this object (which
// shares the board-local space) and tinted grey or red.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Object.h"
#include "services/ObjPoolMgr.h"
#include "services/PoolableObject.h"

namespace game {

class CrossMaker : public engine::Component {
public:
    const engine::Template* pf_cross = nullptr;

    // A cross from the pool, or null (logged by the pool manager) without one.
    PoolableObject* CreateCross(engine::Color color);

private:
    engine::Ref<ObjPoolMgr> pools_;  // looked up once: a stroke lends up to 20 crosses
};

}  // namespace game
