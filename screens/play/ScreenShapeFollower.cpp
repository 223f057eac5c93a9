/*
 * Copies SettingMgr's current fitting values to one optional camera and a list of scalers, at
 * start and in each LateUpdate.
 */
#include "screens/play/ScreenShapeFollower.h"

#include "catalogue/SettingMgr.h"

namespace game {

void ScreenShapeFollower::Follow() {
    const float match = SettingMgr::CANVAS_SCALE_MATCH();
    if (camera != nullptr) {
        camera->orthographicSize =
            match == 0.0f ? SettingMgr::CAMERA_ORTHOGRAPHIC_SIZE() : engine::Camera::kDesignOrthographicSize;
    }
    // Entries must not be null.
    for (engine::CanvasScaler* scaler : scalers) scaler->matchWidthOrHeight = match;
}

}  // namespace game
