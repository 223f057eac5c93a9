#pragma once
// Plays named clips by state. Each layer has a current state whose normalised
// time grows by frame time / clip length (past 1 for a clip that has ended; a
// looping clip keeps growing too, its fractional part is the loop position).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    struct Clip {
        float length = 1.0f;
        bool loop = false;
    };

    void AddClip(std::string state, float length, bool loop = false);
    [[nodiscard]] bool HasState(std::string_view state) const;
    // Starts state on layer from normalizedTime. An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    [[nodiscard]] const std::string& currentState(int layer = 0) const;
    [[nodiscard]] float normalizedTime(int layer = 0) const;
    // True while the current state of the layer has not reached its end (or loops).
    [[nodiscard]] bool IsPlaying(int layer = 0) const;
    float speed = 1.0f;

protected:
    void Update() override;

private:
    struct Layer {
        std::string state;
        float normalizedTime = 0.0f;
    };
    Layer& LayerAt(int layer);
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Layer> layers_;
};

}  // namespace engine
