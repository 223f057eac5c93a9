/*
 * Runs the stored builder and makes sure its result has a name and the requested parent.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : name_(std::move(name)), build_(std::move(build)), instanceId_(NewInstanceId()) {}

GameObject* Template::Build(Transform* parent) const {
    if (!build_) {
        Log::Error("Template " + name_ + " has no builder");
        return nullptr;
    }
    GameObject* go = build_(parent);
    // A builder may decline by returning null, which is passed on without a log entry.
    if (go == nullptr) return nullptr;
    if (go->name().empty()) go->SetName(name_);
    // Covers builders that ignore the parent they were given.
    if (go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    return go;
}

}  // namespace engine
