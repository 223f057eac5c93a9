#pragma once
// Places a scroll bar's handle on its track from the bar's value and size.

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Scrollbar.h"

namespace game {

class ScrollbarHandle : public engine::Component {
public:
    engine::Scrollbar* scrollbar = nullptr;
    engine::RectTransform* handle = nullptr;  // a child of the bar, anchored at its top

protected:
    void LateUpdate() override;
};

}  // namespace game
