/*
 * Translates both ways between KeyCode values and their lower-case names by scanning one shared
 * table from the top, so the two directions agree.
 */
#include "engine/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// The length follows KeyCode::Count, so a new key needs a row here: a missing one would compile as
// Escape with a null name, which KeyFromName must not compare with.
constexpr std::array<std::pair<KeyCode, const char*>, static_cast<std::size_t>(KeyCode::Count)> kNames{{
    {KeyCode::Escape, "escape"}, {KeyCode::A, "a"},          {KeyCode::Left, "left"},
    {KeyCode::Right, "right"},   {KeyCode::Up, "up"},        {KeyCode::Down, "down"},
    {KeyCode::Space, "space"},   {KeyCode::Return, "enter"}, {KeyCode::Z, "z"},
    {KeyCode::X, "x"},           {KeyCode::C, "c"},          {KeyCode::PageUp, "pageup"},
    {KeyCode::PageDown, "pagedown"}, {KeyCode::F12, "f12"},  {KeyCode::Plus, "plus"},
    {KeyCode::Minus, "minus"},   {KeyCode::Ctrl, "ctrl"}, {KeyCode::Y, "y"},
    {KeyCode::F1, "f1"},
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const auto& [key, text] : kNames) {
        if (name == text) return key;
    }
    return std::nullopt;
}

const char* KeyName(KeyCode key) {
    for (const auto& [k, text] : kNames) {
        if (k == key) return text;
    }
    return "";
}

}  // namespace engine
