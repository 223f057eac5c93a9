/*
 * Gives the scaler on the same object its width-or-height match once, at start.
 */
#include "services/CanvasScaleSetter.h"

#include "catalogue/SettingMgr.h"

namespace game {

void CanvasScaleSetter::Start() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (canvasScaler != nullptr) canvasScaler->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
}

}  // namespace game
