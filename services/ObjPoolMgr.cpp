/*
 * Awake builds the pools from poolInfos, and the other methods look a pool up by its template and
 * leave the work to it. Before Awake has run, or on a duplicate manager, the map is empty and
 * lookups find nothing.
 */
#include "services/ObjPoolMgr.h"

#include "engine/Log.h"

namespace game {

void ObjPoolMgr::Awake() {
    if (!InstanceCheck()) return;
    for (const PoolInfo& info : poolInfos) {
        if (info.template_ == nullptr) continue;
        int key = info.template_->GetInstanceID();
        // The first entry for a template wins; the sizes in a later entry for the same one are
        // ignored.
        if (objectPools_.count(key) != 0) continue;
        objectPools_.emplace(key, std::make_unique<ObjPool<PoolableObject>>(info, transform()));
    }
}

ObjPool<PoolableObject>* ObjPoolMgr::FindPool(const engine::Template* original) const {
    if (original == nullptr) return nullptr;
    auto it = objectPools_.find(original->GetInstanceID());
    return it != objectPools_.end() ? it->second.get() : nullptr;
}

PoolableObject* ObjPoolMgr::ReuseObject(const engine::Template* original) {
    ObjPool<PoolableObject>* pool = FindPool(original);
    if (pool == nullptr) {
        engine::Log::Info("ReuseObject 오브젝트 풀을 찾을 수 없음 " + (original != nullptr ? original->name() : std::string()));
        return nullptr;
    }
    // This can be null too, when the pool has no idle copy and cannot make one.
    return pool->Pop();
}

PoolableObject* ObjPoolMgr::ReuseObject(const engine::Template* original, engine::Vector3 position, float rotationZ) {
    PoolableObject* copy = ReuseObject(original);
    if (copy != nullptr) {
        // Pop has already activated the copy, so it is active before it gets its new position and
        // rotation.
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotationZ(rotationZ);
    }
    return copy;
}

void ObjPoolMgr::CollectionObject(const engine::Template* original) {
    // A template without a pool is passed over silently, unlike in ReuseObject, which logs it.
    if (ObjPool<PoolableObject>* pool = FindPool(original)) pool->ColletionObjs();
}

void ObjPoolMgr::ColletionAll() {
    for (auto& [key, pool] : objectPools_) pool->ColletionObjs();
}

}  // namespace game
