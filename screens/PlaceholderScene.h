#pragma once
// A screen whose content is still to come: its background, its name as the
// title and, where the screen graph gives the screen a back (or cancel)
// button, a working "BackButton" that makes that button's change. Every
// screen of the game is reachable by name from the start, whatever is built.
//
// Object names scripts use: "PlaceholderCanvas", "Title", "BackButton".

#include <string>

namespace game {

class PlaceholderScene {
public:
    // Builds the screen named `sceneName`.
    static void Build(const std::string& sceneName);
};

}  // namespace game
