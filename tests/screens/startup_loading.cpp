// The start-up scene through the real frame loop: the managers come in only
// once the clip has ended, the sign-in has answered and 2.0 s have been counted
// without the clip, behind a load held at 0.9; a clip that never gets ready
// and a sign-in that never answers are each given up once, with one warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/VideoPlayer.h"
#include "catalogue/SettingMgr.h"
#include "online/GameServiceMgr.h"
#include "screens/startup/Loading.h"
#include "screens/startup/LoadingScene.h"
#include "tests/online/FakeGameServices.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

int Warnings(std::string_view text) {
    return static_cast<int>(std::count_if(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                                          [&](const engine::LogLine& line) {
                                              return line.level == engine::LogLevel::Warning &&
                                                     line.text.find(text) != std::string::npos;
                                          }));
}

class StartUp : public ::testing::Test {
protected:
    // The start-up scene with a clip of `clipFrames` frames at 24 a second (0:
    // a clip that never gets ready); the managers scene is recorded when built.
    void Begin(int clipFrames) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameServiceMgr::Instance()->UseClient(fake);
        engine::SceneManager::Register("MgrLoading", [this] { managersBuiltAt = frames; });
        engine::GameObject* go = engine::GameObject::Create("Loading");
        auto* video = go->AddComponentWith<engine::VideoPlayer>([clipFrames](engine::VideoPlayer& v) {
            v.frameRate = 24.0f;
            for (int i = 0; i < clipFrames; ++i) v.frames.push_back(std::make_shared<engine::Sprite>());
        });
        loading = go->AddComponentWith<Loading>([video](Loading& l) { l.videoPlayer = video; });
    }
    // Runs frames until the managers come in, at most `limit`.
    void RunUntilManagers(int limit) {
        while (managersBuiltAt < 0 && frames < limit) Step();
    }
    void Step() {
        engine.Frame(kFrame);
        ++frames;
        if (loading != nullptr && managersBuiltAt < 0 && loading->managersLoad()) {
            const auto& load = loading->managersLoad();
            if (!load->allowSceneActivation) {
                EXPECT_LE(load->progress(), 0.9f) << "held until it may come in";
            }
        }
    }

    engine::Engine engine;
    std::shared_ptr<FakeGameServices> fake = std::make_shared<FakeGameServices>();
    Loading* loading = nullptr;
    int frames = 0;
    int managersBuiltAt = -1;
};

TEST_F(StartUp, TheManagersWaitForTheClipTheSignInAndTwoSecondsCountedAfterTheClip) {
    Begin(48);  // 2 s of clip
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FLOAT_EQ(loading->elapsed(), 0.0f) << "nothing counted while the clip plays";
    EXPECT_FALSE(loading->isPlayAnim);
    EXPECT_EQ(fake->Kinds(), "") << "no sign-in before the clip has ended";
    while (!loading->isPlayAnim && frames < 200) Step();
    const int clipEnded = frames;
    EXPECT_NEAR(clipEnded, 120, 2);
    EXPECT_EQ(fake->Kinds(), "auth");
    // The sign-in answers late, after 3 s: the 2.0 s are long counted by then.
    while (frames < clipEnded + 180) Step();
    EXPECT_LT(managersBuiltAt, 0) << "not before the sign-in has answered";
    EXPECT_GT(loading->managersLoad()->progress(), 0.89f);
    fake->AnswerAll();
    RunUntilManagers(clipEnded + 400);
    EXPECT_NEAR(managersBuiltAt, clipEnded + 181, 2);
    EXPECT_EQ(Warnings(""), 0);
}

TEST_F(StartUp, AQuickSignInStillWaitsForTheTwoSeconds) {
    Begin(12);  // half a second of clip
    while (!loading->isPlayAnim && frames < 200) Step();
    const int clipEnded = frames;
    fake->AnswerAll();
    RunUntilManagers(600);
    EXPECT_NEAR(managersBuiltAt - clipEnded, 120, 2) << "2.0 s counted after the clip";
}

TEST_F(StartUp, AClipThatNeverGetsReadyIsSkippedAfterThreeSeconds) {
    Begin(0);
    while (!loading->isPlayAnim && frames < 400) Step();
    EXPECT_NEAR(frames, 180, 2);
    EXPECT_EQ(Warnings("was not ready in 3 s"), 1);
    fake->AnswerAll();
    RunUntilManagers(800);
    EXPECT_GT(managersBuiltAt, 0);
    EXPECT_EQ(Warnings("was not ready in 3 s"), 1) << "said once";
}

TEST_F(StartUp, ASignInThatNeverAnswersIsGivenUpAfterFiveSecondsAndTheGameGoesOnOffline) {
    Begin(24);
    while (!loading->isPlayAnim && frames < 200) Step();
    const int clipEnded = frames;
    RunUntilManagers(clipEnded + 600);
    EXPECT_NEAR(managersBuiltAt - clipEnded, 300, 3) << "5 s after the sign-in began";
    EXPECT_EQ(Warnings("did not answer in 5 s"), 1);
    // An answer after the scene has gone changes nothing and breaks nothing.
    fake->AnswerAll();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(Warnings("did not answer in 5 s"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The first screen is built before the settings fit the canvases: on a phone
// taller than 9:16, or a tablet, the logo still stands whole inside the screen.
TEST(StartUpLogo, StandsWholeOnEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{1170, 2532}, Shape{1080, 2400}, Shape{1536, 2048}, Shape{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine::Engine engine;
        engine.SetScreenSize(shape.width, shape.height);
        SettingMgr::FitScreen(1080, 1920);  // as a previous screen shape left it
        LoadingScene::BuildBackdrop();
        engine.Frame(kFrame);
        const engine::Rect logo = engine::GameObject::Find("BackGroundImage")->rectTransform()->ScreenRect();
        EXPECT_GE(logo.xMin(), 0.0f);
        EXPECT_LE(logo.xMax(), static_cast<float>(shape.width));
        EXPECT_GT(logo.width, 0.6f * static_cast<float>(std::min(shape.width, shape.height * 9 / 16)));
    }
    SettingMgr::FitScreen(1080, 1920);
}

}  // namespace
}  // namespace game
