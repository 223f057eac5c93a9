#pragma once
// Turns the window's events into the engine's raw input and the app's events.
// The left mouse button is the primary pointer and also touch 0, so touch
// controls work with a mouse; real fingers are touches 1, 2, ... (the lowest
// free number), and the touches SDL makes up from the mouse, or the mouse from
// touches, are ignored. Escape and the phone's back key are "escape"; key
// repeats from the system are dropped.

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/KeyCode.h"
#include "engine/Vector2.h"

namespace engine {

class WindowInput {
public:
    struct Hooks {
        // A window point (event pixels, or fractions of the window for fingers)
        // on the game's screen: pixels, origin bottom-left.
        std::function<Vector2(float x, float y, bool fractions)> toScreen;
        // The app goes to the background (true) or comes back (false); called on changes only.
        std::function<void(bool paused)> pause;
        std::function<void()> resized;
        // F12 was pressed.
        std::function<void()> screenshot;
        // F11: full screen on or off.
        std::function<void()> fullScreen;
    };

    explicit WindowInput(Hooks hooks) : hooks_(std::move(hooks)) {}

    // False when the event asks to close the app.
    bool Handle(const SDL_Event& event);
    [[nodiscard]] bool paused() const { return paused_; }

    [[nodiscard]] static std::optional<KeyCode> KeyOf(SDL_Keycode key);

private:
    void SetPaused(bool paused);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    [[nodiscard]] Vector2 ToScreen(float x, float y, bool fractions) const;

    Hooks hooks_;
    std::map<SDL_FingerID, int> fingers_;
    bool leftDown_ = false;
    bool paused_ = false;
};

}  // namespace engine
