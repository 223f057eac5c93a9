/*
 * Sets the camera's orthographic size once at start, where the canvas matches its width.
 */
#include "services/CameraOrthographicSetter.h"

#include "catalogue/SettingMgr.h"
#include "engine/Camera.h"

namespace game {

void CameraOrthographicSetter::Start() {
    // Any match other than 0 keeps the scene's size.
    if (SettingMgr::CANVAS_SCALE_MATCH() != 0.0f) return;
    if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = SettingMgr::CAMERA_ORTHOGRAPHIC_SIZE();
}

}  // namespace game
