#pragma once
// The component on every pooled template: knows the pool that owns its copy
// and gives the copy back on Dispose.

#include "engine/Component.h"

namespace game {

template <class T>
class ObjPool;

class PoolableObject : public engine::Component {
public:
    // Records the owning pool and deactivates the copy (an idle copy is hidden).
    virtual void Init(ObjPool<PoolableObject>* pool);
    // Returns this copy to its pool. A copy that no pool made is left alone (logged).
    virtual void Dispose();
    virtual void OnEnableContents() {}
    virtual void OnDisableContents() {}

    [[nodiscard]] ObjPool<PoolableObject>* pool() const { return objPool; }

protected:
    ObjPool<PoolableObject>* objPool = nullptr;
};

}  // namespace game
