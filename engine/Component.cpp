/*
 * Forwards a component's requests to its game object and to the current engine, which handles
 * enabling and timed sequences. The calls that read gameObject_ need the component to be attached,
 * so they cannot be used in a constructor.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SequenceRunner.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told, so code it runs from here already sees the new state.
    enabled_ = enabled;
    if (enabled) {
        Engine::Current().EnableComponent(this);
    } else {
        Engine::Current().DisableComponent(this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Task task) {
    if (!gameObject_->activeInHierarchy() || destroyed_) {
        Log::Error("StartCoroutine refused: object '" + name() + "' is inactive");
        // The empty handle is not valid, and its IsRunning() is false.
        return {};
    }
    return Engine::Current().sequences().Start(this, std::move(task));
}

void Component::StopCoroutine(Coroutine sequence) { Engine::Current().sequences().Stop(sequence); }

void Component::StopAllCoroutines() { Engine::Current().sequences().StopAllOf(this); }

}  // namespace engine
