// Twinkling images, swipes, effects made by name and spinning icons, through
// the real frame loop at 1/60 s a frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/IconRotate.h"
#include "services/PaticleMgr.h"
#include "services/RandomFade.h"
#include "services/Swipe.h"

namespace game {
namespace {

// Steps the engine by hand at a fixed frame time, so durations become frame counts: half a second
// is 30 frames and two seconds are 120. Each test makes its own Engine, adds the component under
// test to an object and looks at the image, the counters or the transform after a known number of
// frames. Input goes in through the engine's push calls and takes effect when the next frame runs.
constexpr float kFrame = 1.0f / 60.0f;

TEST(RandomFade, RestsBetweenHalfASecondAndTwoSecondsAndFadesOverHalfASecond) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    // A fixed seed makes the rests come out the same in each run.
    engine::Random random(7);
    engine::GameObject* go = engine::GameObject::Create("Star");
    auto* image = go->AddComponent<engine::Image>();
    // The object is inactive while the component is added, so enabling happens at SetActive(true),
    // with random already set. Enabling is what makes the image transparent.
    go->SetActive(false);
    go->AddComponentWith<RandomFade>([&random](RandomFade& r) { r.random = &random; });
    go->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);

    // Lengths of the runs at a fixed alpha (rests) and of the fades between them.
    std::vector<int> rests;
    std::vector<int> fades;
    float last = image->color.a;
    int run = 0;
    bool resting = true;
    // 40 seconds of frames. Even if each rest took the full 2 s and each fade 0.5 s, about 16
    // rounds would fit, well above the 10 rests asked for below.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        engine.Frame(kFrame);
        const float a = image->color.a;
        // An end value counts as rest only if the previous frame had it too. The frame in which a
        // fade first reaches 1 thus still belongs to the fade, which makes a half-second fade 30
        // frames long.
        const bool still = (a == 0.0f || a == 1.0f) && a == last;
        if (still != resting) {
            (resting ? rests : fades).push_back(run);
            resting = still;
            run = 0;
        }
        ++run;
        last = a;
    }
    ASSERT_GE(rests.size(), 10u);
    for (std::size_t i = 1; i < rests.size(); ++i) {  // the first rest began before the count
        // Changes show only at whole frames and the summed frame times round, hence one frame of
        // slack at both ends.
        EXPECT_GE(rests[i], 30 - 1) << "rest " << i;
        EXPECT_LE(rests[i], 120 + 1) << "rest " << i;
    }
    // A run is stored only once it has ended, so a fade cut off by the end of the loop is not in
    // the list.
    for (int f : fades) EXPECT_NEAR(f, 30, 1);

    // Disabled, then enabled again: it starts over from transparent.
    image->color.a = 1.0f;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

class SwipeTest : public ::testing::Test {
protected:
    SwipeTest() {
        engine::Log::SetEcho(false);
        // Set before the Swipe is added, as its threshold comes from the screen width: 1080 / 6 =
        // 180.
        engine.SetScreenSize(1080, 1920);
        swipe = engine::GameObject::Create("Pager")->AddComponent<Swipe>();
        swipe->OnLeftSwipe.Subscribe([this] { ++lefts; });
        swipe->OnRightSwipe.Subscribe([this] { ++rights; });
    }
    // Press, move and release each get a frame of their own, so the component sees the drag as
    // three separate states.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::PushMouseDown(0, from);
        engine.Frame(kFrame);
        engine::Input::PushMouseMove(to);
        engine.Frame(kFrame);
        engine::Input::PushMouseUp(0, to);
        engine.Frame(kFrame);
    }

    engine::Engine engine;
    Swipe* swipe = nullptr;
    int lefts = 0;
    int rights = 0;
};

TEST_F(SwipeTest, OnlyAHorizontalDragOfASixthOfTheScreenWidthCounts) {
    EXPECT_FLOAT_EQ(swipe->minimalVariation, 180.0f);
    struct Case {
        engine::Vector2 from, to;
        int left, right;
    };
    const Case cases[] = {
        {{600, 900}, {421, 900}, 0, 0},   // 179 px to the left
        {{600, 900}, {420, 900}, 1, 0},   // 180 px to the left
        {{300, 900}, {480, 880}, 0, 1},   // 180 px to the right, a little down
        {{500, 200}, {500, 1700}, 0, 0},  // straight up, any length
    };
    for (const Case& c : cases) {
        // The counters add up over the whole test, so each case starts them from zero.
        lefts = rights = 0;
        Drag(c.from, c.to);
        EXPECT_EQ(lefts, c.left) << c.from.x << " -> " << c.to.x;
        EXPECT_EQ(rights, c.right) << c.from.x << " -> " << c.to.x;
    }
}

TEST_F(SwipeTest, TheThresholdDropsTheRemainderOfTheSixth) {
    engine.SetScreenSize(1081, 1920);
    // 1081 / 6 is 180.17 and the fraction is dropped. A new Swipe is needed because the fixture's
    // was made at the old width.
    EXPECT_FLOAT_EQ(engine::GameObject::Create("Other")->AddComponent<Swipe>()->minimalVariation, 180.0f);
}

TEST(PaticleMgr, MakesTheHeartEffectByNameUnderTheParentAndRefusesUnknownNames) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Engine engine;
    PaticleMgr* mgr = PaticleMgr::Instance();
    // The test creates no manager itself, so Instance has to supply one.
    ASSERT_NE(mgr, nullptr);
    engine::GameObject* cell = engine::GameObject::CreateUI("Cell");

    engine::GameObject* hearts = mgr->CreatePaticle("HeartPaticle", cell->transform());
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->transform()->parent(), cell->transform());
    EXPECT_FALSE(hearts->GetComponentsInChildren<engine::Image>().empty());
    engine::GameObject* loose = mgr->CreatePaticle("HeartPaticle");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
    EXPECT_NE(loose, hearts) << "each call makes its own copy";

    EXPECT_EQ(mgr->CreatePaticle("NoSuchEffect", cell->transform()), nullptr);
    // A null result alone would not tell the caller what went wrong; the newest log line must name
    // the effect.
    EXPECT_NE(engine::Log::Lines().back().text.find("NoSuchEffect"), std::string::npos);

    // The hearts spread and fade out within their second; the copy stays until its owner destroys it.
    engine.RunFrames(61, kFrame);
    for (auto* image : hearts->GetComponentsInChildren<engine::Image>()) EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    engine::Object::Destroy(hearts);
    // The frame lets the destruction take effect before the children are checked.
    engine.Frame(kFrame);
    EXPECT_TRUE(cell->transform()->children().empty());
}

TEST(IconRotate, TurnsAboutTheVerticalAxisByItsPowerPerSecond) {
    engine::Engine engine;
    auto* icon = engine::GameObject::Create("Icon")->AddComponentWith<IconRotate>([](IconRotate& r) {
        r.rotatePower = 45.0f;
    });
    engine.RunFrames(60, kFrame);
    // 45 degrees a second is 0.75 a frame, and 60 frames add up to 45. The tolerance covers the
    // rounding of that sum.
    EXPECT_NEAR(icon->transform()->localRotationY(), 45.0f, 1e-3);
}

}  // namespace
}  // namespace game
