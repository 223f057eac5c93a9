#pragma once
// The board's hint uses: three per board. One use reveals up to checkCellCount
// cells chosen at random among the cells a hint may change (blank or crossed
// solution cells, and with the automatic check off also filled cells outside
// the solution, which become crosses), but never the last such cell: the
// player always makes the final mark.

#include <vector>

#include "board/MapCell.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace game {

class LogicHintGroupController;
class MapChecker;
class MapRenderer;

class HintButtonController : public engine::Component {
public:
    // Wired in the layout; the board and its clue lines are found through the
    // board whose hint button this is when left unset.
    MapRenderer* mapRenderer = nullptr;
    MapChecker* mapChecker = nullptr;
    LogicHintGroupController* logicController = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Text* hintText = nullptr;
    // The random source of the picks; the engine's shared one (seeded by --seed) when unset.
    engine::Random* random = nullptr;

    int RemainedHintCount = 3;
    int checkCellCount = 2;
    // After each use, with the new RemainedHintCount.
    engine::Event<int> OnUseHint;

    // After a saved board may have set RemainedHintCount: the cells per use for
    // the board side, then SetUI.
    void Init();
    // The count shown; the button disabled at 0.
    void SetUI();
    // One use. Nothing when no hint is left, the board is finished, or fewer
    // than two cells could be revealed (the hint is kept).
    void UseHint();

protected:
    void Awake() override;

private:
    struct Candidate {
        int x;
        int y;
        CellState next;
    };
    // Resolves the unset references; false without a built board.
    bool FindBoard();

    std::vector<Candidate> candidates_;
};

}  // namespace game
