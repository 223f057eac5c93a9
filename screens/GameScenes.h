#pragma once
// Every scene of the game, registered with the engine by name.

#include <string_view>

namespace game {

class GameScenes {
public:
    // Registers every scene builder with the current engine.
    static void Register();
    // The scene a normal start opens with.
    [[nodiscard]] static std::string_view FirstScene();
};

}  // namespace game
