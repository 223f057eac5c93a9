#pragma once
// The sounds the shared widgets make (a pop-up's button, a switch sliding, the
// pen mark). The sound manager sits above the widgets and fills these in when
// the program starts, so a widget only names its clip.

#include <string_view>

namespace game {

struct UiSound {
    using PlayFunction = void (*)(std::string_view clip);
    using ClosingFunction = bool (*)();

    static inline PlayFunction play = nullptr;
    static inline ClosingFunction appIsClosing = nullptr;

    // Plays the effect clip of that name; nothing while the app is closing.
    static void Play(std::string_view clip) {
        if (play) play(clip);
    }
    [[nodiscard]] static bool AppIsClosing() { return appIsClosing && appIsClosing(); }
};

}  // namespace game
