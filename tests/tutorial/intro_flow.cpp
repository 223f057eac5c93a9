// The intro through the real frame loop: each scroll step once, several in one
// frame after a fast scroll and none below a step that has run; the scroll
// prompt at 5 s unless the player scrolled; page turns under the full white
// cover; the skip button; IsShowIntro set only by the last button, which leads
// to the tutorial on a first play and to the title menu otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "engine/render/PictureFile.h"
#include "screens/ScreenEntry.h"
#include "tests/screens/shell_fixture.h"
#include "tutorial/IntroAnimationController.h"
#include "tutorial/IntroButtonController.h"
#include "tutorial/IntroText.h"
#include "tutorial/PageIntroScene.h"

namespace game {
namespace {

using engine::GameObject;

// Points the resource root at the real assets folder for the intro tests and puts the former root
// back afterwards, so that later tests in the same process find it unchanged.
class IntroTest : public testing::ShellFixture {
protected:
    IntroTest() {
        savedRoot_ = engine::Resources::Main().root();
        engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
        engine::PictureFile::Install();
    }
    ~IntroTest() override {
        // The engine is destroyed before the picture loader, resource root and device are reset,
        // so it never runs with those taken away.
        engine.reset();
        engine::PictureLoader::Set(nullptr);
        engine::Resources::Main().SetRoot(savedRoot_);
        engine::Device::Main().Reset();
    }

    // A fresh run on the intro, a first play unless `completed`.
    void OpenIntro(bool completed = false, const std::string& language = "en") {
        engine::Device::Main().SetLanguage(language);
        // The setting is stored before Start, so it is in place by the time the scene is built.
        // Leaving the key alone makes the run a first play.
        if (completed) engine::KeyValueStore::Main().SetInt(SettingKeys::FirstPlay, 0);
        Start();
        engine->SetScreenSize(1080, 1920);
        engine::SceneManager::Register(PageIntroScene::kName, [] {
            PageIntroScene::Build();
            ScreenEntry::Create(PageIntroScene::kName);
        });
        // Plain scenes under the two names the last button can load let a test check where it
        // leads without building the real screens.
        RegisterPlainScene("Page1");
        RegisterPlainScene("PageHowTo");
        engine::SceneManager::LoadScene(PageIntroScene::kName);
        intro = engine::Object::FindObjectOfType<IntroAnimationController>();
        buttons = engine::Object::FindObjectOfType<IntroButtonController>();
        scroll = GameObject::Find("IntroScroll")->GetComponent<engine::ScrollRect>();
        // This first frame lets the controllers update before a test looks at them. Tests that
        // count time must include it.
        engine->Frame(testing::kFrame);
    }
    // Position 1 is the top of the intro and 0 the bottom. Setting the position alone is not
    // enough: the steps it reaches run in the frame that follows.
    void ScrollTo(float value) {
        scroll->SetVerticalNormalizedPosition(value);
        engine->Frame(testing::kFrame);
    }
    // The search includes inactive objects, and the answer depends on the parents being active
    // too. A name that matches nothing also reads as not shown, so an EXPECT_FALSE does not prove
    // that the object exists.
    [[nodiscard]] static bool Shown(const char* name) {
        const GameObject* go = GameObject::FindIncludingInactive(name);
        return go != nullptr && go->activeInHierarchy();
    }
    // The object must exist, as the result of Find is used unchecked.
    [[nodiscard]] float Alpha(int picture) const {
        return GameObject::Find("ScrollPicture" + std::to_string(picture))->GetComponent<engine::Image>()->color.a;
    }

    IntroAnimationController* intro = nullptr;
    IntroButtonController* buttons = nullptr;
    engine::ScrollRect* scroll = nullptr;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(IntroTest, EachStepRunsOnceWhenTheScrollReachesItAndAFastScrollRunsTheRestInOneFrame) {
    OpenIntro();
    // unStartIndex is the index of the next step that may run, so 3 means that steps 0 to 2 are
    // behind.
    const int atTop = intro->unStartIndex;
    EXPECT_GE(atTop, 1) << "the first picture is in view at the top";
    EXPECT_LT(atTop, IntroAnimationController::STEP_COUNT);
    // Thresholds must not rise from one step to the next; otherwise a later step could qualify
    // first and the earlier one would be lost, as the next test shows.
    for (int k = 0; k < IntroAnimationController::STEP_COUNT - 1; ++k) {
        EXPECT_GE(intro->startFadeValue[static_cast<std::size_t>(k)],
                  intro->startFadeValue[static_cast<std::size_t>(k + 1)]);
    }
    EXPECT_FALSE(Shown("LeavesParticle"));
    // Stopping 0.001 above the threshold of step 3 runs what comes before it and leaves step 3
    // itself waiting.
    ScrollTo(intro->startFadeValue[3] + 0.001f);
    EXPECT_EQ(intro->unStartIndex, 3);
    ScrollTo(0.0f);  // steps 3 and 4 in this one frame, in order
    EXPECT_EQ(intro->unStartIndex, 5);
    EXPECT_TRUE(Shown("LeavesParticle"));
    EXPECT_TRUE(Shown("LeavesParticle2"));
    const auto* animator = GameObject::Find("NoteAnimator")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->currentState(1), "NoteAni");
    Frames(180);  // the fades take 3 s
    for (int k = 0; k < IntroAnimationController::STEP_COUNT; ++k) EXPECT_FLOAT_EQ(Alpha(k), 1.0f) << k;
    EXPECT_TRUE(Shown("Note"));
    const std::string audio = engine::StateDump::Section("audio").Serialize();
    EXPECT_NE(audio.find("intro_note"), std::string::npos) << audio;
    // Going back to the top and down again passes the thresholds a second time, and the index must
    // stay at 5.
    ScrollTo(1.0f);
    ScrollTo(0.0f);
    EXPECT_EQ(intro->unStartIndex, 5) << "no step runs twice";
}

TEST_F(IntroTest, AStepBelowOneThatHasRunNeverRuns) {
    OpenIntro();
    // Step 3 must still be waiting here, or the rest of the test would prove nothing.
    ASSERT_LE(intro->unStartIndex, 3);
    // At 0.5 the scroll is below the 0.6 of step 4 but still above the 0.1 of step 3. Step 4 runs
    // and moves the index to 5, so reaching 0 later no longer starts step 3.
    intro->startFadeValue = {1.0f, 1.0f, 1.0f, 0.1f, 0.6f};
    ScrollTo(0.5f);  // step 4 qualifies before step 3 does
    EXPECT_EQ(intro->unStartIndex, 5);
    ScrollTo(0.0f);
    // Half a second is enough for a fade to show in the alpha if step 3 had started after all.
    Frames(30);
    EXPECT_FLOAT_EQ(Alpha(3), 0.0f) << "picture 3 never fades in";
    EXPECT_FALSE(Shown("LeavesParticle"));
    EXPECT_TRUE(Shown("LeavesParticle2"));
}

TEST_F(IntroTest, ThePromptShowsAtFiveSecondsUnlessThePlayerScrolledAndGoesAtTheFirstScroll) {
    OpenIntro();
    // With the frame run by OpenIntro this makes 299 frames, just under 5 s at 60 frames a second.
    // The two frames below bring it to 301.
    Frames(298);
    EXPECT_FALSE(Shown("ScrollDownPlease"));
    Frames(2);
    EXPECT_TRUE(Shown("ScrollDownPlease"));
    ScrollTo(0.9f);
    EXPECT_FALSE(Shown("ScrollDownPlease"));
    EXPECT_TRUE(intro->scrollDown);

    OpenIntro();
    Frames(60);
    // This half scrolls through real input instead of ScrollTo. The pointer is moved over the
    // scroll area first so that the wheel turn lands on it.
    engine::Input::PushMouseMove(GameObject::Find("IntroScroll")->rectTransform()->ScreenRect().center());
    engine::Input::PushWheel(-3.0f);
    Frames(1);
    EXPECT_TRUE(intro->scrollDown);
    Frames(300);
    EXPECT_FALSE(Shown("ScrollDownPlease")) << "the player scrolled within the first 5 s";
}

TEST_F(IntroTest, PagesTurnUnderTheFullWhiteCover) {
    OpenIntro(true);
    ScrollTo(0.0f);
    // Frames drawn while the intro opened are dropped, so the check for black covers the page turn
    // alone.
    drawn.clear();
    Tap("PageButton0");
    // The loop ends on the very frame in which the new page appears, so the last drawn frame is
    // the one that shows the change. The limit of 200 keeps a broken page turn from hanging the
    // test.
    for (int i = 0; i < 200 && !Shown("IntroPage1"); ++i) engine->Frame(testing::kFrame);
    ASSERT_TRUE(Shown("IntroPage1"));
    EXPECT_FALSE(Shown("IntroPage0"));
    ASSERT_FALSE(drawn.empty());
    EXPECT_FLOAT_EQ(drawn.back().white, 1.0f) << "the change is hidden under the full cover";
    for (const auto& f : drawn) EXPECT_EQ(f.black, 0.0f);
    Settle();
    EXPECT_EQ(drawn.back().white, 0.0f);
    Tap("PageButton1");
    Settle();
    EXPECT_TRUE(Shown("IntroPage2"));
    EXPECT_EQ(buttons->page(), 2);
    EXPECT_FALSE(SettingMgr::IsShowIntro());
}

TEST_F(IntroTest, TheSkipButtonIsHiddenOnAFirstPlayAndOtherwiseGoesToTheLastPage) {
    OpenIntro();
    EXPECT_FALSE(Shown("SkipButton"));
    OpenIntro(true);
    ASSERT_TRUE(Shown("SkipButton"));
    Tap("SkipButton");
    Settle();
    EXPECT_TRUE(Shown("IntroPage3"));
    EXPECT_FALSE(Shown("IntroPage0"));
    EXPECT_FALSE(SettingMgr::IsShowIntro()) << "only the last button marks the intro as seen";
    const auto* closing = GameObject::Find("PageText3")->GetComponent<engine::Text>();
    EXPECT_EQ(closing->text(), "Unlock the puzzle\n and connect the two");
}

TEST_F(IntroTest, TheLastButtonMarksTheIntroSeenAndLeadsToTheTutorialOnAFirstPlayElseToTheTitle) {
    struct Case {
        bool completed;
        const char* next;
        bool white;
    };
    for (const Case& c : {Case{false, "PageHowTo", true}, Case{true, "Page1", true}}) {
        SCOPED_TRACE(c.next);
        // The previous case has marked the intro as seen. Without clearing the store, the check
        // after Next would pass in the second case whatever the button did.
        engine::KeyValueStore::Main().DeleteAll();
        OpenIntro(c.completed);
        buttons->Next(3);
        // Checked before Settle: the mark is set by the press itself, not at the end of the
        // transition.
        EXPECT_TRUE(SettingMgr::IsShowIntro());
        Settle();
        EXPECT_EQ(Scene(), c.next);
        bool white = false;
        for (const auto& f : drawn) white = white || f.white > 0.0f;
        EXPECT_EQ(white, c.white);
    }
    // The intro scene has been left, so the pointer found in it is dropped.
    buttons = nullptr;
}

TEST_F(IntroTest, TheClosingLineFollowsTheLanguageIndex) {
    EXPECT_EQ(IntroText::TextFor(1), "Unlock the puzzle\n and connect the two");
    EXPECT_EQ(IntroText::TextFor(2), "パズルを解いて、\n二人に続いてください");
    EXPECT_EQ(IntroText::TextFor(0), "퍼즐을 풀어\n두 사람을 이어주세요");
    // Index 7 has no text of its own and falls back to the Korean line of index 0.
    EXPECT_EQ(IntroText::TextFor(7), IntroText::TextFor(0));
}

}  // namespace
}  // namespace game
