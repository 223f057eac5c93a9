#pragma once
// The tutorial board's touch mode. It runs itself once per frame (there is no
// control arbiter on the tutorial, and an open pop-up does not stop it): a
// stroke starts only at a board point the script allows, follows the finger
// only while it is over allowed board points, and on release is applied as it
// last was, wherever the finger is lifted. There is no cancelling by moving
// out, no length label and no sliding of the board.

#include "board/CellIndex.h"
#include "board/MapChecker.h"
#include "controls/Controller.h"
#include "engine/Vector2.h"

namespace game {

class HowToAnimationController;
class HowToLogicHintGroupController;
class HowToMapChecker;
class MapRenderer;

class HowToTouchController : public Controller {
public:
    using CheckDir = MapChecker::CheckDir;

    MapRenderer* mapRenderer = nullptr;
    HowToMapChecker* mapChecker = nullptr;
    HowToLogicHintGroupController* logicController = nullptr;
    HowToAnimationController* animationController = nullptr;

    void ControlUpdate() override;
    void OnControl() override;
    void OffControl() override;

    void TouchingUpdate();
    void EndTouch();
    [[nodiscard]] CheckDir DirAndLengthCalculator(CellIndex lastTouchIndex, int& length) const;
    void SetHighlightImage(CellIndex prevTouchIndex, CellIndex lastTouchIndex);

    [[nodiscard]] bool IsTouching() const { return isTouching; }
    [[nodiscard]] CellIndex firstTouchIndex() const { return _firstTouchIndex; }
    [[nodiscard]] CellIndex lastTouchIndex() const { return _lastTouchIndex; }

protected:
    void Update() override { ControlUpdate(); }

private:
    [[nodiscard]] bool Allowed(engine::Vector2 p) const;

    CellIndex _firstTouchIndex;
    engine::Vector2 _lastTouchPos;
    CellIndex _lastTouchIndex;
    bool isTouching = false;
};

}  // namespace game
