#pragma once
// Ready-made copies of one template. Idle copies wait, hidden, under the holder
// object (the template's name + "_holder"); Pop hands out the last returned one
// (making increaseAmount more when none is idle) and Push takes one back. The
// pool never shrinks. A copy destroyed while lent out (its scene went away
// before it was returned) is dropped from the pool instead of being handed out.

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "services/PoolInfo.h"

namespace game {

template <class T>
class ObjPool {
public:
    ObjPool(const PoolInfo& info, engine::Transform* parent) : poolInfo(info) {
        if (poolInfo.increaseAmount < 1) {
            engine::Log::Warning("ObjPool " + TemplateName() + ": increaseAmount below 1, using 1");
            poolInfo.increaseAmount = 1;
        }
        holder = engine::GameObject::Create(TemplateName() + "_holder", parent);
        MakeObjs(poolInfo.poolSize);
    }
    ObjPool(const ObjPool&) = delete;
    ObjPool& operator=(const ObjPool&) = delete;

    // An active copy, or null when the template cannot make a poolable copy.
    T* Pop() {
        for (;;) {
            if (waitObjs.empty()) {
                if (!MakeObjs(poolInfo.increaseAmount)) return nullptr;
            }
            engine::Ref<T> top = waitObjs.back();
            waitObjs.pop_back();
            T* copy = top.get();
            if (copy == nullptr) continue;  // destroyed while idle: drop it
            useObjs.push_front(copy);
            copy->gameObject()->SetActive(true);
            return copy;
        }
    }

    // Takes a copy back: under the holder, hidden, idle. A copy that is not in use
    // here (already returned, or another pool's) is ignored, so it is never idle twice.
    void Push(T* copy) {
        if (copy == nullptr) return;
        auto it = std::find_if(useObjs.begin(), useObjs.end(),
                               [copy](const engine::Ref<T>& r) { return r.get() == copy; });
        if (it == useObjs.end()) {
            engine::Log::Warning("ObjPool " + TemplateName() + ": Push of a copy not in use");
            return;
        }
        useObjs.erase(it);
        copy->transform()->SetParent(holder->transform(), false);
        copy->gameObject()->SetActive(false);
        waitObjs.push_back(copy);
    }

    // Returns every copy in use, the most recently taken first.
    void ColletionObjs() {
        while (!useObjs.empty()) {
            T* first = useObjs.front().get();
            if (first == nullptr) {
                useObjs.pop_front();  // destroyed with its scene
                continue;
            }
            Push(first);
        }
    }

    PoolInfo poolInfo;
    engine::GameObject* holder = nullptr;
    std::vector<engine::Ref<T>> waitObjs;  // a stack: back is the top
    std::list<engine::Ref<T>> useObjs;     // front is the most recently taken

private:
    [[nodiscard]] std::string TemplateName() const {
        return poolInfo.template_ != nullptr ? poolInfo.template_->name() : std::string();
    }
    bool MakeObjs(int n) {
        if (poolInfo.template_ == nullptr) return false;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(*poolInfo.template_, holder->transform());
            T* copy = go != nullptr ? go->GetComponent<T>() : nullptr;
            if (copy == nullptr) {
                engine::Log::Error("ObjPool " + TemplateName() + ": template has no poolable component");
                engine::Object::Destroy(go);
                return false;
            }
            copy->Init(this);
            waitObjs.push_back(copy);
        }
        return true;
    }
};

}  // namespace game
