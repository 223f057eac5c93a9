/*
 * Translates each SDL event into calls on Input or on the hooks. Handle picks a helper by event
 * type, and pointer positions go through ToScreen before they are pushed. What is held down or
 * paused carries over from one event to later ones, so events must be handed over in the order SDL
 * delivered them.
 */
#include "engine/sdl/WindowInput.h"

#include <algorithm>

#include "engine/Input.h"

namespace engine {

// Gives nullopt for a key the engine has no code for, which HandleKey then drops. Several SDL keys
// may share one code, as both Enter keys do.
std::optional<KeyCode> WindowInput::KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_a: return KeyCode::A;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_z: return KeyCode::Z;
        case SDLK_x: return KeyCode::X;
        case SDLK_c: return KeyCode::C;
        case SDLK_y: return KeyCode::Y;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_F12: return KeyCode::F12;
        case SDLK_F1:
        case SDLK_QUESTION: return KeyCode::F1;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return KeyCode::Minus;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCode::Ctrl;
        default: return std::nullopt;
    }
}

// Without a toScreen hook the point passes through unchanged, so a finger's position stays a
// fraction of the window.
Vector2 WindowInput::ToScreen(float x, float y, bool fractions) const {
    return hooks_.toScreen ? hooks_.toScreen(x, y, fractions) : Vector2{x, y};
}

bool WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            HandleWindow(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(e.button); break;
        case SDL_MOUSEMOTION:
            // SDL also reports a finger as a made-up mouse with this id. Taking both would count
            // one movement twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Vector2 p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
                Input::PushMouseMove(p);
                // Touch 0 exists only while the left button is held, so hovering moves the mouse
                // pointer alone.
                if (leftDown_) Input::PushTouchMove(0, p);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) Input::PushWheel(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(e.key); break;
        default: break;
    }
    return true;
}

void WindowInput::SetPaused(bool paused) {
    // Minimising can bring both a focus loss and a minimise event; the second stops here, so the
    // hook runs once per change.
    if (paused == paused_) return;
    // Stored before the hook runs, so a hook that asks paused() gets the new state.
    paused_ = paused;
    if (hooks_.pause) hooks_.pause(paused);
}

void WindowInput::HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        // SDL sends this for resizes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (hooks_.resized) hooks_.resized();
            break;
        default: break;
    }
}

void WindowInput::HandleButton(const SDL_MouseButtonEvent& b) {
    if (b.which == SDL_TOUCH_MOUSEID) return;  // fingers come as finger events
    // SDL numbers left 1, middle 2, right 3, while Input gets left 0, right 1, middle 2. Other
    // buttons become -1 and are dropped.
    int button = b.button == SDL_BUTTON_LEFT     ? 0
                 : b.button == SDL_BUTTON_RIGHT  ? 1
                 : b.button == SDL_BUTTON_MIDDLE ? 2
                                                 : -1;
    if (button < 0) return;
    Vector2 p = ToScreen(static_cast<float>(b.x), static_cast<float>(b.y), false);
    bool down = b.type == SDL_MOUSEBUTTONDOWN;
    if (down) {
        Input::PushMouseDown(button, p);
    } else {
        Input::PushMouseUp(button, p);
    }
    // Touch 0 follows only changes of the left button: a release with no press before it still
    // reaches the mouse, but ends no touch.
    if (button != 0 || down == leftDown_) return;
    leftDown_ = down;
    if (down) {
        Input::PushTouchDown(0, p);
    } else {
        Input::PushTouchUp(0, p);
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& f) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, which is handled as itself
    // SDL gives finger positions as fractions of the window, not pixels, hence true.
    Vector2 p = ToScreen(f.x, f.y, true);
    auto it = fingers_.find(f.fingerId);
    if (f.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        // Counting starts at 1 because 0 belongs to the mouse. With fingers 1, 2 and 3 down,
        // lifting 2 frees it, and the next finger gets 2 rather than 4.
        int id = 1;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
        fingers_[f.fingerId] = id;
        Input::PushTouchDown(id, p);
        return;
    }
    // A move or lift of a finger whose press was not recorded has no touch number, so it is
    // ignored.
    if (it == fingers_.end()) return;
    if (f.type == SDL_FINGERMOTION) {
        Input::PushTouchMove(it->second, p);
        return;
    }
    // The number is read through the iterator, so the push must come before the erase.
    Input::PushTouchUp(it->second, p);
    fingers_.erase(it);
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& k) {
    if (k.repeat != 0) return;
    // F11 is used up here, press and release alike, and never reaches Input.
    if (k.keysym.sym == SDLK_F11) {
        if (k.type == SDL_KEYDOWN && hooks_.fullScreen) hooks_.fullScreen();
        return;
    }
    // "?" is Shift+/ on most layouts.
    const bool question = k.keysym.sym == SDLK_SLASH && (k.keysym.mod & KMOD_SHIFT) != 0;
    std::optional<KeyCode> key = question ? std::optional<KeyCode>(KeyCode::F1) : KeyOf(k.keysym.sym);
    if (!key) return;
    if (k.type == SDL_KEYUP) {
        Input::PushKeyUp(*key);
        return;
    }
    Input::PushKeyDown(*key);
    // Releases have already returned, so one press gives one screenshot; the game receives the key
    // too.
    if (*key == KeyCode::F12 && hooks_.screenshot) hooks_.screenshot();
}

}  // namespace engine
