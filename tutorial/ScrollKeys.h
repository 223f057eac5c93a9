#pragma once
// The desktop's keys for a vertical scroll view: the down and up arrows
// scroll while held, Page Down and Page Up by most of a screen.

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

namespace game {

class ScrollKeys : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    float unitsPerSecond = 900.0f;

protected:
    void Update() override;
};

}  // namespace game
