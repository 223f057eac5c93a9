#pragma once
// On a screen's canvas: when the screen starts, the canvas scaler on the same
// object matches the reference width on screens narrower than 9:16 (the whole
// layout width stays visible) and the reference height otherwise.

#include "engine/CanvasScaler.h"
#include "engine/Component.h"

namespace game {

class CanvasScaleSetter : public engine::Component {
public:
    engine::CanvasScaler* canvasScaler = nullptr;  // taken at start

protected:
    void Start() override;
};

}  // namespace game
