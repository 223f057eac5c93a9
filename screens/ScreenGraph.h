#pragma once
// The map of the game's screens, as data every screen shares: for each scene
// what the back key does, which change its back (or cancel) button asks for
// and with which sound, and what happens to the music and to the shared
// settings button when the screen is entered. ScreenEntry applies it to every
// registered scene, so a screen's own code need not repeat it; a screen's
// buttons call GoBack for the same change the back key makes.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class MapData;
class SceneMgr;

class ScreenGraph {
public:
    enum class BackKey {
        Nothing,            // the start-up scene, the managers scene, the intro
        CloseOrExitPopUp,   // closes the top pop-up, else opens the screen's "ExitPopUp"
        CloseOrBackButton,  // closes the top pop-up, else does what the back button does
        Own,                // the screen handles the key itself (the play and completion screens)
    };
    enum class Music {
        Unchanged,
        Waltz,  // "lovely-waltz" unless already on the channel, faded in over 1 s when music is on
        Story,  // the same with "waitingfortomorrow"
        Intro,  // always starts "english-garden", faded in over 2 s when music is on
    };
    enum class SettingsButton { Kept, Shown, Hidden, Own };

    struct Screen {
        const char* name;
        BackKey backKey;
        void (*back)(SceneMgr&);  // the back or cancel button's change; null when none
        const char* backSound;    // played at the press; null for none
        Music music;
        SettingsButton settingsButton;
    };

    static constexpr const char* WALTZ = "lovely-waltz";
    static constexpr const char* STORY = "waitingfortomorrow";
    static constexpr const char* INTRO = "english-garden";
    static constexpr float MUSIC_FADE_TIME = 1.0f;
    static constexpr float INTRO_MUSIC_FADE_TIME = 2.0f;

    // Every scene of the game, the start-up scene first.
    [[nodiscard]] static const std::vector<Screen>& Screens();
    // The row of a scene, or null for a name that is not a screen of the game.
    [[nodiscard]] static const Screen* Find(std::string_view name);

    // The screen's back (or cancel) button: its sound, then its change. False,
    // doing nothing, while a change is under way or when the screen has none.
    static bool GoBack(std::string_view name);
    // The music and the settings button of entering the screen.
    static void Enter(std::string_view name);

    // The list screen a board of this puzzle returns to: its stage's puzzles
    // ("PageItem2") for an item puzzle, the story screen for a story puzzle,
    // the title menu for any other board (the tutorial's).
    [[nodiscard]] static const char* ListOf(const MapData* puzzle);
    // The item stage holding the puzzle, or -1.
    [[nodiscard]] static int StageOf(const MapData* puzzle);
    // Makes the board of this puzzle return to its list, as choosing it there
    // would have: the item stage becomes the stage shown. For scripted starts
    // straight into a board and for the desktop's next-puzzle keys.
    static void RememberListOf(const MapData* puzzle);

    // A screen entered with no list remembered (a scripted start straight into
    // it) remembers what the screens before it would have: the list of the
    // current puzzle for the play and completion screens, the title menu for
    // the tutorial.
    static void EnterWithoutList(std::string_view name);

    // Where LoadPrevScene goes for the remembered name: that screen, or the
    // title menu (logged) when none was remembered.
    [[nodiscard]] static std::string PrepareReturn(const std::string& prevSceneName);
};

}  // namespace game
