// The shared pop-up stack: open and close, reverse order with the back key's
// operations, CanClose, and pop-ups whose scene goes while they are open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ui/PopUp.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

// Drives the static stack that the PopUp components share and checks it three ways: what the stack
// reports, the order in which close handlers ran, and how many click sounds are playing. SetUp
// puts the SoundMgr in place before a test makes a pop-up; Make then builds one whose close
// handler appends its name to a list in the fixture. Most steps act at once, and engine frames are
// run only where a scene change has to take effect.
class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound = engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    }
    // A holder with a window child, as screens place them.
    PopUp* Make(const std::string& name, bool canClose = true) {
        engine::GameObject* holder = engine::GameObject::Create(name + "Holder");
        engine::GameObject* window = engine::GameObject::Create(name, holder->transform());
        PopUp* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) {
            p._popUp = window;
            p.CanClose = canClose;
        });
        popUp->closeEvent.Subscribe([this, name] { closed.push_back(name); });
        return popUp;
    }
    int ButtonSounds() const {
        int n = 0;
        // Counts the sources sounding at this moment, not the sounds ever started. The && reads
        // clip() only for a source that is playing, and the resulting bool adds 1 or 0.
        for (const auto& s : sound->efxSources()) n += s->isPlaying() && s->clip()->name == "basic_button";
        return n;
    }

    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<std::string> closed;  // outlives the engine, whose teardown closes what is open
    engine::Engine engine;
    SoundMgr* sound = nullptr;
};

TEST_F(PopUpTest, WindowIsHiddenAtCreationAndOpeningOrClosingTwiceCountsOnce) {
    PopUp* a = Make("Exit");
    // No frame has run since Make, so the window must already be hidden when adding the component
    // returns, not at some later update.
    EXPECT_FALSE(a->_popUp->activeSelf());
    EXPECT_FALSE(PopUp::IsOpenPopUp());

    a->OpenPopUp();
    a->OpenPopUp();
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(a->_popUp->activeSelf());
    EXPECT_EQ(PopUp::StackSize(), 1u);

    a->ClosePopUp(true);
    a->ClosePopUp(true);
    EXPECT_FALSE(a->_popUp->activeSelf());
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    EXPECT_EQ(closed, std::vector<std::string>{"Exit"}) << "closing a closed pop-up raises nothing";
    EXPECT_EQ(ButtonSounds(), 1) << "and plays nothing";
}

TEST_F(PopUpTest, TheBackKeysOperationsCloseInReverseOrderWithSound) {
    PopUp* a = Make("Back");
    PopUp* b = Make("Review");
    a->OpenPopUp();
    b->OpenPopUp();
    EXPECT_EQ(PopUp::OpenPopUpNames(), (std::vector<std::string>{"Back", "Review"}));

    PopUp::CloseTopPopUp();
    EXPECT_EQ(closed, std::vector<std::string>{"Review"});
    EXPECT_TRUE(a->IsOpen());
    PopUp::CloseTopPopUp();
    EXPECT_EQ(closed, (std::vector<std::string>{"Review", "Back"}));
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    EXPECT_EQ(ButtonSounds(), 2);

    // With nothing open the static operations are harmless.
    PopUp::CloseTopPopUp();
    EXPECT_FALSE(PopUp::CanCloseTopPopUp());
    EXPECT_EQ(closed.size(), 2u);
}

TEST_F(PopUpTest, CanCloseTopReadsOnlyTheTopPopUp) {
    PopUp* settings = Make("Setting");
    PopUp* fail = Make("Fail", false);
    settings->OpenPopUp();
    EXPECT_TRUE(PopUp::CanCloseTopPopUp());
    fail->OpenPopUp();
    EXPECT_FALSE(PopUp::CanCloseTopPopUp());
    // CanClose is false here, yet the call closes the pop-up: the flag answers the question about
    // the top one and does not block a close from code. Setting is then on top again, so the
    // answer turns back to true.
    fail->ClosePopUp(false);
    EXPECT_TRUE(PopUp::CanCloseTopPopUp());
    EXPECT_EQ(ButtonSounds(), 0) << "closing without sound";
}

TEST_F(PopUpTest, ClosingALowerPopUpFromCodeLeavesTheTopOneReachable) {
    PopUp* lower = Make("Setting");
    PopUp* upper = Make("Fail");
    lower->OpenPopUp();
    upper->OpenPopUp();
    // The entry to remove is not the last one. A close that simply popped the end of the stack
    // would drop Fail and leave the closed Setting listed.
    lower->ClosePopUp(false);
    EXPECT_EQ(PopUp::OpenPopUpNames(), std::vector<std::string>{"Fail"});
    PopUp::CloseTopPopUp();
    EXPECT_FALSE(upper->IsOpen());
    EXPECT_FALSE(PopUp::IsOpenPopUp());
}

TEST_F(PopUpTest, APopUpWhoseSceneGoesLeavesTheStackSilently) {
    engine.RegisterScene("Page1", [this] { Make("Exit")->OpenPopUp(); });
    engine.RegisterScene("Page2", [] {});
    engine::SceneManager::LoadScene("Page1");
    engine.Frame(1.0f / 60.0f);
    ASSERT_EQ(PopUp::OpenPopUpNames(), std::vector<std::string>{"Exit"});

    engine::SceneManager::LoadScene("Page2");
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    EXPECT_EQ(closed, std::vector<std::string>{"Exit"}) << "closed, so its close handlers ran";
    EXPECT_EQ(ButtonSounds(), 0);
}

// Being static, the stack could carry entries from one test to the next in the same process.
// CanCloseTopReadsOnlyTheTopPopUp, for one, ends with Setting still open, so the engine's teardown
// has to take it off.
TEST_F(PopUpTest, TheStackStartsEmptyInEveryRun) {
    // The previous test left nothing behind, and a pop-up opened now is the only one.
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    Make("Exit")->OpenPopUp();
    EXPECT_EQ(PopUp::StackSize(), 1u);
}

}  // namespace
}  // namespace game
