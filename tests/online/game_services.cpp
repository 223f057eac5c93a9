// Sign-in, achievements and the cloud saved game: the managers against a fake
// client, and the local account in a data folder through the real frame loop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/KeyCode.h"
#include "engine/KeyValueStore.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "catalogue/SettingMgr.h"
#include "online/AchievementIds.h"
#include "online/AchievementsOverlay.h"
#include "online/CloudSaveMgr.h"
#include "online/GameServiceMgr.h"
#include "online/LocalGameServices.h"
#include "tests/online/FakeGameServices.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Log;
constexpr float kFrame = 1.0f / 60.0f;

// The level must match exactly but the text only in part. Lines pile up during a test, so a match
// may come from any earlier step of the same test.
bool Logged(engine::LogLevel level, std::string_view text) {
    return std::any_of(Log::Lines().begin(), Log::Lines().end(), [&](const engine::LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

// An empty component that gives the tests something to start coroutines on.
struct Host : engine::Component {};

// Gives each test its own engine, an empty log and key-value store, and a host object for
// coroutines.
class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        engine::KeyValueStore::Main().DeleteAll();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    engine::Engine engine;
    Host* host = nullptr;
};

// Puts the fake client behind the manager. Nothing is answered until the test says so, which lets
// a test stop between a request and its answer or choose the status of each.
class WithFake : public OnlineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so the log and the stored keys are already empty when the
        // manager takes the fake client.
        OnlineTest::SetUp();
        GameServiceMgr::Instance()->UseClient(fake);
    }
    // Starts a cloud read and records what its action got.
    void StartRead() {
        // Counting the calls as well as keeping the result lets a test tell an action that never
        // ran, or ran twice, from one that ran once with a default-looking result.
        host->StartCoroutine(CloudSaveMgr::Instance()->LoadFromCloudRoutin([this](const CloudSaveMgr::LoadResult& r) {
            ++actions;
            lastResult = r;
        }));
    }
    std::shared_ptr<FakeGameServices> fake = std::make_shared<FakeGameServices>();
    int actions = 0;
    CloudSaveMgr::LoadResult lastResult;
};

TEST_F(WithFake, UnlockingFollowsTheSignInAndWritesOneKeyPerIndex) {
    for (int k = 0; k < 3; ++k) GameServiceMgr::UnlockAchievement(k);
    EXPECT_TRUE(fake->unlocked.empty()) << "signed out: nothing";
    // The key is spelled exactly as the manager stores it. The checks further down read the same
    // spelling with a value, so this one cannot pass merely by asking for a wrong name.
    EXPECT_FALSE(engine::KeyValueStore::Main().HasKey("Acievement_Unlock0"));

    fake->authenticated = true;
    for (int k = 0; k < 3; ++k) GameServiceMgr::UnlockAchievement(k);
    // The table ends at index 19, so 25 has no id to send and the client sees only three unlocks.
    // Its key is still written, as the loop below expects.
    GameServiceMgr::UnlockAchievement(25);
    EXPECT_EQ(fake->unlocked, (std::vector<std::string>{"achievement_i_brought_a_pretty_bowl",
                                                         "achievement_i_read_interesting_books",
                                                         "achievement_eat_a_sweet_cake"}));
    for (const char* key : {"Acievement_Unlock0", "Acievement_Unlock1", "Acievement_Unlock2", "Acievement_Unlock25"}) {
        EXPECT_EQ(engine::KeyValueStore::Main().GetInt(key), 1) << key;
    }
}

TEST_F(WithFake, TheAchievementsScreenSignsInFirstAndOpensOnlyOnSuccess) {
    fake->authAnswer = false;
    GameServiceMgr::Instance()->ShowAchievementUI();
    // Only the sign-in is queued at this point; the screen has to wait for its answer.
    ASSERT_EQ(fake->Kinds(), "auth");
    fake->AnswerAll();
    EXPECT_EQ(fake->achievementScreens, 0) << "a cancelled sign-in opens nothing";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "sign-in failed"));

    fake->authAnswer = true;
    int signedIn = 0;
    auto connection = GameServiceMgr::Instance()->OnSignedIn.Connect([&] { ++signedIn; });
    GameServiceMgr::Instance()->ShowAchievementUI();
    fake->AnswerAll();
    EXPECT_EQ(fake->achievementScreens, 1);
    EXPECT_EQ(signedIn, 1);
    bool answer = false;
    // No request is answered after this call, so a true result can only have been set inside
    // SignIn itself.
    GameServiceMgr::Instance()->SignIn([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer) << "already signed in: answered at once";
    EXPECT_EQ(fake->Kinds(), "");
}

TEST_F(WithFake, TheRunnersSignInHookWaitsForTheAnswerEitherWay) {
    GameServiceMgr::RegisterHooks();
    // The refusal goes first because an accepted sign-in leaves the fake authenticated. Sign-in is
    // then answered at once, and there would be no wait left to check.
    for (bool accept : {false, true}) {
        fake->authAnswer = accept;
        bool answered = false;
        engine::GameHooks::StartSignIn([&] { answered = true; });
        EXPECT_FALSE(answered);
        fake->AnswerAll();
        EXPECT_TRUE(answered) << accept;
    }
    EXPECT_TRUE(engine::StateDump::Section("online").At("signedIn")->AsBool());
}

TEST_F(WithFake, AReadOfAnEmptySavedGameLogsAndHandsOverNothing) {
    fake->authenticated = true;
    StartRead();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Loading game progress from the cloud."));
    // Answers two requests in turn: the open, and the read that is queued by the open's answer.
    fake->AnswerAll();
    // The coroutine needs a frame to notice the answer and run its action.
    Frames(1);
    EXPECT_EQ(actions, 1);
    // An empty saved game is a success without data, not a failure: the result is ok, yet nothing
    // is kept as loaded data.
    EXPECT_TRUE(lastResult.ok);
    EXPECT_TRUE(lastResult.data.empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "No Data saved to the cloud"));
    EXPECT_FALSE(CloudSaveMgr::Instance()->loadedData().has_value());
}

TEST_F(WithFake, FailedRequestsAreWarningsAndStillEndTheRead) {
    fake->authenticated = true;
    StartRead();
    // The open itself fails here. The expected message joins the text and the status name without
    // a space, so the match depends on that exact form.
    ASSERT_TRUE(fake->Answer(SavedGameRequestStatus::TimeoutError));
    Frames(1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(lastResult.ok);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Error opening Saved GameTimeoutError"));

    // Starting again works only if the failed read gave up its place, since a second read is
    // refused while one runs. This time the open succeeds and the read after it fails.
    StartRead();
    ASSERT_TRUE(fake->Answer());
    ASSERT_TRUE(fake->Answer(SavedGameRequestStatus::InternalError));
    Frames(1);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(lastResult.ok);

    // A write takes two requests, the open and the commit. The commit fails, and the count of
    // running writes must still come back to 0.
    CloudSaveMgr::Instance()->SaveToCloud({1});
    ASSERT_TRUE(fake->Answer());
    ASSERT_TRUE(fake->Answer(SavedGameRequestStatus::InternalError));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Error SavingInternalError"));
    EXPECT_EQ(CloudSaveMgr::Instance()->writesInFlight(), 0);
}

TEST_F(WithFake, SignedOutOrWhileAnotherReadRunsTheReadEndsAtOnce) {
    // Signed out, the coroutine ends without calling its action, so a caller cannot count on being
    // called back.
    StartRead();
    CloudSaveMgr::Instance()->SaveToCloud({1, 2});
    EXPECT_EQ(fake->Kinds(), "") << "signed out: no request at all";
    Frames(2);
    EXPECT_EQ(actions, 0);

    fake->authenticated = true;
    StartRead();
    // The second read finds the first still running and ends without a request or an action, which
    // is why one open is queued and one action counted.
    StartRead();
    EXPECT_EQ(fake->Kinds(), "open");
    fake->AnswerAll();
    Frames(1);
    EXPECT_EQ(actions, 1);
}

TEST_F(WithFake, AWriteNeverAnswersARead) {
    fake->authenticated = true;
    fake->cloud = {7};
    // The queue becomes the read's open followed by the write's open, both of the same kind, so
    // the manager must keep their answers apart.
    StartRead();
    CloudSaveMgr::Instance()->SaveToCloud({9});
    EXPECT_TRUE(CloudSaveMgr::Instance()->isReading());
    // The read's open answers, then the write's open and commit, then the read's read.
    ASSERT_TRUE(fake->Answer());
    ASSERT_EQ(fake->Kinds(), "open read");
    // Answering the read's open has put its read behind the write's open. The swap brings the read
    // to the front, so it is answered while the write's open still waits and the cloud holds 7.
    std::swap(fake->requests[0], fake->requests[1]);
    ASSERT_TRUE(fake->Answer());  // the read's read, answered after the write was opened
    Frames(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(lastResult.data, Bytes{7}) << "the read's own bytes, not the write's";
    // The write's open and then its commit are answered now, which turns the cloud into 9. The
    // loaded data must stay at 7, because a write does not touch what was read.
    fake->AnswerAll();
    EXPECT_EQ(fake->cloud, Bytes{9});
    EXPECT_EQ(CloudSaveMgr::Instance()->loadedData(), Bytes{7});
}

// Runs the manager on the local account, which keeps its files in a temporary folder and answers
// after a fixed number of frames.
class LocalAccount : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The process id and the test name keep runs side by side out of each other's files. The
        // folder is still emptied first, as an earlier process may have had the same id.
        folder = std::filesystem::temp_directory_path() /
                 ("nonogram-online-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Device::Main().SetDataPath(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // A manager with the local account as the command line sets it.
    GameServiceMgr* Start(bool signedOut, bool servicesFail) {
        // The options are global, so they are set just for the Instance() call and put back to
        // their defaults right after. Later tests then do not inherit them.
        engine::LaunchOptions::Current().signedOut = signedOut;
        engine::LaunchOptions::Current().servicesFail = servicesFail;
        GameServiceMgr* mgr = GameServiceMgr::Instance();
        engine::LaunchOptions::Current() = engine::LaunchOptions{};
        return mgr;
    }
    // Checks the timing as well as the result: no answer one frame before ANSWER_FRAMES, exactly
    // one on that frame. It suits only a manager that is not signed in, since otherwise the answer
    // comes at once. The callback writes to locals of this function, so it must have run before
    // the return.
    bool SignIn(GameServiceMgr* mgr) {
        bool result = false;
        int answers = 0;
        mgr->SignIn([&](bool ok) {
            result = ok;
            ++answers;
        });
        Frames(LocalGameServices::ANSWER_FRAMES - 1);
        EXPECT_EQ(answers, 0) << "answers a few frames later";
        Frames(1);
        EXPECT_EQ(answers, 1);
        return result;
    }
    std::filesystem::path folder;
};

TEST_F(LocalAccount, SignInAchievementsAndTheCloudFileLiveInTheDataFolder) {
    GameServiceMgr* mgr = Start(false, false);
    EXPECT_FALSE(mgr->IsAuthenticated());
    ASSERT_TRUE(SignIn(mgr));
    EXPECT_TRUE(std::filesystem::exists(folder / "GameServices" / "account.txt"));

    GameServiceMgr::UnlockAchievement(0);
    GameServiceMgr::UnlockAchievement(19);
    // Unlocking index 0 again must add nothing: the file holds one line per achievement, in the
    // order of the first unlocks.
    GameServiceMgr::UnlockAchievement(0);
    EXPECT_EQ(engine::AtomicFile::Read(folder / "GameServices" / "achievements.txt"),
              "achievement_i_brought_a_pretty_bowl\nachievement_remy_and_tavi_are_facing_each_other\n");

    CloudSaveMgr::Instance()->SaveToCloud({0x05, 0x01});
    // The open and the commit each wait ANSWER_FRAMES, one after the other, so the file is
    // complete only after twice that number.
    Frames(2 * LocalGameServices::ANSWER_FRAMES);
    EXPECT_EQ(engine::AtomicFile::Read(folder / "GameServices" / "save_data.bin"), std::string("\x05\x01", 2));

    // Another device finished more: the file is replaced between runs.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "GameServices" / "save_data.bin", std::string("\x07", 1)));
    CloudSaveMgr::LoadResult got;
    host->StartCoroutine(CloudSaveMgr::Instance()->LoadFromCloudRoutin([&](const auto& r) { got = r; }));
    // The open and the read need two waits; the third leaves room for the coroutine to run its
    // action.
    Frames(3 * LocalGameServices::ANSWER_FRAMES);
    EXPECT_TRUE(got.ok);
    // The result is the replaced file's 7 and not the 5 and 1 saved earlier, so the read goes to
    // the file and not to a copy kept in memory.
    EXPECT_EQ(got.data, Bytes{0x07});
}

TEST_F(LocalAccount, TemporaryFilesOfAWriteCutShortAreRemovedAtTheNextStart) {
    const std::filesystem::path services = folder / "GameServices";
    std::filesystem::create_directories(services);
    // Two names end in ".new" and must go. The other two must stay, and "notes.new.txt" shows that
    // ".new" in the middle of a name does not count.
    for (const char* name : {"account.txt", "achievements.txt.new", "Nonogram.bin.new", "notes.new.txt"}) {
        std::ofstream(services / name) << "x";
    }
    // Constructing the client is enough to clear the folder; no request is made and no frame runs.
    const LocalGameServices local(folder, LocalGameServices::Settings{});
    EXPECT_TRUE(std::filesystem::exists(services / "account.txt"));
    EXPECT_FALSE(std::filesystem::exists(services / "achievements.txt.new"));
    EXPECT_FALSE(std::filesystem::exists(services / "Nonogram.bin.new"));
    EXPECT_TRUE(std::filesystem::exists(services / "notes.new.txt")) << "only what a cut-short write leaves";
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Removed achievements.txt.new"));
}

TEST_F(LocalAccount, SignedOutRefusesAndFailingServicesAnswerEveryRequestWithAFailure) {
    GameServiceMgr* out = Start(true, false);
    // The refusal also comes after the usual wait, which the helper checks, and it leaves no
    // account file behind.
    EXPECT_FALSE(SignIn(out));
    EXPECT_FALSE(std::filesystem::exists(folder / "GameServices" / "account.txt"));
    GameServiceMgr::UnlockAchievement(0);
    EXPECT_FALSE(std::filesystem::exists(folder / "GameServices" / "achievements.txt"));

    auto failing = std::make_shared<LocalGameServices>(folder, LocalGameServices::Settings{false, true});
    // The same manager gets another client, so its signed-out state has to follow the new client
    // for the sign-in to succeed.
    out->UseClient(failing);
    ASSERT_TRUE(SignIn(out)) << "sign-in still works";
    CloudSaveMgr::Instance()->SaveToCloud({1});
    // The result starts as ok, so the false expected below must have been written by the action.
    CloudSaveMgr::LoadResult got{true, {}};
    int actions = 0;
    host->StartCoroutine(CloudSaveMgr::Instance()->LoadFromCloudRoutin([&](const auto& r) {
        got = r;
        ++actions;
    }));
    Frames(3 * LocalGameServices::ANSWER_FRAMES);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(std::filesystem::exists(folder / "GameServices" / "save_data.bin"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Error opening Saved GameInternalError"));
    EXPECT_EQ(CloudSaveMgr::Instance()->writesInFlight(), 0);
}

TEST_F(LocalAccount, TheAchievementsOverlayListsAllTwentyAndClosesOnTheBackKey) {
    GameServiceMgr* mgr = Start(false, false);
    mgr->ShowAchievementUI();  // signs in first
    EXPECT_EQ(AchievementsOverlay::Current(), nullptr);
    // The unlock below counts only when signed in, so the sign-in must be answered first. The
    // second call then shows a list that includes it.
    Frames(LocalGameServices::ANSWER_FRAMES);
    GameServiceMgr::UnlockAchievement(2);
    mgr->ShowAchievementUI();
    AchievementsOverlay* overlay = AchievementsOverlay::Current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->unlockedCount(), 1);
    for (int i = 0; i < AchievementIds::COUNT; ++i) {
        engine::GameObject* row = engine::GameObject::Find("AchievementsOverlay/Panel/Achievement" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        // The checks rely on the order of the two texts in a row: the title first, then the state.
        std::vector<engine::Text*> texts = row->GetComponentsInChildren<engine::Text>();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text(), AchievementIds::Title(*AchievementIds::Get(i), 1));
        EXPECT_EQ(texts[1]->text(), i == 2 ? "Unlocked" : "Locked");
    }
    engine.input().Push({engine::InputState::RawKind::KeyDown, static_cast<int>(engine::KeyCode::Escape), {}, 0.0f});
    Frames(2);
    EXPECT_EQ(AchievementsOverlay::Current(), nullptr);
}

// The whole list fits every screen shape, and the close button covers no row.
TEST_F(LocalAccount, TheAchievementsListFitsEveryScreenShapeClearOfItsCloseButton) {
    Start(false, false);
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{1170, 2532}, Shape{1536, 2048}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine.SetScreenSize(shape.width, shape.height);
        // The setting follows the engine's size for each shape before the list is shown, so both
        // work from the same screen.
        SettingMgr::FitScreen(shape.width, shape.height);
        AchievementsOverlay::Show({});
        Frames(1);
        auto rect = [](const std::string& name) {
            return engine::GameObject::Find("AchievementsOverlay/Panel/" + name)->rectTransform()->ScreenRect();
        };
        const engine::Rect panel = engine::GameObject::Find("AchievementsOverlay/Panel")->rectTransform()->ScreenRect();
        EXPECT_GE(panel.yMin(), 0.0f);
        EXPECT_LE(panel.yMax(), static_cast<float>(shape.height));
        EXPECT_GE(panel.xMin(), 0.0f);
        EXPECT_LE(panel.xMax(), static_cast<float>(shape.width));
        // The last row is the lowest and y grows upwards, so the top of the button must lie under
        // the bottom of that row.
        EXPECT_LT(rect("CloseButton").yMax(), rect("Achievement" + std::to_string(AchievementIds::COUNT - 1)).yMin());
        // Half a pixel of slack lets the first row touch the header in spite of rounding.
        EXPECT_LT(rect("Achievement0").yMax(), rect("Header").yMin() + 0.5f);
        // The overlay is closed and given a frame to go, so that the next turn's lookups by path
        // find the new one.
        AchievementsOverlay::Current()->Close();
        Frames(1);
    }
    // FitScreen is static and not part of this test's engine, so the usual portrait size is put
    // back for the tests that follow.
    SettingMgr::FitScreen(1080, 1920);
}

TEST(AchievementTable, TwentyDistinctKeysWithTitlesInEveryLanguage) {
    std::vector<std::string_view> keys;
    for (const auto& a : AchievementIds::TABLE) {
        keys.push_back(a.key);
        for (int language : {0, 1, 2}) EXPECT_FALSE(AchievementIds::Title(a, language).empty()) << a.key;
    }
    // std::unique drops only equal neighbours, so the keys must be sorted first. It returns the
    // end of the range when no two are equal.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
    // 20 and -1 lie just outside the valid range of 0 to 19 on either side, and both must give
    // null.
    EXPECT_EQ(AchievementIds::Get(20), nullptr);
    EXPECT_EQ(AchievementIds::Get(-1), nullptr);
}

}  // namespace
}  // namespace game
