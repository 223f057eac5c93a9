#pragma once
// The managers scene "MgrLoading": the managers that live for the whole run,
// made in the order in which they read each other, and the component that
// then sends the player on to the first screen.

namespace game {

class MgrLoadingScene {
public:
    static constexpr const char* kName = "MgrLoading";

    // The scene builder.
    static void Build();
};

}  // namespace game
