/*
 * Hands the press on to ScreenGraph, naming the epilogue as the screen to go back from.
 */
#include "tutorial/EpliogueButtonController.h"

#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"

namespace game {

void EpliogueButtonController::BackButton() { ScreenGraph::GoBack(SceneNames::PageEpliogue); }

}  // namespace game
