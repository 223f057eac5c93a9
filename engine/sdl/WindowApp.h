#pragma once
// `nonogram` without --headless: the game in a resizable, high-DPI aware window
// titled "Nonogram", with mouse (the primary pointer and touch 0), real fingers,
// the keyboard and SDL_mixer sound, at 60 frames per second. A frame whose
// picture is the one the window already shows draws and presents nothing, and
// between frames the loop sleeps: an idle screen costs next to nothing. A
// script, when given, plays in the window as it would headless; its dumps have
// a "window" section with the frames run and the frames drawn.
//
// The screen the game sees: --screen when given (the window starts at that
// size), else the largest 9:16 rectangle that fits the window, with bars beside
// it. Script points and the game's pixels are pixels of that screen. With
// SDL_RENDER_DRIVER=software the window draws exactly the pixels a headless
// screenshot of the same --screen gets.
//
// Keys: Escape and the phone's back key are "escape"; F12 also saves a
// screenshot into the data folder. Losing focus or minimising pauses the app,
// coming back resumes it; closing the window quits it (the store is flushed).

#include <string>

#include "engine/headless/GameSession.h"
#include "engine/headless/Options.h"

namespace engine {

class WindowApp {
public:
    // Runs the game until the window closes, the game quits or the script ends;
    // the process's exit code (as GameSession's, or 4 when no window opens).
    [[nodiscard]] static int Run(const Options& options, const GameSession::Game& game);

    // The language of the system's preferred locales: "ko", "ja", else "en" (also
    // when there are none, as under LANG=C).
    [[nodiscard]] static std::string PreferredLanguage();

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr int kNoWindow = 4;
};

}  // namespace engine
