#pragma once
// Which screen follows which, where the screen graph has a choice to make. The
// one place that says where a board and the completion screen go back to.

#include <string>

namespace game {

class ScreenGraph {
public:
    // The list screen a board or the completion screen returns to, given the one
    // SceneMgr remembered, made ready to open. Until the stage screens exist (the
    // name remembered is empty or not a registered scene), that is the play screen
    // of the next puzzle in number order, after the last the first, so a player
    // can go through the whole collection: the next puzzle becomes the current one.
    [[nodiscard]] static std::string PrepareReturn(const std::string& prevSceneName);
};

}  // namespace game
