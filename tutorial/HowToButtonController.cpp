/*
 * Leaves the tutorial by asking the screen graph to go back.
 */
#include "tutorial/HowToButtonController.h"

#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"

namespace game {

void HowToButtonController::CancelButton() { ScreenGraph::GoBack(SceneNames::PageHowTo); }

}  // namespace game
