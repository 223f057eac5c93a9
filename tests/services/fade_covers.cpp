// The full-screen covers and the fading image, through the real frame loop at
// 1/60 s a frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "services/FadeImage.h"
#include "services/FadeMgr.h"

namespace game {
namespace {

// Drives FadeMgr and FadeImage by frame counts and reads alpha, visibility and IsFading between
// steps. FadeMgr has a black and a white cover, each with its own running fade, while one flag
// speaks for both. FadeImage fades the image on its own object. A fade sets its starting alpha
// within the call and moves on with the frames, so checks before the first frame see the start
// value.
constexpr float kFrame = 1.0f / 60.0f;

// Looks at whether the object is active, not at its alpha: a cover can be shown and still fully
// transparent.
bool Shown(const engine::Image* cover) { return cover->gameObject()->activeInHierarchy(); }

class FadeMgrTest : public ::testing::Test {
protected:
    FadeMgrTest() { engine::Log::SetEcho(false); }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    engine::Engine engine;
    // Members are initialised in order, so the engine exists before these objects are created.
    // Keep it declared first.
    FadeMgr* fade = engine::GameObject::Create("FadeMgr")->AddComponent<FadeMgr>();
    // Sequences started by a component on an object of its own, as a screen would.
    engine::Component* screen = engine::GameObject::Create("Screen")->AddComponent<engine::Image>();
};

TEST_F(FadeMgrTest, CoversAreMadeHiddenAndTransparentOnAnOverlayAboveEveryScreen) {
    ASSERT_NE(fade->_image, nullptr);
    ASSERT_NE(fade->_whiteImage, nullptr);
    EXPECT_FALSE(Shown(fade->_image));
    EXPECT_FALSE(Shown(fade->_whiteImage));
    EXPECT_FALSE(fade->IsFading());
    // A cover that is not shown appears as null in the dump.
    EXPECT_EQ(engine::StateDump::Section("fade"), *engine::Json::Parse(R"({"black":null,"white":null,"fading":false})"));
}

TEST_F(FadeMgrTest, FadeOutBringsTheCoverUpOverHalfASecondAndLeavesItUp) {
    // The first argument is false to raise the cover and true to clear it; the last picks the
    // white cover over the black one.
    fade->Fade(false, 0.5f, false);
    engine::Image* cover = fade->_image;
    EXPECT_TRUE(Shown(cover));
    EXPECT_TRUE(fade->IsFading());
    EXPECT_FLOAT_EQ(cover->color.a, 0.0f);
    // 15 frames are 0.25 s, half of the fade. The next 14 stop one frame short of the end, and the
    // single frame after them completes it.
    Frames(15);
    EXPECT_NEAR(cover->color.a, 0.5f, 1e-4);
    Frames(14);
    EXPECT_TRUE(fade->IsFading()) << "29 frames are not yet 0.5 s";
    EXPECT_LT(cover->color.a, 1.0f);
    Frames(1);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FLOAT_EQ(cover->color.a, 1.0f);
    Frames(60);
    EXPECT_TRUE(Shown(cover));
    EXPECT_FLOAT_EQ(cover->color.a, 1.0f);
    EXPECT_FALSE(Shown(fade->_whiteImage));
}

TEST_F(FadeMgrTest, WhiteOutThenWhiteInLeavesTheCoverOffAfterOneSecond) {
    fade->Fade(false, 0.5f, true);
    Frames(30);
    fade->Fade(true, 0.5f, true);
    EXPECT_TRUE(fade->IsFading());
    // The fade-in starts from full alpha at once, so no frame shows a gap between the two fades.
    EXPECT_FLOAT_EQ(fade->_whiteImage->color.a, 1.0f);
    Frames(15);
    EXPECT_NEAR(fade->_whiteImage->color.a, 0.5f, 1e-4);
    Frames(15);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(Shown(fade->_whiteImage));
    EXPECT_FLOAT_EQ(fade->_whiteImage->color.a, 0.0f);
    EXPECT_FALSE(Shown(fade->_image)) << "the black cover was never used";
}

TEST_F(FadeMgrTest, FadeInOutRaisesThenClearsTheCoverOverOneSecondEach) {
    // The sequence runs as a coroutine of the screen's component, not of the FadeMgr.
    screen->StartCoroutine(fade->FadeInOut(1.0f, true));
    Frames(60);
    EXPECT_FLOAT_EQ(fade->_whiteImage->color.a, 1.0f);
    // The way out starts in the frame after the way up has ended.
    Frames(2);
    EXPECT_TRUE(fade->IsFading()) << "the cover is on its way out";
    EXPECT_LT(fade->_whiteImage->color.a, 1.0f);
    // Up to here 60 + 2 + 58 = 120 frames have run. The whole sequence takes 121: 60 up, one to
    // pass over and 60 out, so the cover is still on now and off after the next.
    Frames(58);
    EXPECT_TRUE(Shown(fade->_whiteImage));
    Frames(1);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(Shown(fade->_whiteImage));
}

// Two fades writing one cover: the fade-in's end would switch the cover off
// (and clear the flag) while the newer fade-out still wants it up.
TEST_F(FadeMgrTest, ANewFadeOnACoverReplacesTheOneRunningThereAndTheFlagFollowsBothCovers) {
    fade->Fade(false, 0.5f, false);
    Frames(30);
    fade->Fade(true, 0.5f, false);
    Frames(10);
    fade->Fade(false, 0.5f, false);
    // 35 frames after the fade-in began, past the 30 it would have needed. The cover is still on,
    // so the replaced fade did not reach its end.
    Frames(25);
    EXPECT_TRUE(Shown(fade->_image));
    EXPECT_TRUE(fade->IsFading());
    Frames(5);
    EXPECT_FLOAT_EQ(fade->_image->color.a, 1.0f);
    EXPECT_FALSE(fade->IsFading());

    // The white cover's short fade ends first; the flag stays up for the black one.
    fade->Fade(true, 0.5f, false);
    fade->Fade(false, 0.1f, true);
    // The white fade's 0.1 s are over after 6 frames, while the black one still has 24 of its 30
    // to go.
    Frames(6);
    EXPECT_FALSE(Shown(fade->_whiteImage) && fade->_whiteImage->color.a < 1.0f);
    EXPECT_TRUE(fade->IsFading());
    Frames(24);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(Shown(fade->_image));
}

class FadeImageTest : public ::testing::Test {
protected:
    FadeImageTest() {
        engine::Log::SetEcho(false);
        engine::GameObject* go = engine::GameObject::Create("Picture");
        image = go->AddComponent<engine::Image>();
        // A value that neither the start nor the end of a fade writes, so a test can tell that the
        // image was left alone.
        image->color.a = 0.25f;
        fading = go->AddComponent<FadeImage>();
    }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    engine::Engine engine;
    engine::Image* image = nullptr;
    FadeImage* fading = nullptr;
};

TEST_F(FadeImageTest, FadesInOverItsDefaultSecondOrTheTimeGiven) {
    struct Case {
        float seconds;  // <= 0: the default
        int frames;
    };
    for (const Case c : {Case{0.0f, 60}, Case{3.0f, 180}}) {
        SCOPED_TRACE(c.seconds);
        if (c.seconds > 0.0f) {
            fading->StartFade(c.seconds);
        } else {
            fading->StartFade();
        }
        EXPECT_TRUE(fading->IsFading());
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        // Half the fade, then all but one frame of the rest: 30 + 29 + 1 for the default and 90 +
        // 89 + 1 for three seconds. The second case starts from an opaque image, so it also shows
        // that starting resets the alpha to 0.
        Frames(c.frames / 2);
        EXPECT_NEAR(image->color.a, 0.5f, 1e-3);
        Frames(c.frames / 2 - 1);
        EXPECT_TRUE(fading->IsFading());
        Frames(1);
        EXPECT_FALSE(fading->IsFading());
        EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    }
}

TEST_F(FadeImageTest, StopFadeEndsARunningFadeOpaqueAndOtherwiseTouchesNothing) {
    fading->StopFade();
    EXPECT_FLOAT_EQ(image->color.a, 0.25f) << "no fade ran";
    EXPECT_FALSE(fading->IsFading());

    fading->StartFade(2.0f);
    Frames(30);
    // Stopped after 30 of 120 frames, at a quarter of the way, the image jumps to opaque instead
    // of staying half faded.
    fading->StopFade();
    EXPECT_FALSE(fading->IsFading());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    image->color.a = 0.5f;
    // Longer than the 90 frames the fade had left, so a fade still running would have overwritten
    // the 0.5.
    Frames(120);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f) << "the stopped fade writes no more";
}

TEST_F(FadeImageTest, ASecondStartRemembersTheNewerFadeSoStopEndsIt) {
    fading->StartFade(1.0f);
    Frames(30);
    fading->StartFade(1.0f);
    // No frame runs between the start and the stop, so the alpha of 1 comes from StopFade itself
    // and not from either fade.
    fading->StopFade();
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

}  // namespace
}  // namespace game
