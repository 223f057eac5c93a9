// Clue lines: run extraction and both ways of matching checked against plain
// reference definitions over every filling of lines of up to 10 cells, the
// worked examples, and lines without solution cells.
#include <gtest/gtest.h>

#include <functional>

#include "board/GraduationController.h"
#include "controls/ZoomController.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

// Runs of a line given in scan order (bit k = k-th cell scanned); `indexOf`
// turns a scan position into the cell index a run starts at.
std::vector<LogicHintInfo> ReferenceRuns(unsigned mask, int n, const std::function<int(int)>& indexOf) {
    std::vector<LogicHintInfo> runs;
    // Positions outside the line count as empty. That ends a run at the last cell, and lets the
    // test for a run's start look at k - 1 when k is 0.
    auto filled = [&](int k) { return k >= 0 && k < n && ((mask >> k) & 1u) != 0; };
    for (int k = 0; k < n; ++k) {
        // A run begins only where the cell before it is empty. For n = 5 and mask 27 (cells 0, 1,
        // 3, 4) this gives the runs (0, 2) and (3, 2).
        if (!filled(k) || filled(k - 1)) continue;
        int length = 0;
        while (filled(k + length)) ++length;
        runs.push_back({indexOf(k), length});
    }
    // An empty line still yields one entry, and its index is plain 0 without going through
    // indexOf, so rows and columns share the same (0, 0).
    if (runs.empty()) runs.push_back({0, 0});
    return runs;
}

// Matching by length alone, written out plainly: each run in turn takes the
// first clue of its length at or after the last clue taken; runs that find
// none are passed over. (So runs 1 2 1 against clues 2 1 leave the 2 open:
// the first run takes the clue 1.)
std::vector<bool> ReferenceByLength(const std::vector<LogicHintInfo>& clues, const std::vector<LogicHintInfo>& runs) {
    std::vector<bool> taken(clues.size(), false);
    // Only ever moves forward, so no clue is taken twice and the clues are taken in their order.
    std::size_t from = 0;
    for (const LogicHintInfo& run : runs) {
        std::size_t q = from;
        while (q < clues.size() && clues[q].Length != run.Length) ++q;
        // A run without a match leaves the start position alone, so later runs may still use the
        // same clues: runs 1 3 2 against clues 3 2 pass over the 1 and then take both.
        if (q == clues.size()) continue;
        taken[q] = true;
        from = q + 1;
    }
    return taken;
}

TEST(ClueLines, RunsOfEveryFillingMatchTheReference) {
    for (int n = 1; n <= 10; ++n) {
        BoardFixture f;
        f.Build(std::vector<std::string>(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.')));
        // Each bit of the mask is one cell in scan order. The filling reaches the code through a
        // predicate, so one board per size serves all of its 2^n fillings.
        for (unsigned mask = 0; mask < (1u << n); ++mask) {
            // Row 0 scanned left to right; column 0 scanned from the top row down.
            auto row = f.logic->CreateRowLogicInfo(0, [&](int x, int y) { return y == 0 && ((mask >> x) & 1u); });
            // Bit 0 is the top cell, y = n - 1, so scan position and y run in opposite directions.
            auto col = f.logic->CreateColLogicInfo(
                0, [&](int x, int y) { return x == 0 && ((mask >> (n - 1 - y)) & 1u); });
            ASSERT_EQ(row, ReferenceRuns(mask, n, [](int k) { return k; })) << "n " << n << " mask " << mask;
            // A column run is named by its topmost cell: for n = 5, mask 1 gives (4, 1).
            ASSERT_EQ(col, ReferenceRuns(mask, n, [n](int k) { return n - 1 - k; })) << "n " << n << " mask " << mask;
        }
    }
}

TEST(ClueLines, BothMatchingsAgreeWithTheReferenceOverEveryFilling) {
    for (int n = 1; n <= 10; ++n) {
        engine::Engine engine;
        const unsigned count = 1u << n;
        // Each solution is tried against all fillings, so the work grows as 4^n. Steps of 13 leave
        // 40 solutions for n = 9 and 79 for n = 10, the empty one included as the loop starts at
        // 0.
        const unsigned step = n <= 8 ? 1u : 13u;  // every solution up to 8 cells, a spread of them above
        for (const bool isRow : {true, false}) {
            // Gives the index of the k-th cell scanned: rows count up from the left, columns count
            // down from the top.
            auto indexOf = [n, isRow](int k) { return isRow ? k : n - 1 - k; };
            for (unsigned solution = 0; solution < count; solution += step) {
                const std::vector<LogicHintInfo> clues = ReferenceRuns(solution, n, indexOf);
                auto* group = engine::GameObject::CreateUI("group")->AddComponent<LogicHintGroup>();
                group->isRow = isRow;
                group->mapSize = n;
                // The return value is what the line adds to the number of open lines: 0 for a line
                // without solution cells, which starts complete, and 1 for any other.
                ASSERT_EQ(group->AddLogicHint(clues), solution == 0 ? 0 : 1);
                ASSERT_EQ(group->IsCompleted(), solution == 0);
                for (unsigned filling = 0; filling < count; ++filling) {
                    const std::vector<LogicHintInfo> runs = ReferenceRuns(filling, n, indexOf);
                    // Start and length of every run must agree here, whereas the list below looks
                    // at lengths only.
                    const bool exact = runs == clues;
                    const std::vector<bool> taken = ReferenceByLength(clues, runs);
                    const bool byLength = std::find(taken.begin(), taken.end(), false) == taken.end();
                    // With the check on: complete exactly when the runs are the clues.
                    group->Reopen();
                    // Reopening alone is not enough for a clean start: this matching leaves the
                    // look of clues it doesn't reach, so ticks from the previous filling would
                    // carry over.
                    for (LogicHint* hint : group->logicHints) hint->ChangeColor(false);
                    // The result is the change in the number of open lines: -1 when this call
                    // completes the line, otherwise 0.
                    ASSERT_EQ(group->AutoCheckLogicHints(runs), exact ? -1 : 0) << n << " " << solution << " " << filling;
                    ASSERT_EQ(group->IsCompleted(), exact);
                    // A complete line must not be counted down a second time, and with the check
                    // on a mismatch never adds one back.
                    ASSERT_EQ(group->AutoCheckLogicHints(runs), 0) << "never twice, never re-opened";
                    // True when no filled cell lies outside the solution, that is, when the
                    // filling is a subset of it.
                    if ((filling & ~solution) == 0) {
                        // Only solution cells filled: a clue is ticked exactly when its whole run is.
                        for (LogicHint* hint : group->logicHints) {
                            const LogicHintInfo c = hint->_logicHintInfo;
                            // Within such a filling the cells around a clue's run are empty, so a
                            // fully filled clue appears as a run of exactly its start and length.
                            // Cells 1 and 2 of clue (1, 3) give (1, 2) and no tick.
                            const bool whole = std::find(runs.begin(), runs.end(), c) != runs.end();
                            ASSERT_EQ(hint->isChecked(), whole) << n << " " << solution << " " << filling;
                        }
                    }
                    // With the check off: ticks and completion as the plain definition
                    // says; from complete it re-opens otherwise.
                    group->Reopen();
                    ASSERT_EQ(group->NotAutoCheckLogicHints(runs), byLength ? -1 : 0) << n << " " << solution << " " << filling;
                    // Repeating the same runs changes nothing, whether the line is complete or
                    // open, so the running count stays right.
                    ASSERT_EQ(group->NotAutoCheckLogicHints(runs), 0);
                    ASSERT_EQ(group->IsCompleted(), byLength);
                    for (std::size_t q = 0; q < clues.size(); ++q) {
                        // No ticks were cleared before this matching, so it has to remove stale
                        // ticks as well as set new ones.
                        ASSERT_EQ(group->logicHints[q]->isChecked(), taken[q]) << n << " " << solution << " " << filling;
                    }
                    if (!byLength) {
                        // A line's own clues always match by length, so this completes it first.
                        // The failing runs must then give +1 and open it again.
                        group->NotAutoCheckLogicHints(clues);
                        ASSERT_EQ(group->NotAutoCheckLogicHints(runs), 1) << n << " " << solution << " " << filling;
                        ASSERT_FALSE(group->IsCompleted());
                    }
                }
                engine::Object::Destroy(group->gameObject());
            }
            engine.Frame(1.0f / 60.0f);
        }
    }
}

// The worked row of a 10-cell board: solution cells at x = 1, 2, 3 and 6, 7.
struct WorkedRow {
    // Held as a member so that the engine exists before the constructor's body creates the group
    // and lives as long as the test uses it.
    engine::Engine engine;
    LogicHintGroup* group = nullptr;
    WorkedRow() {
        group = engine::GameObject::CreateUI("row")->AddComponent<LogicHintGroup>();
        group->isRow = true;
        group->mapSize = 10;
        // Each pair is start and length: cells 1 to 3, then cells 6 and 7.
        group->AddLogicHint({{1, 3}, {6, 2}});
    }
    [[nodiscard]] std::vector<bool> Ticks() const {
        return {group->logicHints[0]->isChecked(), group->logicHints[1]->isChecked()};
    }
};

TEST(ClueLines, WorkedExamplesWithTheCheckOn) {
    WorkedRow r;
    // The first clue is matched in place and ticked, but the second has no run yet, so the number
    // of open lines doesn't change.
    EXPECT_EQ(r.group->AutoCheckLogicHints({{1, 3}}), 0);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, false}));
    r.group->logicHints[1]->ChangeColor(true);  // an earlier look the walk does not reach
    EXPECT_EQ(r.group->AutoCheckLogicHints({{1, 3}}), 0);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, true})) << "clue 2 keeps its look";
    // The run (6, 1) starts where clue 2 does but is one cell short. This time the walk reaches
    // the clue, so the look set by hand is taken away.
    EXPECT_EQ(r.group->AutoCheckLogicHints({{1, 3}, {6, 1}}), 0);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(r.group->AutoCheckLogicHints({{1, 3}, {6, 2}}), -1);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, true}));
}

TEST(ClueLines, WorkedExampleOfARunThatStartsLate) {
    WorkedRow r;
    // Cells 2 and 3 belong to clue 1, but the run starts at 2 and not at 1, so it is no match and
    // neither clue is ticked.
    EXPECT_EQ(r.group->AutoCheckLogicHints({{2, 2}}), 0);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{false, false}));
}

TEST(ClueLines, WorkedExamplesWithTheCheckOff) {
    WorkedRow r;
    // The first run, of length 2, passes over the clue 3 and takes the clue 2. Nothing is left for
    // the run of length 3 that follows, so only the second clue is ticked.
    EXPECT_EQ(r.group->NotAutoCheckLogicHints({{0, 2}, {3, 3}, {7, 2}}), 0);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{false, true}));
    // The 3 takes the first clue, the 1 finds none and is passed over, and the 2 takes the second
    // clue, which completes the line.
    EXPECT_EQ(r.group->NotAutoCheckLogicHints({{0, 3}, {4, 1}, {8, 2}}), -1) << "extra runs and places ignored";
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, true}));
    // The line was complete and the clue 2 is now unmatched, so it opens again and the number of
    // open lines goes up by 1.
    EXPECT_EQ(r.group->NotAutoCheckLogicHints({{0, 3}}), 1);
    EXPECT_EQ(r.Ticks(), (std::vector<bool>{true, false}));
}

TEST(ClueLines, ColumnsScanTopDown) {
    BoardFixture f;
    std::vector<std::string> rows(10, std::string(10, '.'));
    // The first string is the top row, so rows[0], rows[1] and rows[7] are y = 9, 8 and 2.
    rows[0][4] = rows[1][4] = rows[7][4] = '#';  // column 4 at y = 9, 8 and 2
    f.Build(rows);
    LogicHintGroup* col = f.logic->colGroups()[4];
    ASSERT_EQ(col->logicHints.size(), 2u);
    // The index is the run's top cell and the length counts downwards, so (9, 2) covers y = 9 and
    // 8.
    EXPECT_EQ(col->logicHints[0]->_logicHintInfo, (LogicHintInfo{9, 2}));
    EXPECT_EQ(col->logicHints[1]->_logicHintInfo, (LogicHintInfo{2, 1}));
    EXPECT_EQ(col->logicHints[0]->text()->text(), "2");
    // A run (9, 2) ticks the clue (9, 2) only as the two topmost cells.
    EXPECT_EQ(col->AutoCheckLogicHints({{8, 2}}), 0);
    EXPECT_FALSE(col->logicHints[0]->isChecked());
    // The first clue is ticked, but the result is still 0 because the clue (2, 1) remains open.
    EXPECT_EQ(col->AutoCheckLogicHints({{9, 2}}), 0);
    EXPECT_TRUE(col->logicHints[0]->isChecked());
}

TEST(ClueLines, ALineWithoutSolutionCellsStartsCompleteAndReopensWithTheCheckOff) {
    BoardFixture f;
    // Options are set before Build, so the board starts with them in force.
    f.autoCheck = false;
    f.Build({"#....", "#....", "#....", "#....", "#...."});
    LogicHintGroup* col = f.logic->colGroups()[2];
    ASSERT_TRUE(col->IsCompleted());
    ASSERT_EQ(col->logicHints.size(), 1u);
    EXPECT_EQ(col->logicHints[0]->text()->text(), "0");
    EXPECT_EQ(col->logicHints[0]->text()->color, LogicHint::CHECK_COLOR);
    // A complete line hides its background by taking alpha 0; opening it again brings the alpha
    // back to 1.
    EXPECT_FLOAT_EQ(col->_image->color.a, 0.0f);
    EXPECT_EQ(f.logic->remainLogicGroupCount, 6) << "column 0 and the five rows";
    // The fill gives column 2 a run of length 1 where its clue is 0, and gives row 2 a run of the
    // length it wants, though in the wrong column.
    f.checker->CheckPadCell({2, 2});
    EXPECT_FALSE(col->IsCompleted());
    EXPECT_FLOAT_EQ(col->_image->color.a, 1.0f);
    EXPECT_TRUE(f.logic->rowGroups()[2]->IsCompleted()) << "row 2 matched by length";
    EXPECT_EQ(f.logic->remainLogicGroupCount, 6) << "column 2 re-opened (+1), row 2 completed (-1)";
    // A second step on the same cell erases the fill, so both lines swap back and the count again
    // goes up one and down one.
    f.checker->CheckPadCell({2, 2});
    EXPECT_TRUE(col->IsCompleted());
    EXPECT_FALSE(f.logic->rowGroups()[2]->IsCompleted());
    EXPECT_EQ(f.logic->remainLogicGroupCount, 6);
}

TEST(ClueLines, SwitchingTheCheckOnReopensLinesCompletedByLengthAlone) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build({".....", ".....", ".###.", ".....", "....."});
    f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 2}, 3);  // x = 0 … 2: length 3, wrong place
    LogicHintGroup* row = f.logic->rowGroups()[2];
    ASSERT_TRUE(row->IsCompleted());
    const int remaining = f.logic->remainLogicGroupCount;
    // The check goes on; the fill outside the solution has become a wrong mark.
    f.autoCheck = true;
    // Only cells marked with colour enter the runs, so the wrong mark at x = 0 drops out and row 2
    // now reads (1, 2) against its clue (1, 3).
    f.SetCells({".....", ".....", "!##..", ".....", "....."});
    // The result is the number of lines opened. Columns 1 and 2 still match their clues exactly,
    // so row 2 is the only one.
    EXPECT_EQ(f.logic->ReopenMismatchedLines(f.checker->colorMarkedChecker()), 1);
    EXPECT_FALSE(row->IsCompleted());
    EXPECT_EQ(f.logic->remainLogicGroupCount, remaining + 1);
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    EXPECT_FALSE(row->IsCompleted()) << "the board cannot finish with a solution cell empty";
    EXPECT_FALSE(f.logic->IsComplete());
    // The last solution cell turns the run into (1, 3), which now matches in both place and
    // length.
    f.checker->CheckPadCell({3, 2});
    EXPECT_TRUE(row->IsCompleted());
}

TEST(ClueDisplay, MarksColoursAndHighlights) {
    struct Case {
        int n;
        std::vector<std::string> marks;
    };
    // A number stands at every fifth boundary inside the board; the two edges get none, so a
    // 5-cell board has no marks at all.
    for (const Case& c : {Case{5, {}}, Case{10, {"5"}}, Case{20, {"5", "10", "15"}}}) {
        BoardFixture f;
        f.Prepare(std::vector<std::string>(static_cast<std::size_t>(c.n), std::string(static_cast<std::size_t>(c.n), '#')));
        // The mark controllers are attached between Prepare and the first frame, so that the start
        // step finds them and fills them.
        f.logic->rowGraduationController = engine::GameObject::Create("rowMarks")->AddComponent<GraduationController>();
        f.logic->colGraduationController = engine::GameObject::Create("colMarks")->AddComponent<GraduationController>();
        f.engine().Frame(1.0f / 60.0f);
        for (GraduationController* g : {f.logic->rowGraduationController, f.logic->colGraduationController}) {
            std::vector<std::string> texts;
            for (engine::Transform* t : g->_childTransforms) texts.push_back(t->gameObject()->GetComponent<engine::Text>()->text());
            EXPECT_EQ(texts, c.marks) << c.n;
        }
        if (c.n == 20) {
            // Every cell is a solution cell, so each line has a single clue equal to the side,
            // here 20.
            LogicHint* twelveOrMore = f.logic->rowGroups()[0]->logicHints[0];
            EXPECT_EQ(twelveOrMore->text()->text(), "20");
            EXPECT_EQ(twelveOrMore->text()->color, LogicHint::TWO_DIGIT_COLOR);
            twelveOrMore->ChangeColor(true);
            // The tick colour takes precedence over the colour for two-digit clues.
            EXPECT_EQ(twelveOrMore->text()->color, LogicHint::CHECK_COLOR);
        }
    }
    BoardFixture f;
    f.Build({"#....", ".....", ".....", ".....", "....."});
    // The arguments are a column and a row. Column 1 holds no solution cell and is complete, while
    // row 4 holds the only one and is open, so only row 4 may light up.
    f.logic->ChangeLogicGroupColor(1, 4, true);
    EXPECT_EQ(f.logic->colGroups()[1]->_image->color.a, 0.0f) << "a complete line stays invisible";
    EXPECT_EQ(f.logic->rowGroups()[4]->_image->color, LogicHintGroup::HIGHLIGHT_COLOR);
    f.logic->ChangeLogicGroupColor(1, 4, false);
    EXPECT_EQ(f.logic->rowGroups()[4]->_image->color, LogicHintGroup::BASIC_COLOR);
}

TEST(ClueDisplay, StripsFollowTheZoomAlongTheLinesOnly) {
    BoardFixture f;
    f.Prepare({"##...", ".....", ".....", ".....", "....#"});
    auto* zoom = engine::GameObject::Create("zoom")->AddComponent<ZoomController>();
    f.logic->zoomController = zoom;
    f.logic->transform()->SetPosition({10.0f, 20.0f, 0.0f});
    f.logic->rowHolder = engine::GameObject::Create("rowHolder")->transform();
    f.logic->colHolder = engine::GameObject::Create("colHolder")->transform();
    f.logic->rowGraduationController = engine::GameObject::Create("rowMarks")->AddComponent<GraduationController>();
    f.logic->colGraduationController = engine::GameObject::Create("colMarks")->AddComponent<GraduationController>();
    f.engine().Frame(1.0f / 60.0f);

    // The event is raised by hand in place of a real zoom. Holders shrink by 1 / 2 on one axis and
    // their clues by 1 / 2 on the other.
    zoom->OnChangedScale.Invoke(2.0f);
    EXPECT_EQ(f.logic->rowHolder->localScale(), engine::Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(f.logic->colHolder->localScale(), engine::Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(f.logic->rowGroups()[4]->logicHints[0]->transform()->localScale(), engine::Vector3(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(f.logic->colGroups()[0]->logicHints[0]->transform()->localScale(), engine::Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_TRUE(f.logic->rowGraduationController->gameObject()->activeSelf());
    zoom->OnChangedScale.Invoke(1.0f);
    EXPECT_FALSE(f.logic->colGraduationController->gameObject()->activeSelf()) << "marks only while zoomed in";

    // Panning: the row strip keeps its x, the column strip its y.
    f.logic->rowHolder->SetPosition({55.0f, 70.0f, 0.0f});
    f.logic->colHolder->SetPosition({55.0f, 70.0f, 0.0f});
    zoom->OnMove.Invoke();
    // The fixed coordinate is measured from the clue object at (10, 20): the row strip's x returns
    // to 10 - 2 = 8 and the column strip's y to 20 + 2 = 22, while the other axis keeps 70 or 55.
    EXPECT_EQ(f.logic->rowHolder->position(), engine::Vector3(8.0f, 70.0f, 0.0f));
    EXPECT_EQ(f.logic->colHolder->position(), engine::Vector3(55.0f, 22.0f, 0.0f));
}

}  // namespace
}  // namespace game::testing
