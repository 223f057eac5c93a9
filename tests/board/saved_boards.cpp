// The board's saved entry: written when the app pauses or quits (only after a
// change, never for a finished or lost board), restored at the board's start
// with its cells, hints, lives and automatic check, and started fresh when the
// entry does not fit. Each run is a new engine over the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/SaveDataFile.h"
#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/KeyValueStore.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;
using Entry = SaveDataFile::SaveEntry;
constexpr float kFrame = 1.0f / 60.0f;

// Rows top first. Row y = 3 holds no solution cell: the start step crosses it
// when the automatic fill is on.
const std::vector<std::string> kPicture = {
    "#.#.#",  // y = 4
    ".....",  // y = 3
    "#####",  // y = 2
    "..#..",  // y = 1
    "..#..",  // y = 0
};

class SavedBoards : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(NONOGRAM_BINARY_DIR) / "saved_boards" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Device::Main().SetDataPath(folder);
        engine::KeyValueStore::Main().DeleteAll();
        ASSERT_TRUE(SaveDataFile::CreateXml(File().path(), SaveDataFile::ROOT_NAME));
    }
    void TearDown() override {
        board.reset();
        engine::Device::Main().SetDataPath({});
        engine::KeyValueStore::Main().DeleteAll();
    }

    [[nodiscard]] SaveDataFile File() const { return SaveDataFile(folder / SaveDataFile::FILE_NAME); }
    [[nodiscard]] std::optional<Entry> Saved(int cells = 25) const { return File().GetSaveInfos(0, cells); }

    // A new run: the engine, the settings with the stored options, then the
    // start steps (MapMgr indexes the file, the board starts). The rules read
    // the automatic check from the settings, as in the game.
    BoardFixture& Run(bool autoFill = false, bool forceSaved = false) {
        board.reset();
        board = std::make_unique<BoardFixture>();
        board->autoFill = autoFill;
        BoardServices::Current().useAutoCheck = nullptr;
        settings = engine::GameObject::Create("SettingMgr")->AddComponent<SettingMgr>();
        board->Prepare(kPicture);
        board->map->SetIsSaved(forceSaved);
        board->engine().Frame(kFrame);
        return *board;
    }
    // The shown crosses (pooled copies that are active).
    [[nodiscard]] int ShownCrosses() const {
        int shown = 0;
        board->engine().ForEachObject([&shown](engine::GameObject* go) {
            if (go->name() == "pf_cross" && go->activeInHierarchy()) ++shown;
        });
        return shown;
    }
    [[nodiscard]] engine::Color CrossColor(int x, int y) const {
        const MapCell& cell = board->checker->GetCell(x, y);
        return cell.Cross ? cell.Cross->GetComponent<engine::SpriteRenderer>()->color : engine::Color{};
    }

    std::filesystem::path folder;
    std::unique_ptr<BoardFixture> board;
    SettingMgr* settings = nullptr;
};

TEST_F(SavedBoards, PauseWritesTheBoardAndTheNextRunFindsItAgain) {
    BoardFixture& first = Run();
    first.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);  // row y = 2 filled
    first.checker->CheckTouchCells(Dir::Right, {1, 4}, 1);  // outside the solution: red cross, a life
    first.checker->IsColorMark = false;
    first.checker->CheckTouchCells(Dir::Right, {0, 3}, 2);  // two grey crosses
    first.hint->RemainedHintCount = 1;
    first.hint->OnUseHint(1);
    const std::vector<std::string> played = first.Cells();
    const int remaining = first.logic->remainLogicGroupCount;
    ASSERT_EQ(first.life->GetLifeCount(), 1);

    first.engine().Pause(false);  // resuming writes nothing
    EXPECT_FALSE(Saved());
    first.engine().Pause(true);
    const std::optional<Entry> entry = Saved();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->saveInfos, "0000000000111112200003000") << "rows from y = 0, each from x = 0";
    EXPECT_EQ(entry->hintCount, 1);
    EXPECT_EQ(entry->lifeCount, 1);
    EXPECT_TRUE(entry->isAutoCheck);
    EXPECT_TRUE(first.map->IsSaved());
    EXPECT_FALSE(first.checker->isSave);

    BoardFixture& second = Run();
    EXPECT_EQ(second.Cells(), played);
    EXPECT_EQ(second.life->GetLifeCount(), 1) << "the saved lives, not a new board's";
    EXPECT_EQ(second.checker->lifeCount, 1);
    EXPECT_EQ(second.hint->RemainedHintCount, 1);
    EXPECT_EQ(second.checker->hintCount, 1);
    EXPECT_EQ(CrossColor(1, 4), MapChecker::WRONG_COLOR);
    EXPECT_EQ(CrossColor(0, 3), MapChecker::CROSS_COLOR);
    EXPECT_EQ(ShownCrosses(), 3);
    EXPECT_EQ(second.renderer->texture()->GetPixel32(0, 2), (engine::Color32{200, 40, 10, 255}));
    EXPECT_TRUE(second.sounds.empty()) << "restoring a red cross costs nothing and plays nothing";
    EXPECT_EQ(second.logic->remainLogicGroupCount, remaining) << "every line re-examined";
    EXPECT_LT(remaining, 9);
    EXPECT_FALSE(second.checker->isSave) << "a restored board is not written again until it changes";
}

TEST_F(SavedBoards, PauseAndQuitWriteOnlyAfterAChange) {
    BoardFixture& first = Run();
    first.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
    first.engine().Pause(true);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->saveInfos.substr(10, 5), "11000");

    // With nothing changed since, the next pause leaves the file alone (here: emptied).
    ASSERT_TRUE(SaveDataFile::CreateXml(File().path(), SaveDataFile::ROOT_NAME));
    first.engine().Pause(false);
    first.engine().Pause(true);
    EXPECT_FALSE(Saved());
    first.checker->CheckTouchCells(Dir::Right, {2, 2}, 1);
    first.engine().Quit();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->saveInfos.substr(10, 5), "11100");
}

TEST_F(SavedBoards, NothingIsWrittenWithoutTheFileOrForAFinishedBoard) {
    BoardFixture& first = Run();
    std::filesystem::remove(File().path());  // gone while the game runs
    first.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
    first.engine().Pause(true);
    EXPECT_FALSE(File().Exists()) << "a removed file is not made by a save";
    EXPECT_FALSE(first.map->IsSaved());
    EXPECT_TRUE(first.checker->isSave) << "still to be written";

    ASSERT_TRUE(SaveDataFile::CreateXml(File().path(), SaveDataFile::ROOT_NAME));
    BoardFixture& second = Run();
    for (int r = 0; r < 5; ++r) {
        for (int x = 0; x < 5; ++x) {
            if (kPicture[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '#') {
                second.checker->CheckPadCell({x, 4 - r});
            }
        }
    }
    ASSERT_TRUE(second.logic->IsComplete());
    second.engine().Pause(true);
    second.engine().Quit();
    EXPECT_FALSE(Saved()) << "a finished puzzle's entry is gone for good";
    EXPECT_FALSE(second.map->IsSaved());
}

TEST_F(SavedBoards, ABoardOutsideTheCatalogueIsNeverSaved) {
    ASSERT_TRUE(File().SaveMap({0, true, 3, 2, std::string(25, '0')}));
    board = std::make_unique<BoardFixture>();
    board->Prepare(kPicture);
    // The tutorial's kind of board: not registered, so its number (0) is not its own.
    MapData howTo("howto", DataRect{0, 0, 5}, board->atlas, true);
    board->mapMgr->SetCurMapData(&howTo);
    board->engine().Frame(kFrame);
    board->checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
    board->engine().Pause(true);
    board->engine().Quit();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->saveInfos, std::string(25, '0')) << "puzzle 0's board is left alone";
}

TEST_F(SavedBoards, ABoardSavedWithTheCheckOffResumesWithItOff) {
    engine::KeyValueStore::Main().SetInt(SettingKeys::UseAutoCheck, 0);
    BoardFixture& first = Run();
    ASSERT_FALSE(settings->UseAutoCheck());
    first.checker->CheckTouchCells(Dir::Right, {0, 3}, 2);  // accepted: the check is off
    first.engine().Pause(true);
    ASSERT_TRUE(Saved());
    EXPECT_FALSE(Saved()->isAutoCheck);

    engine::KeyValueStore::Main().SetInt(SettingKeys::UseAutoCheck, 1);
    BoardFixture& second = Run();
    EXPECT_FALSE(settings->UseAutoCheck()) << "the board's own check for this run";
    EXPECT_FALSE(second.checker->autocheck);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(SettingKeys::UseAutoCheck), 1) << "the stored option is kept";
    EXPECT_EQ(second.Cells()[1], "##...") << "fills outside the solution come back as fills, not red crosses";
    EXPECT_EQ(second.life->GetLifeCount(), Saved()->lifeCount);
    EXPECT_FALSE(second.life->gameObject()->activeSelf()) << "lives are hidden while the check is off";
    EXPECT_TRUE(second.undo->prevMotions.empty()) << "the restore is no undo step";
    EXPECT_TRUE(second.checker->motions().empty());
}

// A saved fill or red cross on a line without solution cells comes back as it
// was, over the cross the start step laid there, and that cross goes back to
// its pool.
TEST_F(SavedBoards, SavedMarksReplaceTheStartStepsAutomaticCrosses) {
    struct Case {
        const char* name;
        bool autoCheck;
        std::string row3;  // the saved row y = 3, x = 0 … 4
        std::string cells;
        int crosses;
    };
    const std::vector<Case> cases = {
        {"a fill made with the check off", false, "12222", "#xxxx", 4},
        {"a red cross made with the check on", true, "32222", "!xxxx", 5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveDataFile::CreateXml(File().path(), SaveDataFile::ROOT_NAME));
        ASSERT_TRUE(File().SaveMap({0, c.autoCheck, 3, 2, "000000000000000" + c.row3 + "00000"}));
        BoardFixture& f = Run(/*autoFill=*/true);
        EXPECT_EQ(f.Cells()[1], c.cells) << c.name;
        EXPECT_EQ(ShownCrosses(), c.crosses) << c.name << ": one cross per crossed cell";
        if (c.row3[0] == '3') {
            EXPECT_EQ(CrossColor(0, 3), MapChecker::WRONG_COLOR) << c.name;
        }
        if (c.row3[0] == '1') {
            EXPECT_EQ(f.renderer->texture()->GetPixel32(0, 3), engine::Color32::From(MapRenderer::BASIC_COLOR))
                << c.name;
        }
        EXPECT_EQ(f.life->GetLifeCount(), 2) << c.name;
    }
}

// An entry that does not fit the board (the file may be old or damaged) is not
// used: the board starts fresh, and its next save replaces the entry.
TEST_F(SavedBoards, AnEntryThatDoesNotFitStartsTheBoardFresh) {
    for (const std::string& states : {std::string("0123"), std::string(24, '1') + "7", std::string(30, '2')}) {
        ASSERT_TRUE(SaveDataFile::CreateXml(File().path(), SaveDataFile::ROOT_NAME));
        ASSERT_TRUE(File().SaveMap({0, true, 0, 9, states}));
        BoardFixture& f = Run(false, /*forceSaved=*/true);  // as if indexed by a build that took it
        EXPECT_EQ(f.Cells(), std::vector<std::string>(5, ".....")) << states;
        EXPECT_EQ(f.life->GetLifeCount(), 5 / 5 + 1) << states;
        EXPECT_EQ(f.hint->RemainedHintCount, 3) << states;

        f.checker->CheckTouchCells(Dir::Right, {0, 2}, 1);
        f.engine().Pause(true);
        ASSERT_TRUE(Saved()) << states;
        EXPECT_EQ(Saved()->saveInfos, "0000000000100000000000000") << states;
        EXPECT_EQ(Saved()->lifeCount, 2) << states;
    }
}

TEST_F(SavedBoards, ARevivalWritesTheBoardWithItsNewLives) {
    BoardFixture& f = Run();
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 1);
    f.engine().Pause(true);
    ASSERT_TRUE(Saved());
    f.checker->CheckTouchCells(Dir::Right, {1, 3}, 1);
    f.checker->CheckTouchCells(Dir::Right, {3, 3}, 1);  // the last life
    ASSERT_TRUE(f.checker->IsFail());
    EXPECT_FALSE(Saved()) << "the loss removes the entry at once";
    EXPECT_FALSE(f.map->IsSaved());
    f.hint->RemainedHintCount = 2;  // a change while lost
    f.hint->OnUseHint(2);
    f.engine().Pause(true);
    EXPECT_FALSE(Saved()) << "a lost board is never written";

    f.life->GetReward();
    f.engine().Frame(kFrame);
    ASSERT_FALSE(f.checker->IsFail());
    const std::optional<Entry> revived = Saved();
    ASSERT_TRUE(revived);
    EXPECT_EQ(revived->saveInfos, "0000000000100000303000000");
    EXPECT_EQ(revived->lifeCount, f.life->rewardLife);
    EXPECT_EQ(revived->hintCount, 2);
    EXPECT_TRUE(f.map->IsSaved());
}

}  // namespace
}  // namespace game::testing
