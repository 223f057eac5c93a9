/*
 * Gives objects their id and life token, and passes requests to destroy or keep them to the
 * current Engine, which carries them out.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace engine {

int NewInstanceId() {
    static int last = 0;
    return ++last;
}

// Only the token's lifetime matters, not its value: the object is its sole owner, so freeing the
// object expires the weak copies held by Ref<T>.
Object::Object() : instanceId_(NewInstanceId()), life_(std::make_shared<const int>(0)) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (object == nullptr || !Engine::HasCurrent()) return;
    Engine::Current().RequestDestroy(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        // A component stands for the game object that holds it.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (go != nullptr) Engine::Current().MarkDontDestroyOnLoad(go);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    return original.Build(parent);
}

}  // namespace engine
