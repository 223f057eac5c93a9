// The completion screen as the player sees it: the reveal, the list button
// about 2.5 s after it opens, the one-time review offer past 30 % of the
// puzzles, the review dialogue's two questions and the way back to the list.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/complete/CompleteMapImage.h"
#include "screens/complete/PageCompleteScene.h"
#include "ui/PopUp.h"
#include "screens/complete/ReviewTextSetter.h"
#include "tests/screens/shell_fixture.h"

namespace game {
namespace {

using engine::GameObject;

// Drives the completion screen inside a running game shell and reads it back by object name. The
// constructor calls Open, so a test begins on the first frame of that screen; it then steps
// frames, taps or presses keys and checks what is shown, stored or sent to the device. Open can be
// called again for another count of solved puzzles. The key-value store carries over from one Open
// to the next, so a test that needs the review offer afresh has to clear it first.
class CompleteScreenTest : public testing::ShellFixture {
protected:
    CompleteScreenTest() { Open(0, 10); }

    // A fresh run with `puzzles` puzzles of which `completed` are done, on the
    // completion screen of puzzle 1, come to from a stage's list.
    void Open(int completed, int puzzles) {
        // Start comes first because the lines below use the managers and maps it makes. The
        // current puzzle is maps[1], so at least two puzzles are needed.
        Start(puzzles);
        for (int i = 0; i < completed; ++i) mapMgr->SaveLocalCompleteData(i);
        mapMgr->SetCurMapData(maps[1].get());
        RegisterPlainScene("PageItem2");
        engine::SceneManager::Register(PageCompleteScene::kName, &PageCompleteScene::Build);
        sceneMgr->LoadPageItem2Scene();
        Settle();
        // Reset after the walk through the list, so that the URLs a test counts were opened from
        // the completion screen.
        engine::Device::Main().Reset();
        sceneMgr->LoadCompleteScene();
        engine->Frame(testing::kFrame);  // the screen is made at the end of this frame
        // A failed ASSERT leaves Open but not the test that called it.
        ASSERT_EQ(Scene(), "PageComplete");
    }
    [[nodiscard]] static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // Gives "<missing>" when the object or its text component is not found, so a lost object can't
    // pass for an empty text.
    [[nodiscard]] static std::string TextOf(const char* path) {
        GameObject* go = GameObject::Find(path);
        const auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing>";
    }
    [[nodiscard]] static bool ReviewOpen() { return Shown("ReviewPopUp"); }
};

TEST_F(CompleteScreenTest, RevealsThePictureOverOneAndAHalfSecondsThenTheListButtonASecondLater) {
    auto* picture = GameObject::Find("CompleteMapImage")->GetComponent<engine::Image>();
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite, maps[1]->Sprite());
    EXPECT_EQ(TextOf("NameText"), "Puzzle 1");
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f);
    EXPECT_FALSE(Shown("CompleteAni"));
    EXPECT_FALSE(Shown("ListButton"));

    // The fade is linear over 90 frames at 60 per second: 45 frames give alpha 45/90 = 0.5. Frames
    // 89 and 149 are checked as well as 90 and 150, so an early animation or button fails too.
    Frames(45);
    EXPECT_NEAR(picture->color.a, 0.5f, 1e-3);
    Frames(44);
    EXPECT_FALSE(Shown("CompleteAni"));
    Frames(1);  // 1.5 s
    EXPECT_FLOAT_EQ(picture->color.a, 1.0f);
    EXPECT_TRUE(Shown("CompleteAni"));
    EXPECT_FALSE(Shown("ListButton"));
    Frames(59);
    EXPECT_FALSE(Shown("ListButton"));
    Frames(1);  // 2.5 s
    EXPECT_TRUE(Shown("ListButton"));
    EXPECT_FALSE(ReviewOpen()) << "no puzzle was complete";

    Tap("ListButton");
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
}

TEST_F(CompleteScreenTest, TheBackKeyLeavesFromTheFirstFrameAndEvenOverTheReviewPopUp) {
    // The list button is still 2.5 s away here, so the key can't depend on it.
    PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");

    // 3 of 10 is exactly 30 %, enough for the review to open together with the list button at
    // frame 150.
    Open(3, 10);
    Frames(150);
    ASSERT_TRUE(ReviewOpen());
    PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
    EXPECT_FALSE(PopUp::IsOpenPopUp()) << "the review pop-up left the stack with its screen";
}

TEST_F(CompleteScreenTest, TheReviewIsOfferedFromThirtyPercentCompleteAndOnlyOnce) {
    struct Case {
        int completed, puzzles;
        bool offered;
    };
    // Two catalogue sizes, each just below and exactly on the limit: 2 of 10 is 20 % and 3 of 10
    // is 30 %, 29 of 100 is 29 % and 30 of 100 is 30 %.
    for (const Case c : {Case{2, 10, false}, Case{29, 100, false}, Case{30, 100, true}, Case{3, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.completed) + " of " + std::to_string(c.puzzles));
        // Without this the mark left by the 30 of 100 case would keep the offer away in the 3 of
        // 10 case.
        engine::KeyValueStore::Main().DeleteAll();
        Open(c.completed, c.puzzles);
        Frames(150);
        EXPECT_EQ(ReviewOpen(), c.offered);
        EXPECT_TRUE(Shown("ListButton"));
        EXPECT_EQ(engine::KeyValueStore::Main().GetInt(SettingMgr::REVIEW_KEYWORD, 0), c.offered ? 1 : 0);
    }
    // Shown once: not again on this run's next completion, nor after a restart.
    Open(4, 10);
    // The store was not cleared after the 3 of 10 case, so its mark is still 1. 4 of 10 is over
    // the limit, which leaves the mark as the one thing holding the offer back.
    Frames(150);
    EXPECT_FALSE(ReviewOpen());
    EXPECT_TRUE(Shown("ListButton"));
}

TEST_F(CompleteScreenTest, TheDialogueAsksForARatingOrFeedbackAndOnlyARatingYesOpensTheStore) {
    struct Case {
        const char* first;  // the answer to the first question
        const char* second;
        const char* secondMain;
        bool store;
    };
    // Button2 agrees and Button1 declines. The first answer picks the second question; the second
    // answer alone decides about the store page, which opens on Button2 after either question.
    const Case cases[] = {
        {"ReviewPopUp/Panel/Button2", "ReviewPopUp/Panel/Button2", "How about a rating\non the App Store, then?", true},
        {"ReviewPopUp/Panel/Button2", "ReviewPopUp/Panel/Button1", "How about a rating\non the App Store, then?", false},
        {"ReviewPopUp/Panel/Button1", "ReviewPopUp/Panel/Button2", "Would you mind giving\nus some feedback?", true},
        {"ReviewPopUp/Panel/Button1", "ReviewPopUp/Panel/Button1", "Would you mind giving\nus some feedback?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        engine::KeyValueStore::Main().DeleteAll();
        Open(5, 10);
        Frames(151);
        ASSERT_TRUE(ReviewOpen());
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/MainText"), "Enjoying this nonolo?");
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/Button1/Label"), "Not really");
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/Button2/Label"), "Yes");
        Tap(c.first);
        EXPECT_TRUE(ReviewOpen()) << "the first answer only changes the question";
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/MainText"), c.secondMain);
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/Button1/Label"), "No, thanks");
        EXPECT_EQ(TextOf("ReviewPopUp/Panel/Button2/Label"), "Ok, sure");
        EXPECT_TRUE(engine::Device::Main().openedUrls().empty());
        Tap(c.second);
        EXPECT_FALSE(ReviewOpen());
        if (c.store) {
            // An ASSERT, because the next line reads element 0 and must not run on an empty list.
            ASSERT_EQ(engine::Device::Main().openedUrls().size(), 1u);
            EXPECT_EQ(engine::Device::Main().openedUrls()[0], "market://details?id=" + ReviewTextSetter::PackageId());
        } else {
            EXPECT_TRUE(engine::Device::Main().openedUrls().empty());
        }
        EXPECT_EQ(Scene(), "PageComplete") << "answering does not leave the screen";
    }
}

// Needs no fixture, as ReviewDue is a static function of the two counts.
TEST(ReviewDue, CountsExactlyThirtyPercentWithoutRounding) {
    struct Case {
        int completed, puzzles;
        bool due;
    };
    // 30 % of 360 is 108, so 108 is due. 107 is 29.7 %, which would round up to 30 but must not
    // count. An empty catalogue, 0 of 0, is never due.
    for (const Case c : {Case{0, 0, false}, Case{108, 360, true}, Case{107, 360, false}, Case{3, 10, true},
                         Case{1, 1, true}, Case{0, 1, false}}) {
        EXPECT_EQ(CompleteMapImage::ReviewDue(c.completed, c.puzzles), c.due) << c.completed << "/" << c.puzzles;
    }
}

}  // namespace
}  // namespace game
