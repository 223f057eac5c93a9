#pragma once
// The start-up scene "Loading": the opening clip on the cream background, then
// the still logo in the player's language with the steaming cup while the
// player is signed in and the managers come in.
//
// Object names scripts use: "LoadingCanvas", "VideoTexture", "BackGroundImage",
// "LoadingAnimation", "Loading" (the sequence, with its VideoPlayer).

namespace engine {
class GameObject;
}

namespace game {

class LoadingScene {
public:
    static constexpr const char* kName = "Loading";

    // The scene builder.
    static void Build();
    // The cream screen with the still logo the clip ends on, on a canvas of its
    // own; the managers scene shows it too, so the hand-over does not flicker.
    // Returns the logo.
    static engine::GameObject* BuildBackdrop();
};

}  // namespace game
