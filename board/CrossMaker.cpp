/*
 * Borrows a mark from the shared pool, hangs it under this object and resets its look for the
 * caller, who must expect null when the pool gives nothing.
 */
#include "board/CrossMaker.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "services/ObjPoolMgr.h"

namespace game {

PoolableObject* CrossMaker::CreateCross(engine::Color color, bool wrong) {
    if (!pools_) pools_ = ObjPoolMgr::Instance();
    ObjPoolMgr* pools = pools_.get();
    PoolableObject* cross = pools != nullptr ? pools->ReuseObject(pf_cross) : nullptr;
    if (cross == nullptr) return nullptr;
    cross->transform()->SetParent(transform(), false);
    if (auto* image = cross->GetComponent<engine::Image>()) {
        // A pooled cross may come back from either kind: both are set every time.
        const bool own = wrong && wrongSprite != nullptr;
        if (own) {
            image->sprite = wrongSprite;
        } else if (crossSprite != nullptr) {
            image->sprite = crossSprite;
        }
        // White leaves the picture's own colours untinted; a wrong mark without wrongSprite falls
        // back to crossSprite in the caller's colour.
        image->color = own ? engine::Color::white() : color;
    }
    if (auto* sprite = cross->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    return cross;
}

}  // namespace game
