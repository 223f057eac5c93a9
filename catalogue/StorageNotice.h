#pragma once
// Tells the player, once per run, when the saved progress was found damaged
// (what still read is kept) or cannot be written on this device (it is kept
// only until the game closes): a toast in the player's language at start.

#include <string_view>

namespace game {

class StorageNotice {
public:
    enum class Kind { None, Damaged, NotWritable };

    [[nodiscard]] static std::string_view Text(Kind kind, int language);
    // Shows the toast of `kind` (damage first when both apply), once per run;
    // false when it was shown before or there is nothing to tell.
    static bool Tell(Kind kind, int language);
    // Lets the next run (a new engine) tell again.
    static void Reset();
};

}  // namespace game
