#pragma once
// On a screen's world camera: on screens narrower than 9:16 the view is widened
// to 576 world units whatever the shape (half height = height / width x 288);
// on wider screens the camera keeps the size the scene gave it.

#include "engine/Component.h"

namespace game {

class CameraOrthographicSetter : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
