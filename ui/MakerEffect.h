#pragma once
// The pen-stroke mark drawn over a pressed button before a scene change: the
// mark moves onto the button and fills from the left over the stroke time
// (0.25 s at every call site), then the action runs. A press while a stroke is
// being drawn is dropped, action and all, so one button cannot ask twice.

#include <functional>

#include "engine/Image.h"
#include "engine/Task.h"

namespace game {

class MakerEffect : public engine::Component {
public:
    static constexpr float LERP_TIME = 0.25f;

    // The mark's picture, a horizontally filled image; the image on this object
    // when the scene wires none. Hidden until the first stroke.
    engine::Image* _image = nullptr;
    bool isPlaying = false;

    // The stroke, for the caller to run on itself. parent is the pressed
    // button's object; onOverAnimation runs once the stroke is complete.
    engine::Task Play(engine::Transform* parent, float lerpTime, std::function<void()> onOverAnimation);

protected:
    void Awake() override;
};

}  // namespace game
