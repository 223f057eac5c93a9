#pragma once
// On a screen's camera and canvases: keeps the camera's view and the canvases'
// width-or-height match in step with the screen's shape (SettingMgr's fitting
// values), so a desktop window that is resized, even from portrait to
// landscape, keeps one canvas unit to one world unit and the screen filled.

#include <vector>

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Component.h"

namespace game {

class ScreenShapeFollower : public engine::Component {
public:
    engine::Camera* camera = nullptr;               // its view widens on screens narrower than 9:16
    std::vector<engine::CanvasScaler*> scalers;     // matched by width or by height

    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace game
