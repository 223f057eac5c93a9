/*
 * Passes the back press to ScreenGraph, naming PageItem2 as the screen to leave.
 */
#include "screens/items/PageItem2ButtonController.h"

#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"

namespace game {

void PageItem2ButtonController::BackButton() { ScreenGraph::GoBack(SceneNames::PageItem2); }

}  // namespace game
