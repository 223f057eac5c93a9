#pragma once
// Desktop play on top of the touch rules: the arrow keys hold the pad's
// direction buttons, Z or Space the O button, X the X button, Enter the centre
// button; the right mouse button draws a stroke in cross mode (the marking the
// buttons chose comes back after it); Ctrl+Z and Ctrl+Y click the undo and redo
// buttons while they are usable; the wheel and Ctrl+plus / Ctrl+minus zoom as
// a pinch would, within the same scales. Touches are left as they are.

#include <array>

#include "engine/Button.h"
#include "engine/Component.h"

namespace game {

class ButtonPressChecker;
class MapChecker;
class MapController;
class MapRenderer;
class MovePadEvent;
class ZoomController;

class DesktopControls : public engine::Component {
public:
    // A wheel notch or a Ctrl+plus zooms like fingers spreading by this many pixels.
    static constexpr float ZOOM_STEP_PIXELS = 50.0f;

    // Wired in the scene. Made before the MapController, so a right-button
    // press is seen by the arbiter in the same frame.
    MapController* mapController = nullptr;
    MapRenderer* mapRenderer = nullptr;
    MapChecker* mapChecker = nullptr;
    ZoomController* zoomController = nullptr;
    std::array<MovePadEvent*, 4> padButtons{};  // by PadDir: left, right, down, up
    ButtonPressChecker* oButton = nullptr;
    ButtonPressChecker* xButton = nullptr;
    ButtonPressChecker* centerButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Keys();
    void RightStroke();
    void Wheel();
    static void Click(engine::Button* button);

    bool rightStroke_ = false;
    bool savedColorMark_ = true;
};

}  // namespace game
