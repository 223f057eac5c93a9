// Long random sequences of strokes, pad steps, undos, redos, hints, option
// switches and rewards on random small boards, checked after every operation
// against the board's invariants:
//   - the remaining-lines count is the number of incomplete lines, and each
//     line is complete exactly when its filled runs match its clues (by place
//     and length with the check on, by length alone with it off);
//   - Wrong cells never change, and new ones appear only under the check;
//   - the history holds only what the rules say: nothing with the check on,
//     each step replayed on the board before it gives the board after it, an
//     undo gives back the board before its step, nothing pending between
//     operations, each button interactable exactly when its stack holds a step;
//   - lives never go below 0, the board's count follows them, and a lost
//     board has none;
//   - every crossed or wrong cell shows exactly one pooled cross of its colour
//     and no other cross is lent out; filled cells show their paint, the
//     others a clear pixel.
// A failure prints the seed; NONOGRAM_INVARIANT_SEED=<seed> runs that board alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "board/AutoModeApplier.h"
#include "engine/Button.h"
#include "engine/SpriteRenderer.h"
#include "ui/PopUp.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;
using Grid = std::vector<std::string>;  // BoardFixture::Cells(): top row first

std::vector<int> Runs(const std::vector<bool>& line) {
    std::vector<int> out;
    int length = 0;
    for (bool filled : line) {
        if (filled) {
            ++length;
        } else if (length > 0) {
            out.push_back(length);
            length = 0;
        }
    }
    if (length > 0) out.push_back(length);
    if (out.empty()) out.push_back(0);  // a blank line is the one run of length 0
    return out;
}

// Matching by length alone: each run takes the first unmatched clue of its
// length after the previous match; complete when every clue is matched.
bool MatchesByLength(const std::vector<int>& clues, const std::vector<int>& runs) {
    std::size_t p = 0;
    std::size_t matched = 0;
    for (int run : runs) {
        for (std::size_t q = p; q < clues.size(); ++q) {
            if (clues[q] == run) {
                ++matched;
                p = q + 1;
                break;
            }
        }
    }
    return matched == clues.size();
}

struct RandomBoard : BoardFixture {
    AutoModeApplier* applier = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;
    PopUp* popUp = nullptr;
    engine::Random hintRandom;
    int n = 0;
    std::vector<std::string> picture;

    RandomBoard(engine::Random& rng) : hintRandom(rng.Next()) {
        n = rng.Range(2, 8);
        const double density = 0.25 + 0.5 * rng.Value();
        picture.assign(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
        for (auto& row : picture) {
            for (char& c : row) c = rng.Value() < density ? '#' : '.';
        }
        autoCheck = rng.Range(0, 2) == 0;
        autoFill = rng.Range(0, 2) == 0;
        mapColor = rng.Range(0, 2) == 0;
        Prepare(picture);
        undoButton = engine::GameObject::Create("UndoButton")->AddComponent<engine::Button>();
        redoButton = engine::GameObject::Create("RedoButton")->AddComponent<engine::Button>();
        undo = engine::GameObject::Create("history")->AddComponentWith<UndoController>([this](UndoController& u) {
            u.undoButton = undoButton;
            u.redoButton = redoButton;
        });
        checker->undoController = undo;
        engine::GameObject* holder = engine::GameObject::Create("FailPopUpHolder");
        engine::GameObject* window = engine::GameObject::Create("FailPopUp", holder->transform());
        popUp = holder->AddComponentWith<PopUp>([window](PopUp& p) { p._popUp = window; });
        checker->FailPopUp = [this] {
            ++failPopUps;
            popUp->OpenPopUp();
        };
        life->failPopUp = popUp;
        hint->random = &hintRandom;
        applier = engine::GameObject::Create("modes")->AddComponentWith<AutoModeApplier>(
            [this](AutoModeApplier& a) { a.mapChecker = checker; });
        engine_.Frame(1.0f / 60.0f);
    }

    [[nodiscard]] bool Solution(int x, int y) const {
        return picture[static_cast<std::size_t>(n - 1 - y)][static_cast<std::size_t>(x)] == '#';
    }
    [[nodiscard]] bool Filled(const Grid& g, int x, int y) const {
        return g[static_cast<std::size_t>(n - 1 - y)][static_cast<std::size_t>(x)] == '#';
    }
    [[nodiscard]] char At(const Grid& g, int x, int y) const {
        return g[static_cast<std::size_t>(n - 1 - y)][static_cast<std::size_t>(x)];
    }

    // A line's cells in scan order: rows left to right, columns top to bottom.
    template <class Test>
    [[nodiscard]] std::vector<bool> Line(bool isRow, int i, Test test) const {
        std::vector<bool> line;
        for (int k = 0; k < n; ++k) line.push_back(isRow ? test(k, i) : test(i, n - 1 - k));
        return line;
    }

    // The first broken invariant, if any.
    // `examined`: the operation examined lines (a stroke or pad step), so a board
    // whose lines are all complete must be finished unless it is lost.
    [[nodiscard]] std::optional<std::string> Broken(const Grid& before, const Grid& now, bool checkWasOn,
                                                    bool examined) const {
        std::ostringstream why;
        // Lines.
        int incomplete = 0;
        for (const bool isRow : {true, false}) {
            for (int i = 0; i < n; ++i) {
                const LogicHintGroup* group = (isRow ? logic->rowGroups() : logic->colGroups())[static_cast<std::size_t>(i)];
                const auto clueLine = Line(isRow, i, [this](int x, int y) { return Solution(x, y); });
                const auto fillLine = Line(isRow, i, [&](int x, int y) { return Filled(now, x, y); });
                const bool expected = autoCheck ? clueLine == fillLine : MatchesByLength(Runs(clueLine), Runs(fillLine));
                if (group->IsCompleted() != expected) {
                    why << (isRow ? "row " : "column ") << i << " complete " << group->IsCompleted() << ", its cells say "
                        << expected;
                    return why.str();
                }
                incomplete += group->IsCompleted() ? 0 : 1;
            }
        }
        if (logic->remainLogicGroupCount != incomplete) {
            why << "remaining " << logic->remainLogicGroupCount << " but " << incomplete << " lines incomplete";
            return why.str();
        }
        if (examined && incomplete == 0 && !checker->IsFail() && !logic->IsComplete()) {
            return std::string("every line done, board not finished");
        }
        // Wrong cells.
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const bool was = At(before, x, y) == '!';
                const bool is = At(now, x, y) == '!';
                if (was && !is) return "Wrong cell (" + std::to_string(x) + ", " + std::to_string(y) + ") changed";
                if (!was && is && !checkWasOn) return "a Wrong cell appeared with the check off";
                if (is && Solution(x, y)) return std::string("a solution cell is Wrong");
            }
        }
        // History.
        if (!checker->motions().empty()) return std::string("changes left pending");
        if (autoCheck && (!undo->prevMotions.empty() || !undo->nextMotions.empty())) {
            return std::string("history kept with the check on");
        }
        if (undoButton->gameObject()->activeSelf() == autoCheck) return std::string("undo button shown with the check");
        if (!autoCheck && (undoButton->interactable() != !undo->prevMotions.empty() ||
                           redoButton->interactable() != !undo->nextMotions.empty())) {
            return std::string("a button does not follow its stack");
        }
        // Lives.
        const int lives = life->GetLifeCount();
        if (lives < 0 || checker->lifeCount != lives) return "lives " + std::to_string(lives) + " / board " +
                                                               std::to_string(checker->lifeCount);
        if (checker->IsFail() && lives != 0) return std::string("lost with lives left");
        if (checker->IsFail() != popUp->IsOpen()) return std::string("fail pop-up does not follow the loss");
        // Crosses and pixels.
        std::set<const PoolableObject*> shown;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const MapCell& cell = checker->GetCell(x, y);
                const bool crossed = cell.State == CellState::CrossMark || cell.State == CellState::Wrong;
                const PoolableObject* cross = cell.Cross.get();
                if (crossed != (cross != nullptr)) {
                    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") cross does not follow its state";
                }
                if (cross != nullptr) {
                    if (!shown.insert(cross).second) return std::string("one cross on two cells");
                    if (!cross->gameObject()->activeSelf()) return std::string("a shown cross is idle in its pool");
                    const engine::Color colour = cross->GetComponent<engine::SpriteRenderer>()->color;
                    if (colour != (cell.State == CellState::Wrong ? MapChecker::WRONG_COLOR : MapChecker::CROSS_COLOR)) {
                        return std::string("cross of the wrong colour");
                    }
                }
                const engine::Color32 pixel = renderer->texture()->GetPixel32(x, y);
                if (cell.State == CellState::ColorMark) {
                    const engine::Color32 paint = autoCheck && mapColor ? atlas->GetPixel32(x, y)
                                                                        : engine::Color32::From(MapRenderer::BASIC_COLOR);
                    if (pixel != paint) return "filled cell (" + std::to_string(x) + ", " + std::to_string(y) + ") paint";
                } else if (cell.State != CellState::Wrong && pixel.a != 0) {
                    return "unfilled cell (" + std::to_string(x) + ", " + std::to_string(y) + ") painted";
                }
            }
        }
        if (crossMaker->transform()->childCount() != static_cast<int>(shown.size())) {
            return "crosses lent " + std::to_string(crossMaker->transform()->childCount()) + ", shown " +
                   std::to_string(shown.size());
        }
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.text.find("Push") != std::string::npos || line.text.find("Dispose") != std::string::npos) {
                return "pool: " + line.text;
            }
        }
        return std::nullopt;
    }
};

// Applies a step to a board as text, forwards (redo) or backwards (undo).
Grid Replay(Grid g, int n, const std::vector<CellMotionInfo>& step, bool isUndo, std::string& error) {
    const auto letter = [](CellState s) { return ".#x!"[static_cast<int>(s)]; };
    const std::size_t count = step.size();
    for (std::size_t k = 0; k < count; ++k) {
        const CellMotionInfo& m = step[isUndo ? count - 1 - k : k];
        char& c = g[static_cast<std::size_t>(n - 1 - m.IndexY)][static_cast<std::size_t>(m.IndexX)];
        const char from = letter(isUndo ? m.NextState : m.PrevState);
        if (m.PrevState == m.NextState || c != from) error = "a step entry that does not follow the board";
        c = letter(isUndo ? m.PrevState : m.NextState);
    }
    return g;
}

// One board's run; the first broken invariant with the operations up to it.
std::optional<std::string> RunBoard(std::uint64_t seed) {
    engine::Random rng(seed);
    RandomBoard f(rng);
    std::ostringstream ops;
    ops << "n=" << f.n << " check=" << f.autoCheck << " fill=" << f.autoFill << " colour=" << f.mapColor << " |";
    for (const auto& row : f.picture) ops << ' ' << row;
    ops << "\n";
    Grid before = f.Cells();
    // The board before each undoable step, while no hint has come between.
    std::vector<std::optional<Grid>> undoBoards;
    std::vector<std::optional<Grid>> redoBoards;
    if (auto broken = f.Broken(before, before, f.autoCheck, false)) return "after the build: " + *broken;
    for (int op = 0; op < 150 && !f.logic->IsComplete(); ++op) {
        const bool checkWasOn = f.autoCheck;
        const std::size_t steps = f.undo->prevMotions.size();
        const int kind = f.checker->IsFail() ? -1 : rng.Range(0, 13);
        std::string replayError;
        switch (kind) {
            case -1:  // the fail pop-up's reward: the only way on from a lost board
                ops << "reward; ";
                f.life->GetReward();
                f.engine().Frame(1.0f / 60.0f);
                break;
            case 0: case 1: case 2: case 3: {
                const auto dir = static_cast<Dir>(rng.Range(0, 4));
                const CellIndex first{rng.Range(0, f.n), rng.Range(0, f.n)};
                const int length = rng.Range(1, f.n + 2);
                ops << (f.checker->IsColorMark ? "O" : "X") << " stroke " << static_cast<int>(dir) << " (" << first.x
                    << "," << first.y << ") " << length << "; ";
                f.checker->CheckTouchCells(dir, first, length);
                break;
            }
            case 4: {
                const CellIndex cell{rng.Range(0, f.n), rng.Range(0, f.n)};
                ops << (f.checker->IsColorMark ? "O" : "X") << " pad (" << cell.x << "," << cell.y << "); ";
                f.checker->CheckPadCell(cell);
                break;
            }
            case 5:
                ops << "mode; ";
                f.checker->IsColorMark = !f.checker->IsColorMark;
                break;
            case 6: case 7:
                ops << "undo; ";
                f.undo->UndoButtonClick();
                break;
            case 8:
                ops << "redo; ";
                f.undo->RedoButtonClick();
                break;
            case 9:
                ops << "hint; ";
                f.hint->UseHint();
                break;
            case 10:
                f.autoCheck = !f.autoCheck;
                ops << "check " << f.autoCheck << "; ";
                f.applier->ChangeAutoCheck(f.autoCheck);
                break;
            case 11:
                f.autoFill = !f.autoFill;
                ops << "fill " << f.autoFill << "; ";
                f.applier->ChangeAutoFill(f.autoFill);
                break;
            default:
                f.mapColor = !f.mapColor;
                ops << "colour " << f.mapColor << "; ";
                f.applier->ChangeMapColor();
                break;
        }
        const Grid now = f.Cells();
        // Mirror the history's stacks with the boards around each step.
        const bool stroke = kind >= 0 && kind <= 4;
        if (f.autoCheck != checkWasOn) {
            undoBoards.clear();
            redoBoards.clear();
        } else if (stroke && !f.autoCheck) {
            if (f.undo->prevMotions.size() != steps + 1) return ops.str() + "\na stroke with the check off made no step";
            if (Replay(before, f.n, f.undo->prevMotions.back(), false, replayError) != now || !replayError.empty()) {
                return ops.str() + "\nthe step does not replay the stroke " + replayError;
            }
            undoBoards.emplace_back(before);
            redoBoards.clear();
        } else if ((kind == 6 || kind == 7) && f.undo->prevMotions.size() + 1 == steps) {
            const std::optional<Grid> expected = undoBoards.back();
            undoBoards.pop_back();
            // Known only while no hint has come between the step and now.
            redoBoards.push_back(expected ? std::optional<Grid>(before) : std::nullopt);
            if (expected && *expected != now && !f.logic->IsComplete()) {
                return ops.str() + "\nundo did not give back the board before the step";
            }
        } else if (kind == 8 && f.undo->prevMotions.size() == steps + 1) {
            const std::optional<Grid> expected = redoBoards.back();
            redoBoards.pop_back();
            undoBoards.push_back(expected ? std::optional<Grid>(before) : std::nullopt);
            if (expected && *expected != now && !f.logic->IsComplete()) {
                return ops.str() + "\nredo did not give back the board after the step";
            }
        } else if (kind == 9) {
            // A hint's cells are not undone: the boards around the steps are no longer known.
            for (auto& b : undoBoards) b.reset();
            for (auto& b : redoBoards) b.reset();
        }
        if (!f.autoCheck && (f.undo->prevMotions.size() != undoBoards.size() ||
                             f.undo->nextMotions.size() != redoBoards.size())) {
            return ops.str() + "\nthe stacks hold " + std::to_string(f.undo->prevMotions.size()) + " / " +
                   std::to_string(f.undo->nextMotions.size()) + " steps, expected " +
                   std::to_string(undoBoards.size()) + " / " + std::to_string(redoBoards.size());
        }
        if (auto broken = f.Broken(before, now, checkWasOn || f.autoCheck, stroke)) return ops.str() + "\n" + *broken;
        before = now;
    }
    return std::nullopt;
}

TEST(Invariants, HoldOverLongRandomSequencesOnRandomSmallBoards) {
    std::vector<std::uint64_t> seeds;
    if (const char* one = std::getenv("NONOGRAM_INVARIANT_SEED")) {
        seeds.push_back(std::strtoull(one, nullptr, 10));
    } else {
        for (std::uint64_t s = 1; s <= 300; ++s) seeds.push_back(s);
    }
    for (std::uint64_t seed : seeds) {
        if (auto broken = RunBoard(seed)) {
            FAIL() << "seed " << seed << " (rerun with NONOGRAM_INVARIANT_SEED=" << seed << "): " << *broken;
        }
    }
}

}  // namespace
}  // namespace game::testing
