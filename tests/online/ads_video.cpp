// The rewarded video of the local ads kit through the real frame loop: its
// overlay counts down five seconds and rewards only when watched to the end,
// the close button gives nothing, the quick mode of scripts ends after a frame;
// the try-again toast in each language; the reward handed to every receiver
// there, the lives first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "online/AdVideo.h"
#include "online/AdsMgr.h"
#include "online/LocalAdsKit.h"
#include "online/RewardReceiver.h"
#include "online/Toast.h"

namespace game {
namespace {

// At sixty frames a second the frame counts in the tests read as time: 60 frames are one second
// and 300 are the five seconds of the countdown.
constexpr float kFrame = 1.0f / 60.0f;

LocalAdsKit::Settings Quick() {
    LocalAdsKit::Settings settings;
    settings.quick = true;
    return settings;
}
LocalAdsKit::Settings NoVideo() {
    LocalAdsKit::Settings settings;
    settings.videoReady = false;
    return settings;
}

// Each test runs on its own engine, with a kit it holds next to the manager: the manager is asked
// for a video as the game would ask, and the kit then tells what became of it.
class AdsTest : public ::testing::Test {
protected:
    // The log and the key-value store are reached through static calls rather than the fixture's
    // engine, so both are emptied here to keep one test's lines and keys out of the next.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::KeyValueStore::Main().DeleteAll();
    }
    // The manager with a local kit of these settings; completions are counted.
    void Make(LocalAdsKit::Settings settings, int language = 1) {
        kit = std::make_shared<LocalAdsKit>(settings);
        ads = engine::GameObject::Create("AdsMgr")->AddComponentWith<AdsMgr>([&](AdsMgr& a) {
            a.kit = kit;
            a.language = language;
        });
        // Completions are counted straight from the kit's event, apart from any reward receiver,
        // so a test can tell a finished video from a delivered reward.
        kit->rewardedVideoCompleted.Subscribe([this](const std::string&, const std::string&) { ++completed; });
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }
    // The press and the release go in separate frames at the centre of the object's rectangle, as
    // a real touch would. A missing object ends only this helper, because a fatal assertion
    // returns from the function it stands in and the calling test goes on.
    void Tap(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        const engine::Vector2 at = go->rectTransform()->ScreenRect().center();
        engine::Input::PushMouseDown(0, at);
        engine.Frame(kFrame);
        engine::Input::PushMouseUp(0, at);
        engine.Frame(kFrame);
    }
    // A missing overlay gives "(gone)", so a comparison fails with a readable text instead of
    // following a null pointer.
    static std::string Countdown() {
        engine::GameObject* go = engine::GameObject::Find("AdVideo/Countdown");
        return go != nullptr ? go->GetComponent<engine::Text>()->text() : std::string("(gone)");
    }

    engine::Engine engine;
    std::shared_ptr<LocalAdsKit> kit;
    AdsMgr* ads = nullptr;
    int completed = 0;
};

TEST_F(AdsTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    Make({});
    EXPECT_TRUE(kit->IsInitialized());
    EXPECT_TRUE(kit->pauseWhileShowing());
    ads->ShowRewardedAd();
    ASSERT_NE(AdVideo::Current(), nullptr);
    EXPECT_EQ(kit->VideoState(), "showing");
    EXPECT_FALSE(kit->IsRewardedVideoReady()) << "one video at a time";
    // The second request comes while the first video is still showing and must be dropped, so the
    // count of shown videos stays at 1.
    ads->ShowRewardedAd();
    EXPECT_EQ(kit->shown, 1);
    EXPECT_EQ(Countdown(), "5");
    Frames(60);
    EXPECT_EQ(Countdown(), "4");
    // This brings the count to 60 + 239 = 299 frames, one short of five seconds. The label still
    // reads 1, so it rounds the remaining time up, and no reward has come yet.
    Frames(239);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_EQ(completed, 0);
    Frames(1);  // frame 300: five seconds
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(kit->VideoState(), "watched");
    Frames(1);
    EXPECT_EQ(AdVideo::Current(), nullptr);
    EXPECT_TRUE(kit->IsRewardedVideoReady());

    // Closed after two seconds: nothing, then or later.
    ads->ShowRewardedAd();
    Frames(120);
    Tap("AdVideo/CloseButton");
    EXPECT_EQ(kit->VideoState(), "closedEarly");
    // The 400 frames outlast a whole video of 300, so a countdown that went on after the close
    // would show up as a second completion. The 1 expected below is the one from the first video.
    Frames(400);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(AdVideo::Current(), nullptr);

    // The back key closes it too.
    ads->ShowRewardedAd();
    Frames(10);
    engine::Input::PushKeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::Input::PushKeyUp(engine::KeyCode::Escape);
    EXPECT_EQ(kit->VideoState(), "closedEarly");
    Frames(400);
    EXPECT_EQ(completed, 1);

    // A video whose screen goes away before its end was not watched either.
    engine::SceneManager::Register("Elsewhere", [] { engine::GameObject::Create("ElsewhereRoot"); });
    ads->ShowRewardedAd();
    // Half a second in, the scene changes under the video. The kit must still leave its "showing"
    // state, or no later video could start.
    Frames(30);
    engine::SceneManager::LoadScene("Elsewhere");
    Frames(400);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(kit->VideoState(), "closedEarly");
    EXPECT_TRUE(kit->IsRewardedVideoReady());
}

TEST_F(AdsTest, TheQuickVideoOfScriptsEndsAfterOneFrame) {
    Make(Quick());
    ads->ShowRewardedAd();
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(kit->VideoState(), "watched");
}

TEST_F(AdsTest, NoVideoReadyShowsTheTryAgainToastInThePlayersLanguage) {
    // Pairs a language number with the toast text expected for it.
    struct Case {
        int language;
        const char* text;
    };
    Make(NoVideo());
    for (Case c : {Case{0, AdsMgr::NOT_READY_TOAST}, Case{1, AdsMgr::NOT_READY_TOAST_ENG},
                   Case{2, AdsMgr::NOT_READY_TOAST_JAP}}) {
        // The language changes on a live manager, so the text has to be chosen at each request and
        // not once at the start.
        ads->language = c.language;
        ads->ShowRewardedAd();
        EXPECT_EQ(kit->shown, 0);
        ASSERT_NE(Toast::Current(), nullptr) << c.language;
        EXPECT_EQ(Toast::Current()->text(), c.text);
        EXPECT_EQ(engine::GameObject::Find("Toast/Plate/Message")->GetComponent<engine::Text>()->text(), c.text);
        // The toast is still up after 60 frames and gone after 60 + 150 = 210, which is 3.5
        // seconds. Waiting it out also gives the next language a clean start.
        Frames(60);
        EXPECT_TRUE(kit->IsToastShown());
        Frames(150);  // 3.5 s
        EXPECT_FALSE(kit->IsToastShown()) << c.language;
    }
    EXPECT_EQ(completed, 0);
    // The loop compares the toast with the manager's own constant, so only this literal would
    // notice a change in the wording.
    EXPECT_STREQ(AdsMgr::NOT_READY_TOAST, "광고를 준비중입니다\n잠시 후에 다시 시도하세요");
}

TEST_F(AdsTest, TheToastStaysThroughAChangeOfScreenAndANewOneReplacesIt) {
    Make(NoVideo());
    engine::SceneManager::Register("Elsewhere", [] { engine::GameObject::Create("ElsewhereRoot"); });
    ads->ShowRewardedAd();
    engine::SceneManager::LoadScene("Elsewhere");
    Frames(2);
    EXPECT_TRUE(kit->IsToastShown());
    Frames(100);
    ads->ShowRewardedAd();
    Frames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Toast>().size(), 1u);
    // The second toast is now 151 frames old and the first would be 253, past its 210. A toast
    // still showing therefore runs on its own time and not on what the first had left.
    Frames(150);
    EXPECT_TRUE(kit->IsToastShown()) << "the second toast has its own 3.5 s";
}

// Writes its name into a list shared with the test, so the list's order is the order of the
// rewards. The list is held by reference and must outlive every receiver.
struct Receiver : RewardReceiver {
    Receiver(Order order, std::vector<std::string>& calls, std::string name)
        : RewardReceiver(order), calls_(calls), name_(std::move(name)) {
        RegisterReceiver();
    }
    void GetReward() override { calls_.push_back(name_); }
    using RewardReceiver::UnregisterReceiver;
    std::vector<std::string>& calls_;
    std::string name_;
};

TEST_F(AdsTest, AWatchedVideoRewardsEveryReceiverThereTheLivesFirst) {
    Make(Quick());
    // No receiver exists yet, so the reward has nobody to go to and must leave a line in the log.
    ads->HandleUserEarnedReward("local", "rewardedVideo");
    bool logged = false;
    for (const auto& line : engine::Log::Lines()) logged |= line.text == "Ads: a reward arrived with no screen to take it";
    EXPECT_TRUE(logged);

    std::vector<std::string> calls;
    {
        // The episode receiver registers first on purpose: if registration order decided, it would
        // also be rewarded first, so the expected list shows that the order value decides.
        Receiver episode(RewardReceiver::Order::Episode, calls, "episode");
        Receiver lives(RewardReceiver::Order::Lives, calls, "lives");
        ads->ShowRewardedAd();
        Frames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"lives", "episode"}));
        // From here the lives receiver still exists but is off the list, so the next video adds
        // only "episode".
        lives.UnregisterReceiver();
        ads->ShowRewardedAd();
        Frames(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"lives", "episode", "episode"}));
    }
    EXPECT_TRUE(RewardReceiver::Registered().empty()) << "a receiver that goes unregisters";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The video and the toast keep their layout on every screen shape: the video's
// picture, note, progress and corner buttons inside the screen, and the toast
// in the lower part of it, clear of a pop-up in the middle.
TEST_F(AdsTest, TheVideoAndTheToastFitEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{1170, 2532}, Shape{1536, 2048}, Shape{1920, 1080}, Shape{1600, 900}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // The size is set before the overlay is made, so the layout is built for this shape.
        engine.SetScreenSize(shape.width, shape.height);
        const auto w = static_cast<float>(shape.width);
        const auto h = static_cast<float>(shape.height);
        // The overlay is shown directly, without a manager or kit and with a callback that ignores
        // the result, since only the layout is measured.
        AdVideo* video = AdVideo::Show(5.0f, false, 1, nullptr, [](bool) {});
        Frames(1);
        for (const char* part : {"Stage", "Note", "ProgressTrack", "Countdown", "CloseButton"}) {
            const engine::Rect r = engine::GameObject::Find(std::string("AdVideo/") + part)->rectTransform()->ScreenRect();
            EXPECT_TRUE(r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= w && r.yMax() <= h) << part;
        }
        video->Close();
        Toast::Show("The video is not ready yet.", 1);
        Frames(1);
        const engine::Rect plate = engine::GameObject::Find("Toast/Plate")->rectTransform()->ScreenRect();
        EXPECT_GE(plate.yMin(), 0.0f);
        // Screen y grows upwards, so a small yMax means low on the screen. At 1080x1920 the top
        // edge of the plate must stay under 576.
        EXPECT_LT(plate.yMax(), 0.3f * h);
        EXPECT_LE(plate.width, w);
        Frames(2);
    }
}

}  // namespace
}  // namespace game
