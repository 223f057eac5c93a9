#pragma once
// The keys the game reads, with the names scripts and key maps use.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    Escape,
    A,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Z,
    X,
    C,
    PageUp,
    PageDown,
    F12,
    Plus,
    Minus,
    Ctrl,
    Y,
    F1,  // also "?" in the window
    Count
};

// "escape", "a", "left", "right", "up", "down", "space", "enter", "z", "x", "c",
// "pageup", "pagedown", "f12", "plus", "minus", "ctrl", "y", "f1".
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);
[[nodiscard]] const char* KeyName(KeyCode key);

}  // namespace engine
