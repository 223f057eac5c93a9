#pragma once
// Until the title and stage screens exist: Page Down opens the next puzzle of
// the catalogue and Page Up the previous one (wrapping round), leaving the
// board as the list button does (the board is saved, its crosses go back to
// the pool, the next board starts at its own scale), so the whole collection
// can be played.

#include "engine/Component.h"

namespace game {

class PlayPuzzleSwitcher : public engine::Component {
public:
    // Makes puzzle `number` current and loads the play screen; false when there is no such puzzle.
    static bool OpenPuzzle(int number);

protected:
    void Update() override;
};

}  // namespace game
