/*
 * Advances each layer through its current clip, looking clips up by state name. A clip has to be
 * added before Play can start it. Layers are created when Play first needs them, and the read
 * methods answer for a missing layer with an empty name or 0.
 */
#include "engine/Animator.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void Animator::AddClip(std::string state, float length, bool loop) {
    // A length of zero or less becomes a tiny positive one, because Update divides by it.
    clips_[std::move(state)] = Clip{length > 0.0f ? length : 1e-3f, loop};
}

bool Animator::HasState(std::string_view state) const { return clips_.find(state) != clips_.end(); }

Animator::Layer& Animator::LayerAt(int layer) {
    std::size_t i = static_cast<std::size_t>(layer < 0 ? 0 : layer);
    // Lower layers are created along with the requested one, and growth may invalidate references
    // returned earlier.
    if (layers_.size() <= i) layers_.resize(i + 1);
    return layers_[i];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!HasState(state)) {
        Log::Warning("Animator on " + name() + ": no state " + std::string(state));
        return;
    }
    Layer& l = LayerAt(layer);
    l.state = std::string(state);
    l.normalizedTime = normalizedTime;
}

const std::string& Animator::currentState(int layer) const {
    static const std::string none;
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return none;
    return layers_[static_cast<std::size_t>(layer)].state;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].normalizedTime;
}

bool Animator::IsPlaying(int layer) const {
    const std::string& state = currentState(layer);
    auto it = clips_.find(state);
    if (it == clips_.end()) return false;
    return it->second.loop || normalizedTime(layer) < 1.0f;
}

void Animator::Update() {
    float dt = Time::deltaTime() * speed;
    for (Layer& l : layers_) {
        auto it = clips_.find(l.state);
        if (it == clips_.end()) continue;
        // At speed 1, a 0.1 s frame of a 2 s clip adds 0.05.
        l.normalizedTime += dt / it->second.length;
    }
}

}  // namespace engine
