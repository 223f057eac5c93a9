#pragma once
// Keeps the board's grid lines inside the board's visible window while it is
// zoomed and panned. Lines are drawn outside the UI's clipping, so each
// straight grid line is cut to the window (in the lines' own space) after
// every change of scale or position, and hidden when it lies wholly outside.

#include <vector>

#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

namespace game {

class LineMaker;
class ZoomController;

class BoardLineClip : public engine::Component {
public:
    LineMaker* lineMaker = nullptr;            // set before the component is added
    ZoomController* zoomController = nullptr;  // set before the component is added
    engine::Rect window;                       // the visible window in world units

    void Clip();

protected:
    void Awake() override;

private:
    std::vector<std::vector<engine::Vector3>> original_;
};

}  // namespace game
