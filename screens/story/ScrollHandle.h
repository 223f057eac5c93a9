#pragma once
// The story text's scroll bar: places the bar's handle by the share of the
// text in view and the scroll position each frame (worked out from the view
// itself, so a new text shows its bar in the same frame), and shows the bar
// only while the text is taller than its view.

#include "engine/Component.h"

namespace engine {
class Graphic;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace game {

class ScrollHandle : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;  // the view whose content it follows
    engine::Scrollbar* scrollbar = nullptr;
    engine::Graphic* track = nullptr;   // the bar's own picture
    engine::Graphic* handle = nullptr;  // the handle's picture, on handleRect

protected:
    void LateUpdate() override;
};

}  // namespace game
