#pragma once
// The pool manager: one pool per template listed in poolInfos, keyed by the
// template's instance id, with the holders under the manager's own object.

#include <map>
#include <memory>
#include <vector>

#include "engine/Vector3.h"
#include "services/MonoSingleton.h"
#include "services/ObjPool.h"
#include "services/PoolInfo.h"
#include "services/PoolableObject.h"

namespace game {

class ObjPoolMgr : public MonoSingleton<ObjPoolMgr> {
public:
    std::vector<PoolInfo> poolInfos;  // wired in the manager scene

    // An active copy from the template's pool, or null (logged) when it has none.
    PoolableObject* ReuseObject(const engine::Template* original);
    PoolableObject* ReuseObject(const engine::Template* original, engine::Vector3 position, float rotationZ);
    // Returns every copy of this template that is in use.
    void CollectionObject(const engine::Template* original);
    // Returns every copy of every pool.
    void ColletionAll();

    [[nodiscard]] ObjPool<PoolableObject>* FindPool(const engine::Template* original) const;
    [[nodiscard]] const std::map<int, std::unique_ptr<ObjPool<PoolableObject>>>& objectPools() const {
        return objectPools_;
    }

protected:
    void Awake() override;

private:
    std::map<int, std::unique_ptr<ObjPool<PoolableObject>>> objectPools_;
};

}  // namespace game
