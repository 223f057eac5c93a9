/*
 * Borrows a cross from the pool, hangs it under this object and tints it.
 */
#include "board/CrossMaker.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "services/ObjPoolMgr.h"

namespace game {

PoolableObject* CrossMaker::CreateCross(engine::Color color) {
    if (!pools_) pools_ = ObjPoolMgr::Instance();
    ObjPoolMgr* pools = pools_.get();
    PoolableObject* cross = pools != nullptr ? pools->ReuseObject(pf_cross) : nullptr;
    if (cross == nullptr) return nullptr;
    cross->transform()->SetParent(transform(), false);
    // The tint is set on every loan, since a reused cross may still have its last colour;
    // whichever drawing component is present takes it.
    if (auto* image = cross->GetComponent<engine::Image>()) image->color = color;
    if (auto* sprite = cross->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    return cross;
}

}  // namespace game
