/*
 * Copies the target's local scale and world position on zoom and move events; the sizes agree only
 * while both parents are scaled alike.
 */
#include "board/ClueStripFollower.h"

#include "controls/ZoomController.h"

namespace game {

void ClueStripFollower::Awake() {
    if (zoomController == nullptr) return;
    zoomController->OnChangedScale.Subscribe([this](float) { Follow(); });
    zoomController->OnMove.Subscribe([this] { Follow(); });
}

void ClueStripFollower::Follow() {
    if (target == nullptr) return;
    transform()->SetLocalScale(target->localScale());
    transform()->SetPosition(target->position());
}

}  // namespace game
