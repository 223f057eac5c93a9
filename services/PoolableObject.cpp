/*
 * Init must come before Dispose: it stores the pool pointer through which Dispose pushes the copy
 * back, and hides the copy until it is used.
 */
#include "services/PoolableObject.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/ObjPool.h"

namespace game {

void PoolableObject::Init(ObjPool<PoolableObject>* pool) {
    objPool = pool;
    gameObject()->SetActive(false);
}

void PoolableObject::Dispose() {
    if (objPool == nullptr) {
        engine::Log::Warning("PoolableObject " + name() + ": Dispose without a pool");
        return;
    }
    objPool->Push(this);
}

}  // namespace game
