#pragma once
// What the runner (headless or window) asks of game code that comes in later:
// where a board cell is on the screen, choosing the current puzzle, and the
// game-services sign-in. Game code sets a hook once; the runner calls it. An
// unset hook has a plain default described at each getter.

#include <functional>
#include <optional>

#include "engine/Vector2.h"

namespace engine {

class GameHooks {
public:
    // The centre of board cell (x, y) in screen pixels as the board is now scaled
    // and placed; nullopt when no board is open or the cell is not on it.
    using CellPoint = std::function<std::optional<Vector2>(int x, int y)>;
    // Makes puzzle `number` the current one; false when there is no such puzzle.
    using SelectPuzzle = std::function<bool(int number)>;
    // Starts the sign-in; calls `answered` once it has answered, either way
    // (perhaps at once, perhaps some frames later).
    using SignIn = std::function<void(std::function<void()> answered)>;

    static void SetCellPoint(CellPoint hook) { State().cellPoint = std::move(hook); }
    // Unset until a board registers it: the runner then refuses `cell X Y`.
    [[nodiscard]] static const CellPoint& cellPoint() { return State().cellPoint; }

    static void SetSelectPuzzle(SelectPuzzle hook) { State().selectPuzzle = std::move(hook); }
    // Unset until the catalogue registers it: the runner then refuses --puzzle.
    [[nodiscard]] static const SelectPuzzle& selectPuzzle() { return State().selectPuzzle; }

    static void SetSignIn(SignIn hook) { State().signIn = std::move(hook); }
    // Unset: the sign-in answers at once.
    static void StartSignIn(std::function<void()> answered);

private:
    struct Hooks {
        CellPoint cellPoint;
        SelectPuzzle selectPuzzle;
        SignIn signIn;
    };
    static Hooks& State();
};

}  // namespace engine
