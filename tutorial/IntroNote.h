#pragma once
// The intro's note animation: while the animator's layer 1 plays "NoteAni",
// the note object is shown rising on a gentle wave and fading out over the
// clip; before that it is hidden.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Vector2.h"

namespace game {

class IntroNote : public engine::Component {
public:
    static constexpr float CLIP_LENGTH = 2.5f;

    engine::Animator* animator = nullptr;
    engine::GameObject* note = nullptr;
    engine::Vector2 start;    // the note's starting place
    float rise = 120.0f;      // how far it rises over the clip
    float sway = 18.0f;       // its sideways wave

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
