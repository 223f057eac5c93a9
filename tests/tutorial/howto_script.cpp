// The tutorial's script through the real frame loop: the page table (texts in
// the player's language, the text box, the illustrations, the Next button and
// the blocking areas), goals met by strokes, a goal of two lines, pages 0 to 2
// advancing by any stroke, the completion screen loading mid-script, the areas
// lifting after the last goal, and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/SettingMgr.h"
#include "engine/RectTransform.h"
#include "tests/tutorial/TutorialFixture.h"
#include "ui/PopUp.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Plays the tutorial's eight pages and checks the page number, the layout and the filled cells
// after each step. Pages 0 to 2 go on with the Next button; from page 3 a page is left by
// completing the lines its checkLines entry names, which MeetGoal() does with real strokes. Those
// strokes build on each other, so they must be played in page order. The script, board and lines
// pointers belong to the tutorial screen and must not be used once another scene has replaced it.
class HowToScriptTest : public testing::TutorialFixture {
protected:
    // Finds inactive objects too, because an area's position is also checked while it is hidden.
    // The object must exist: null is not handled.
    [[nodiscard]] static Vector2 Pos(const char* name) {
        const engine::Vector3 p = GameObject::FindIncludingInactive(name)->transform()->localPosition();
        return {p.x, p.y};
    }
    [[nodiscard]] static Vector2 Size(const char* name) {
        return GameObject::FindIncludingInactive(name)->rectTransform()->sizeDelta();
    }
    // Goes by the object's own flag, not its parents'; a missing object counts as not shown.
    [[nodiscard]] static bool Shown(const char* name) {
        const GameObject* go = GameObject::FindIncludingInactive(name);
        return go != nullptr && go->activeSelf();
    }
    // Each page's goal in turn, by strokes inside the open lines.
    void MeetGoal(int page) {
        // A stroke from a filled cell would erase, so each starts on one still empty. Page 3 needs
        // two strokes because (3, 3) is not in the picture. By page 6 columns 1 and 3 have filled
        // (1, 2) and (3, 2), and the stroke from (0, 2) passes over them.
        switch (page) {
            case 3: Stroke(0, 3, 2, 3); Stroke(4, 3, 4, 3); break;
            case 4: Stroke(1, 4, 1, 0); break;
            case 5: Stroke(3, 2, 3, 0); break;
            case 6: Stroke(0, 2, 4, 2); break;
            default: break;
        }
    }
};

TEST_F(HowToScriptTest, TextsComeFromTheLanguageOfTheIndex) {
    struct Case {
        const char* language;
        int index;
        const char* firstPage;
    };
    // German stands for a language without texts of its own: it gets English, index 1.
    for (const Case& c : std::vector<Case>{{"en", 1, "Welcome to the cafe!"},
                                           {"ja", 2, "カフェへようこそ"},
                                           {"ko", 0, "카페에 오신"},
                                           {"de", 1, "Welcome to the cafe!"}}) {
        SCOPED_TRACE(c.language);
        OpenTutorial(c.language);
        EXPECT_EQ(SettingMgr::LANGUAGE(), c.index);
        EXPECT_EQ(script->MaxPage(), 8);
        ASSERT_EQ(script->infoTexts().size(), 8u);
        EXPECT_EQ(script->infoText->text(), script->infoTexts()[0]);
        EXPECT_NE(script->infoTexts()[0].find(c.firstPage), std::string::npos) << script->infoTexts()[0];
        for (const std::string& text : script->infoTexts()) EXPECT_FALSE(text.empty());
    }
}

TEST_F(HowToScriptTest, ThePagesMoveTheScreenAsTheTableSays) {
    OpenTutorial();
    using L = HowToAnimationController::CheckLine;
    // Each entry is a column, then a row, with -1 for none: page 3 waits for row 3, page 4 for
    // column 1, page 7 for both column 2 and row 1.
    EXPECT_EQ(script->checkLines,
              (std::vector<L>{{-1, -1}, {-1, -1}, {-1, -1}, {-1, 3}, {1, -1}, {3, -1}, {-1, 2}, {2, 1}}));
    EXPECT_EQ(Pos("InfoText"), PageHowToScene::kFirstTextPos);
    EXPECT_TRUE(Shown("MaskArea0"));
    EXPECT_TRUE(Shown("MaskArea1")) << "the two dim the whole screen on the first pages";
    EXPECT_FALSE(Shown("MaskArea2"));
    EXPECT_FALSE(Shown("HowTo1"));

    NextPages(1);
    EXPECT_EQ(Pos("InfoText"), Vector2(10, 315));
    EXPECT_EQ(Size("InfoText"), Vector2(558, 150));
    EXPECT_TRUE(Shown("HowTo1"));
    NextPages(1);
    EXPECT_EQ(Pos("InfoText"), Vector2(5, 296));
    EXPECT_EQ(Size("InfoText"), Vector2(517, 77));
    EXPECT_FALSE(Shown("HowTo1"));
    EXPECT_TRUE(Shown("HowTo2"));
    NextPages(1);
    EXPECT_EQ(script->Page(), 3);
    EXPECT_EQ(Pos("InfoText"), Vector2(0, 54));
    EXPECT_FALSE(Shown("HowTo2"));
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_EQ(Pos("MaskArea0"), Vector2(0, 888));
    EXPECT_TRUE(Shown("MaskArea1"));
    EXPECT_EQ(Pos("MaskArea1"), Vector2(0, -456));
    EXPECT_FALSE(Shown("MaskArea2"));

    struct Step {
        int page;
        Vector2 text, size, area0, area1;
        bool area2;
        Vector2 area2Pos;
    };
    // The areas move 96 for each cell. From page 4 to 5 the open column goes from 1 to 3, so both
    // side areas shift by 192. On page 7 they stand 192 higher, clearing rows 0 and 1, and
    // MaskArea2 stands 96 higher to cover row 0 again. Page 6 hides MaskArea2 but leaves it where
    // page 5 put it.
    const std::vector<Step> steps = {
        {4, {140, 208}, {282, 322}, {-482, 504}, {382, 504}, true, {0, -744}},
        {5, {-70, 283}, {280, 70}, {-290, 504}, {574, 504}, true, {0, -744}},
        {6, {-15, -143}, {508, 194}, {0, 792}, {0, -552}, false, {0, -744}},
        {7, {-15, -143}, {508, 194}, {-386, 696}, {478, 696}, true, {0, -648}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        MeetGoal(s.page - 1);
        ASSERT_EQ(script->Page(), s.page);
        EXPECT_EQ(script->infoText->text(), script->infoTexts()[static_cast<std::size_t>(s.page)]);
        EXPECT_EQ(Pos("InfoText"), s.text);
        EXPECT_EQ(Size("InfoText"), s.size);
        EXPECT_EQ(Pos("MaskArea0"), s.area0);
        EXPECT_EQ(Pos("MaskArea1"), s.area1);
        EXPECT_EQ(Shown("MaskArea2"), s.area2);
        EXPECT_EQ(Pos("MaskArea2"), s.area2Pos);
        EXPECT_TRUE(Shown("MaskArea0"));
        EXPECT_TRUE(Shown("MaskArea1"));
    }
}

TEST_F(HowToScriptTest, AGoalOfTwoLinesNeedsBothThenTheAreasLiftAndTheLastCellFinishes) {
    OpenTutorial();
    NextPages(3);
    for (int page = 3; page < 7; ++page) MeetGoal(page);
    ASSERT_EQ(script->Page(), 7);
    // The strokes down columns 1 and 3 already filled (1, 1) and (3, 1), so row 1 lacks only (2,
    // 1) and (4, 1).
    Stroke(2, 1, 2, 1);  // column 2 complete, row 1 not
    EXPECT_TRUE(lines->GetColGroupCompleted(2));
    EXPECT_FALSE(lines->GetRowGroupCompleted(1));
    EXPECT_TRUE(Shown("MaskArea0"));
    Stroke(4, 1, 4, 1);  // row 1 too: the goal is met on the last page
    EXPECT_EQ(script->Page(), 7);
    EXPECT_FALSE(Shown("MaskArea0"));
    EXPECT_FALSE(Shown("MaskArea1"));
    EXPECT_FALSE(Shown("MaskArea2"));
    EXPECT_EQ(Rows(), ".#.../###.#/#####/.####/.#.#.");
    EXPECT_EQ(lines->remainLogicGroupCount, 2) << "row 4 and column 0 wait for cell (0, 4)";
    // This cell lies outside column 2 and row 1, so it can be touched only now that the areas are
    // gone.
    Stroke(0, 4, 0, 4);
    // The finished board is gone with its screen by now: the record says it is done.
    EXPECT_TRUE(mapMgr->IsCurMapComplete());
    EXPECT_TRUE(SettingMgr::IsFirstPlay()) << "the tutorial leaves the first-play flag alone";
    engine->Frame(testing::kFrame);
    EXPECT_EQ(Scene(), "PageComplete");
    EXPECT_EQ(sceneMgr->prevSceneName(), "Page1") << "the completion screen's list button leads to the title menu";
}

TEST_F(HowToScriptTest, PagesZeroToTwoAdvanceByAnyStrokeAndTheLastPageStays) {
    OpenTutorial();
    for (int page = 0; page < 3; ++page) {
        // Calls the board directly, past the areas that cover the screen on these pages. Cell (0,
        // 0) is not in the picture, so it is the stroke and not a right fill that turns the page.
        board->CheckTouchCells(MapChecker::CheckDir::Right, {0, 0}, 1);
        EXPECT_EQ(script->Page(), page + 1);
    }
    // Pages count from 0, so 7 is the last of the 8.
    script->SetPage(7);
    script->NextButton();
    EXPECT_EQ(script->Page(), 7);
}

TEST_F(HowToScriptTest, CompletingEveryLineLoadsTheCompletionScreenMidScript) {
    OpenTutorial();
    NextPages(3);
    const char* rows[] = {"##...", "###.#", "#####", ".####", ".#.#."};
    for (int r = 0; r < 5; ++r) {
        for (int x = 0; x < 5; ++x) {
            // The text has the top row first, so r = 0 is y = 4. Column 1 closes only with (1, 0)
            // and column 3 with (3, 0), the very last cell, so the board is full before the script
            // has run through its goals.
            if (rows[r][x] == '#') board->CheckTouchCells(MapChecker::CheckDir::Right, {x, 4 - r}, 1);
        }
    }
    // Asked before the next frame, which replaces the screen that lines belongs to.
    EXPECT_TRUE(lines->IsComplete());
    EXPECT_LT(script->Page(), 7);
    engine->Frame(testing::kFrame);
    EXPECT_EQ(Scene(), "PageComplete");
}

TEST_F(HowToScriptTest, TheBackKeyClosesAnOpenPopUpElseReturnsToTheTitleWithItsSound) {
    OpenTutorial();
    SettingMgr::Instance()->OpenPopUp();
    ASSERT_TRUE(PopUp::IsOpenPopUp());
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    EXPECT_EQ(Scene(), "PageHowTo");
    PressKey(engine::KeyCode::Escape);
    // Read right after the key press, before Settle() plays out the change of scene.
    const engine::Json audio = engine::StateDump::Section("audio");
    EXPECT_NE(audio.Serialize().find("basic_button"), std::string::npos) << audio.Serialize();
    Settle();
    EXPECT_EQ(Scene(), "Page1");
    EXPECT_EQ(InUse(), 0u);
}

TEST_F(HowToScriptTest, TheCancelButtonReturnsToTheTitle) {
    OpenTutorial();
    NextPages(3);
    Tap("XButton");
    // Row 3 is open on page 3, so three crosses land and there is something to give back on
    // leaving.
    Stroke(0, 3, 2, 3);  // crosses lent out
    Tap("CancelButton");
    Settle();
    EXPECT_EQ(Scene(), "Page1");
    EXPECT_EQ(InUse(), 0u);
}

}  // namespace
}  // namespace game
