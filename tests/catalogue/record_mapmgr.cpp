// The registry's completion records and saved boards: its start step and the
// operations the board and the screens call, over a data folder and a fake
// game-services client.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BitArray.h"
#include "catalogue/ConvertUtill.h"
#include "catalogue/MapData.h"
#include "catalogue/MapMgr.h"
#include "catalogue/SaveDataFile.h"
#include "catalogue/SettingMgr.h"
#include "catalogue/StorageNotice.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "online/GameServiceMgr.h"
#include "online/Toast.h"
#include "tests/online/FakeGameServices.h"

namespace game {
namespace {

using engine::Log;
constexpr float kFrame = 1.0f / 60.0f;

// The width is fixed at 16 bits, the length of a record for 9 to 16 puzzles. It therefore matches
// byte for byte what a registry of ten puzzles stores, and the numbers passed in must stay below
// 16.
std::vector<std::uint8_t> Bits(std::initializer_list<int> set) {
    BitArray bits(16);
    for (int n : set) bits.Set(static_cast<std::size_t>(n), true);
    return bits.ToBytes();
}

// Runs the real MapMgr over a folder of its own. SetUp places the data path, the key store and the
// fake client before a test calls Start, because the start step reads from them.
class MapMgrRecords : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The process id and the test name together keep tests that run at the same time out of
        // each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("nonogram-mapmgr-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, so the tests begin
        // without a store or saved boards.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Device::Main().SetDataPath(folder);
        engine::KeyValueStore::Open(folder / "settings.store");
        GameServiceMgr::Instance()->UseClient(fake);
    }
    void TearDown() override {
        puzzles.clear();
        std::filesystem::remove_all(folder);
    }
    // Registers `count` 5 x 5 puzzles and runs the start step.
    MapMgr* Start(int count) {
        // The puzzles are registered before the frame that runs the start step, so that step can
        // mark them. Their numbers equal their positions in the vector.
        for (int i = 0; i < count; ++i) {
            puzzles.push_back(std::make_unique<MapData>("p" + std::to_string(i), DataRect{0, 0, 5}, atlas));
        }
        MapMgr* mgr = MapMgr::Instance();
        // The start step runs in this first frame, so its marks and notices can be checked once
        // Start returns.
        engine.Frame(kFrame);
        return mgr;
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            engine.Frame(kFrame);
            fake->AnswerAll();
        }
    }
    engine::Engine engine;
    std::filesystem::path folder;
    std::shared_ptr<FakeGameServices> fake = std::make_shared<FakeGameServices>();
    std::shared_ptr<engine::Texture2D> atlas = std::make_shared<engine::Texture2D>(5, 5);
    // The registry hands out pointers to these records. Holding them by unique_ptr keeps their
    // addresses valid when the vector grows.
    std::vector<std::unique_ptr<MapData>> puzzles;
};

TEST_F(MapMgrRecords, TheStartStepMarksFinishedAndSavedPuzzlesAndMergesTheCloudCopy) {
    engine::KeyValueStore::Main().SetString("LocalCompleteData", ConvertUtill::ByteToString(Bits({1})));
    fake->authenticated = true;
    fake->cloud = Bits({2});
    {
        // The file object lives in its own block and is gone before the MapMgr starts and opens
        // the same path.
        SaveDataFile file(folder / SaveDataFile::FILE_NAME);
        SaveDataFile::CreateXml(file.path(), SaveDataFile::ROOT_NAME);
        ASSERT_TRUE(file.SaveMap({3, true, 2, 1, std::string(25, '1')}));
        // There are ten puzzles, so 99 names none of them. The entry must be passed over without
        // marking another puzzle, which is why the count of saved puzzles below is 1.
        ASSERT_TRUE(file.SaveMap({99, true, 2, 1, std::string(25, '1')}));
    }
    MapMgr* mgr = Start(10);
    EXPECT_TRUE(mgr->GetMapData(1)->IsCompleted());
    EXPECT_FALSE(mgr->GetMapData(2)->IsCompleted()) << "the cloud answers later";
    EXPECT_TRUE(mgr->GetMapData(3)->IsSaved());
    EXPECT_EQ(std::count_if(puzzles.begin(), puzzles.end(), [](const auto& p) { return p->IsSaved(); }), 1);
    Settle();
    EXPECT_TRUE(mgr->GetMapData(2)->IsCompleted());
    // Puzzle 1 comes from the local record and puzzle 2 from the cloud. Puzzle 3 has a saved board
    // but is not finished and does not count.
    EXPECT_EQ(mgr->CompleteCount(), 2);

    mgr->SaveLocalCompleteData(9);
    mgr->SaveLocalCompleteData(400);  // not a puzzle: ignored
    Settle();
    EXPECT_EQ(fake->cloud, Bits({1, 2, 9}));
    EXPECT_EQ(engine::KeyValueStore::Main().GetString("LocalCompleteData"), ConvertUtill::ByteToString(Bits({1, 2, 9})));
    EXPECT_FALSE(mgr->IsAllClear());
}

TEST_F(MapMgrRecords, SavedBoardsFollowTheCurrentPuzzleAndIsSavedMirrorsTheFile) {
    MapMgr* mgr = Start(6);
    EXPECT_TRUE(std::filesystem::exists(folder / SaveDataFile::FILE_NAME)) << "made at the first start";
    MapData* board = mgr->GetMapData(4);
    mgr->SetCurMapData(board);
    // The starting values are ones a failed read must replace, so the checks below show that hints
    // is reset to 0 and the text to empty.
    int hints = -1, lives = -1;
    std::string state = "x";
    EXPECT_FALSE(mgr->GetSaveInfos(hints, lives, state));
    EXPECT_EQ(hints, 0);
    EXPECT_EQ(state, "");

    // A 5 by 5 board is stored as 25 characters, one for each cell. Saving also sets the puzzle's
    // IsSaved flag, with no reload.
    ASSERT_TRUE(mgr->SaveMap(4, false, 2, 1, std::string(25, '2')));
    EXPECT_TRUE(board->IsSaved());
    ASSERT_TRUE(mgr->GetSaveInfos(hints, lives, state));
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(lives, 1);

    // Removes the entry of the current puzzle and returns it, so the caller can put the same entry
    // back with AddSavedMap. The flag follows both steps, and the board's text comes back
    // unchanged.
    pugi::xml_node entry = mgr->DeleteSavedMap();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(board->IsSaved());
    EXPECT_FALSE(mgr->GetSaveInfos(hints, lives, state));
    mgr->AddSavedMap(entry);
    EXPECT_TRUE(board->IsSaved());
    ASSERT_TRUE(mgr->GetSaveInfos(hints, lives, state));
    EXPECT_EQ(state, std::string(25, '2'));
}

// A damaged store at start: the completion record and every other key that
// still reads are kept, and the player is told once, in their language.
TEST_F(MapMgrRecords, ADamagedStoreKeepsTheCompletionRecordAndTellsThePlayerOnce) {
    std::string text = engine::KeyValueStore::Encode(
        {{"LocalCompleteData", ConvertUtill::ByteToString(Bits({1, 4}))}, {"UseBgm", 0}, {"ItemPage", 1}});
    // Replaces twelve characters with twelve, changing just the value. The line no longer holds a
    // number and the checksum no longer fits the text, which are the two faults listed in the dump
    // below.
    text.replace(text.find("i ItemPage 1"), 12, "i ItemPage ?");
    { std::ofstream(folder / "settings.store", std::ios::binary) << text; }
    // SetUp opened the store while the folder was empty, so it is opened again to read the damaged
    // file, and before Start so that the registry loads from it.
    engine::KeyValueStore::Open(folder / "settings.store");
    MapMgr* mgr = Start(6);
    EXPECT_TRUE(mgr->GetMapData(1)->IsCompleted());
    EXPECT_TRUE(mgr->GetMapData(4)->IsCompleted());
    EXPECT_EQ(mgr->CompleteCount(), 2);
    // The fallback is 1 and the stored value is 0, so getting 0 shows that the key itself was
    // read.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("UseBgm", 1), 0);
    EXPECT_FALSE(engine::KeyValueStore::Main().HasKey("ItemPage")) << "the damaged line";

    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->text(), StorageNotice::Text(StorageNotice::Kind::Damaged, SettingMgr::LANGUAGE()));
    // The start step has already told the player, so asking for the same notice again is refused
    // and returns false.
    EXPECT_FALSE(StorageNotice::Tell(StorageNotice::Kind::Damaged, SettingMgr::LANGUAGE())) << "once per run";
    const engine::Json file = engine::StateDump::Section("storeFile");
    // The damaged file is kept under a second name, while the store stays writable under its own.
    EXPECT_EQ(file.Find("setAside")->AsString(), "settings.store.bad");
    EXPECT_EQ(file.Find("damage")->AsString(), "1 line does not read, the checksum does not match");
    EXPECT_TRUE(file.Find("writable")->AsBool());
}

// A saved-boards path the game cannot write: said once in the log, the dump
// and to the player; boards are still kept for the run.
TEST_F(MapMgrRecords, ASavedBoardsPathThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    // A folder under the file's name blocks writing whatever rights the user has, so the test also
    // works for a user whom file permissions do not stop.
    std::filesystem::create_directories(folder / SaveDataFile::FILE_NAME);
    MapMgr* mgr = Start(6);
    int errors = 0;
    for (const engine::LogLine& line : Log::Lines()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    ASSERT_NE(Toast::Current(), nullptr);
    EXPECT_EQ(Toast::Current()->text(), StorageNotice::Text(StorageNotice::Kind::NotWritable, SettingMgr::LANGUAGE()));
    const engine::Json boards = engine::StateDump::Section("savedBoards");
    EXPECT_FALSE(boards.Find("writable")->AsBool());
    EXPECT_EQ(boards.Find("writeProblem")->AsString(), "a folder is in its place");

    mgr->SetCurMapData(mgr->GetMapData(2));
    // Saving reports success although nothing can reach the disk, because the board is held in
    // memory and read back from there.
    ASSERT_TRUE(mgr->SaveMap(2, true, 1, 1, std::string(25, '1')));
    EXPECT_TRUE(mgr->GetMapData(2)->IsSaved());
    int hints = 0, lives = 0;
    std::string state;
    ASSERT_TRUE(mgr->GetSaveInfos(hints, lives, state));
    EXPECT_EQ(state, std::string(25, '1'));
    // The log has not been cleared, so the count covers the whole run. A second message from
    // SaveMap would make it 2.
    errors = 0;
    for (const engine::LogLine& line : Log::Lines()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1) << "nothing more is said";
}

}  // namespace
}  // namespace game
