// The story screen through the real frame loop, on a collection made here (20
// pictures whose grids are 5, 10 or 20 puzzles a side): the page texts, the
// grid's scale and checkerboard, lazy building per visit, the colour view and
// its stored switch, the return from a picture's last puzzle, the lock notice
// of the last episode, the episode reward and the screen's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/BigMapData.h"
#include "catalogue/BigMapMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "online/AdVideo.h"
#include "online/AdsMgr.h"
#include "online/LocalAdsKit.h"
#include "screens/ScreenEntry.h"
#include "screens/story/LastLockTextSetter.h"
#include "screens/story/PageStoryScene.h"
#include "screens/story/RewardChecker.h"
#include "screens/story/StoryStage.h"
#include "screens/story/StoryStageController.h"
#include "services/FadeImage.h"
#include "services/PageController.h"
#include "tests/screens/shell_fixture.h"
#include "tutorial/EpliogueButtonController.h"
#include "ui/OnOffToggle.h"

namespace game {
namespace {

using engine::GameObject;
using testing::kFrame;

constexpr int kCell = 5;  // the smallest puzzles a collection may hold

// Page 10's story is longer than its view.
constexpr const char* kLongStory =
    ": a story long enough to scroll, line after line after line, about the cafe on the hill, its "
    "striped awning, its one window, the smell of coffee, the first guest, the rain, the cat, the "
    "winter and the spring that came again after it, told slowly.";

// Grid side of each page: 20 on page 2, 5 on page 0, 10 elsewhere.
int SideOf(int page) { return page == 2 ? 20 : page == 0 ? 5 : 10; }

// Each test sets progress on the pictures through Solve or Picture, opens the screen with
// OpenStory, moves with Turn, then looks up scene objects by name. Progress has to be in place
// before the screen reads it: a page's buttons are built once per visit, so a puzzle solved after
// its page was built keeps its button until the next OpenStory.
class StoryScreenTest : public testing::ShellFixture {
protected:
    void SetUp() override {
        // The page number is parsed from whatever follows the folder prefix, so a picture gets
        // exactly as many pixels as its grid needs: page 2 is 20 * 5 = 100 pixels a side, page 0
        // is 5 * 5 = 25, the others 50.
        engine::PictureLoader::Set([](std::string_view path) {
            const std::string p(path);
            for (const char* kind : {BigMapMgr::BLACK_PATH, BigMapMgr::COLOR_PATH}) {
                if (p.rfind(kind, 0) != 0) continue;
                const int side = SideOf(std::stoi(p.substr(std::string(kind).size()))) * kCell;
                auto texture = engine::Texture2D::Create(side, side);
                for (int y = 0; y < side; ++y) {
                    // Every third diagonal is see-through and the rest is near-black, so every 5x5
                    // puzzle holds both filled and empty cells. The ink test relies on this colour
                    // lying well below its threshold of 90.
                    for (int x = 0; x < side; ++x) texture->SetPixel32(x, y, {40, 30, 30, static_cast<std::uint8_t>((x + y) % 3 ? 255 : 0)});
                }
                return texture;
            }
            return engine::Texture2D::Create(4, 4);  // any interface art
        });
        Start(0);
        bigMaps = GameObject::Create("BigMapMgr")->AddComponent<BigMapMgr>();  // finds no collection of its own
        std::ostringstream xml;
        xml << "<BigMap>";
        // One episode per page the controller knows. Page 10 alone gets the long text, so the
        // scroll bar test can compare it with a short story.
        for (int i = 0; i < StoryStageController::MAX_PAGE; ++i) {
            xml << "<Episode picture=\"p" << i << "\" cell=\"" << kCell << "\"><Text>"
                << "<eng name=\"Name " << i << "\">Story " << i << (i == 10 ? kLongStory : "")
                << "</eng><jap name=\"J\">j</jap><kor name=\"K\">k</kor>"
                << "</Text></Episode>";
        }
        xml << "</BigMap>";
        auto document = XmlLoader::Parse("Xml/BigMap", xml.str());
        ASSERT_TRUE(document && bigMaps->ReadMap(*document, 1));
        engine::Resources::Main().ResetFailedReads();
        // The scene under test is built for real, while the scenes it leads to are plain ones: the
        // tests only ask for the name of the scene they arrived at.
        engine::SceneManager::Register(PageStoryScene::kName, [] {
            PageStoryScene::Build();
            ScreenEntry::Create(PageStoryScene::kName);
        });
        for (const char* name : {"Page2", "PagePlay", "PageEpliogue"}) RegisterPlainScene(name);
    }
    // The loader is set globally, so the lambda would otherwise go on serving these pictures to
    // later tests.
    void TearDown() override { engine::PictureLoader::Set(nullptr); }

    // Starts a fresh visit on the given page. The page is stored before the load because the
    // screen takes its first page from that key. The controller is fetched after the frames have
    // run, since each load builds a new one.
    void OpenStory(int page = 0) {
        engine::KeyValueStore::Main().SetInt(StoryStageController::PAGE_KEY, page);
        engine::SceneManager::LoadScene(PageStoryScene::kName);
        Frames(2);
        ASSERT_EQ(Scene(), PageStoryScene::kName);
        story = StoryStageController::Current();
        ASSERT_NE(story, nullptr);
    }
    // Walks one page at a time, as the arrows do, so every page in between is passed too. The
    // loops end only when CurPage equals the target, so it must be a page the controller can
    // reach. Turning to the current page just runs a frame.
    void Turn(int page) {
        while (story->CurPage() < page) story->pageController->NextPage();
        while (story->CurPage() > page) story->pageController->PrevPage();
        Frames(1);
    }
    BigMapData* Picture(int page) const { return bigMaps->GetBigMapData(page); }
    // Writes the completion record of every puzzle, column first in GetMapData. The grid's side
    // comes from the picture itself, so the same loop fits 5, 10 and 20. Passing false takes the
    // records back, which the table tests use between cases.
    void Solve(int page, bool solved = true) {
        BigMapData* picture = Picture(page);
        for (int r = 0; r < picture->MAX_CHILD_COUNT; ++r) {
            for (int c = 0; c < picture->MAX_CHILD_COUNT; ++c) picture->GetMapData(c, r)->SetIsCompleted(solved);
        }
    }
    // Find does not return inactive objects, so "<hidden>" stands for a text that is switched off
    // as well as for one that does not exist. An object that is found must carry a Text.
    static std::string TextOf(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go != nullptr ? go->GetComponent<engine::Text>()->text() : "<hidden>";
    }
    // The name holds only the column and row, not the page, so the result is the button on the
    // page now shown. It is null where the puzzle is solved, because no button is made there.
    static StoryStage* Button(int c, int r) {
        GameObject* go = GameObject::Find("StoryStage_" + std::to_string(c) + "_" + std::to_string(r));
        return go != nullptr ? go->GetComponent<StoryStage>() : nullptr;
    }
    [[nodiscard]] bool Shown(const char* name) const { return GameObject::Find(name) != nullptr; }

    BigMapMgr* bigMaps = nullptr;
    // Set by OpenStory and good for that visit only; a later OpenStory replaces the controller
    // behind it.
    StoryStageController* story = nullptr;
};

TEST_F(StoryScreenTest, APageShowsItsTitleSizeNameAndNumberAndAFinishedOneItsStory) {
    Solve(9);
    OpenStory(0);
    struct Case {
        int page;
        const char* title;
        // The size of one puzzle in cells, not of the grid: page 8 has a 10x10 grid and still
        // reads "5x5".
        const char* size;
        const char* pageText;
        const char* name;  // "<hidden>" when the story shows instead
        const char* info;
    };
    // Pages 8 and 9 sit on both sides of the step to two digits: the title counts from one and
    // pads, so page 8 is EPISODE_09 and page 9 is EPISODE_10. They also set an unfinished page
    // beside a finished one.
    for (Case c : {Case{0, "EPISODE_01", "5x5", "1/20", "Name 0", "<hidden>"},
                   Case{8, "EPISODE_09", "5x5", "9/20", "Name 8", "<hidden>"},
                   Case{9, "EPISODE_10", "5x5", "10/20", "<hidden>", "Story 9"},
                   Case{19, "EPISODE_20", "5x5", "20/20", "Name 19", "<hidden>"}}) {
        Turn(c.page);
        EXPECT_EQ(TextOf("TitleText"), c.title);
        EXPECT_EQ(TextOf("MapSizeText"), c.size);
        EXPECT_EQ(TextOf("PageText"), c.pageText);
        EXPECT_EQ(TextOf("StoryNameText"), c.name) << c.page;
        EXPECT_EQ(TextOf("InfoText"), c.info) << c.page;
        EXPECT_EQ(bigMaps->CurPage(), c.page) << "the epilogue shows this page's episode";
    }
    // The story's scroll bar shows only when the text is taller than its view.
    auto barShown = [] { return GameObject::Find("ScrollView/Scrollbar")->GetComponent<engine::Image>()->enabled(); };
    Turn(9);
    EXPECT_FALSE(barShown());
    // Page 10 was already passed on the way to 19 and back while it was unfinished. The bar can
    // only appear now if the finished state is read again when a page is turned to, unlike the
    // buttons, which stay as built.
    Solve(10);
    Turn(10);
    EXPECT_TRUE(barShown());
    Turn(9);
    EXPECT_FALSE(barShown());
    EXPECT_EQ(story->ButtonCount(9), 0) << "a finished picture has no buttons";
    EXPECT_TRUE(story->onOffToggle->IsInteractable());
    Turn(8);
    EXPECT_FALSE(story->onOffToggle->IsInteractable());
}

TEST_F(StoryScreenTest, EveryGridCoversTheSameAreaWithACheckerboardOfQuestionMarks) {
    // Both flags are set before page 2 is first shown, because its buttons are made from the
    // records at that moment.
    Picture(2)->GetMapData(3, 1)->SetIsSaved(true);
    Picture(2)->GetMapData(4, 0)->SetIsCompleted(true);
    OpenStory(0);
    struct Case {
        int page;
        // The scale is 10 divided by the grid's side. With buttons 48 units apart, 5 * 48 * 2, 10
        // * 48 * 1 and 20 * 48 * 0.5 all come to 480 units.
        float scale;
    };
    for (Case c : {Case{0, 2.0f}, Case{1, 1.0f}, Case{2, 0.5f}}) {
        Turn(c.page);
        const int n = SideOf(c.page);
        EXPECT_FLOAT_EQ(story->pageHolders[static_cast<std::size_t>(c.page)]->transform()->localScale().x, c.scale);
        // Page 2 has 400 puzzles and one is solved, which leaves 399 buttons. The saved puzzle
        // keeps its button.
        EXPECT_EQ(story->ButtonCount(c.page), n * n - (c.page == 2 ? 1 : 0));
        StoryStage* last = Button(n - 1, n - 1);
        ASSERT_NE(last, nullptr);
        // Positions are local to the holder, so its scale does not enter. On page 0 the last
        // button is at 4 * 48 = 192, with y negative because rows run downwards.
        EXPECT_EQ(last->transform()->localPosition().x, static_cast<float>(n - 1) * 48.0f);
        EXPECT_EQ(last->transform()->localPosition().y, -static_cast<float>(n - 1) * 48.0f);
        // Button names repeat from page to page, so this check proves that the button found
        // belongs to the page being tested.
        EXPECT_EQ(last->mapData(), Picture(c.page)->GetMapData(n - 1, n - 1));
    }
    // Page 2: (0, 0) starts with the first mark, its neighbours the second; the
    // saved puzzle shows the saved mark; the solved one has no button.
    EXPECT_EQ(Button(0, 0)->_image->sprite, story->questionMarkSprites[0]);
    // The mark follows whether column plus row is even or odd: (1, 0) and (0, 1) are odd and take
    // the second mark, (1, 1) is even and takes the first.
    EXPECT_EQ(Button(1, 0)->_image->sprite, story->questionMarkSprites[1]);
    EXPECT_EQ(Button(0, 1)->_image->sprite, story->questionMarkSprites[1]);
    EXPECT_EQ(Button(1, 1)->_image->sprite, story->questionMarkSprites[0]);
    EXPECT_EQ(Button(3, 1)->_image->sprite, story->saveMark);
    EXPECT_EQ(Button(4, 0), nullptr);
    // Were both marks the same sprite, the checkerboard checks above would pass without proving
    // anything.
    EXPECT_NE(story->questionMarkSprites[0], story->questionMarkSprites[1]);

    // Without a picture the button is see-through and still opens its puzzle.
    StoryStage* stage = Button(0, 0);
    stage->Init(stage->mapData(), nullptr);
    EXPECT_FLOAT_EQ(stage->_image->color.a, 0.0f);
    Tap("StoryStage_0_0");
    // The chosen puzzle is already set right after the tap; the change of scene needs the frames
    // of Settle.
    EXPECT_EQ(mapMgr->CurMapData(), Picture(2)->GetMapData(0, 0));
    Settle();
    EXPECT_EQ(Scene(), "PagePlay");
}

TEST_F(StoryScreenTest, NoInkOfAnUnfinishedPictureShowsBetweenItsQuestionMarks) {
    // The fixture's marks are see-through pictures, the worst case of a mark's
    // rounded corners: only the squares under them keep the picture hidden.
    OpenStory(0);
    // The target is as large as the screen, so positions from ScreenRect can be used directly as
    // pixel positions.
    engine::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
    ASSERT_TRUE(target.ok());
    target.DrawFrame();
    const engine::Rect grid = GameObject::Find("Grid")->rectTransform()->ScreenRect();
    // A missing layout would give an empty rectangle, the loops would sample nothing and the count
    // of zero would pass.
    ASSERT_GT(grid.width, 100.0f);
    int ink = 0;
    // Samples stay 2 pixels inside the edge. Page 0's picture is 25 pixels wide, so on a grid over
    // 100 pixels each picture pixel is more than 4 screen pixels wide, and a step of 3 skips none
    // of them.
    for (int y = static_cast<int>(grid.yMin()) + 2; y < static_cast<int>(grid.yMax()) - 2; y += 3) {
        for (int x = static_cast<int>(grid.xMin()) + 2; x < static_cast<int>(grid.xMax()) - 2; x += 3) {
            const engine::Color32 c = target.Pixel(x, y);
            if (c.r < 90 && c.g < 90 && c.b < 90) ++ink;
        }
    }
    EXPECT_EQ(ink, 0);
}

TEST_F(StoryScreenTest, PagesAreBuiltWhenFirstShownAndRebuiltFromProgressOnTheNextVisit) {
    OpenStory(1);
    EXPECT_TRUE(story->isPageLoad[1]);
    EXPECT_FALSE(story->isPageLoad[0]);
    EXPECT_EQ(story->ButtonCount(0), 0);
    // Solved after page 1 was built, so turning away and back must still show all 10 * 10 buttons.
    // Only the new visit reads the record again and drops to 99.
    Picture(1)->GetMapData(0, 0)->SetIsCompleted(true);
    Turn(0);
    Turn(1);
    EXPECT_EQ(story->ButtonCount(1), 100) << "built once per visit";
    OpenStory(1);
    EXPECT_EQ(story->ButtonCount(1), 99);
    EXPECT_EQ(Button(0, 0), nullptr);
}

TEST_F(StoryScreenTest, TheColourPictureShowsOnlyOnFinishedPagesAndIsStored) {
    Solve(3);
    OpenStory(3);
    auto* mapImage = GameObject::Find("MapImage")->GetComponent<engine::Image>();
    EXPECT_EQ(mapImage->sprite, bigMaps->GetBlackSprite(3));
    EXPECT_FALSE(Shown("EpilogueButton"));

    Tap("ColorToggle");
    // Long enough for the switch to be answered, but short of the one-second fade, so the picture
    // must still be fading.
    Frames(30);
    EXPECT_TRUE(story->onOffToggle->IsOn());
    EXPECT_EQ(mapImage->sprite, bigMaps->GetColorSprite(3));
    EXPECT_TRUE(story->fadeImage->IsFading()) << "the colour picture fades in over a second";
    EXPECT_FALSE(story->pageHolders[3]->activeSelf()) << "the grid hides";
    EXPECT_TRUE(Shown("EpilogueButton"));
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Story_OnOff"), 1);

    // An unfinished page forces the black view (stored) but the switch keeps its place.
    Turn(4);
    EXPECT_EQ(mapImage->sprite, bigMaps->GetBlackSprite(4));
    EXPECT_TRUE(story->pageHolders[4]->activeSelf());
    EXPECT_FALSE(Shown("EpilogueButton"));
    EXPECT_TRUE(story->onOffToggle->IsOn());
    // The stored value follows the view and not the switch: it drops to 0 here while the switch
    // stays on, and returns to 1 once page 3 shows its colour picture again.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Story_OnOff"), 0);
    Tap("ColorToggle");
    EXPECT_TRUE(story->onOffToggle->IsOn()) << "not usable here";
    Turn(3);
    EXPECT_EQ(mapImage->sprite, bigMaps->GetColorSprite(3));
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Story_OnOff"), 1);

    // The next visit starts with the stored switch; off goes back to the grid.
    OpenStory(3);
    EXPECT_TRUE(story->onOffToggle->IsOn());
    EXPECT_TRUE(story->isColorView());
    Tap("ColorToggle");
    Frames(30);
    EXPECT_FALSE(story->isColorView());
    EXPECT_FALSE(story->fadeImage->IsFading());
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Story_OnOff"), 0);
}

// The view switches by itself only when three things hold together: the picture is finished,
// MapMgr reports a puzzle just completed, and that puzzle is on the page being opened. The first
// two cases each break one of them.
TEST_F(StoryScreenTest, BackFromAPicturesLastPuzzleTheColourPictureFadesInWithTheEpilogueButton) {
    struct Case {
        const char* what;
        bool pictureDone;  // the solved puzzle was the picture's last
        int solvedOnPage;  // the page of the puzzle MapMgr holds
        bool switched;
    };
    // A finished picture stays finished, so the unfinished case goes first.
    for (Case c : {Case{"not the last", false, 5, false}, Case{"a first solve elsewhere", true, 6, false},
                   Case{"the last puzzle", true, 5, true}}) {
        Solve(5, c.pictureDone);
        // Progress without a finished picture: one puzzle is solved and the other 99 are open.
        if (!c.pictureDone) Picture(5)->GetMapData(1, 1)->SetIsCompleted(true);
        // With the stored switch off, a colour view can only come from the return out of the
        // puzzle.
        engine::KeyValueStore::Main().SetInt("Story_OnOff", 0);
        mapMgr->SetCurMapData(Picture(c.solvedOnPage)->GetMapData(0, 0));
        mapMgr->SetIsCurMapComplete(true);
        OpenStory(5);
        EXPECT_EQ(story->isColorView(), c.switched) << c.what;
        EXPECT_EQ(story->onOffToggle->IsOn(), c.switched) << c.what;
        EXPECT_EQ(Shown("EpilogueButton"), c.switched) << c.what;
        EXPECT_EQ(story->fadeImage->IsFading(), c.switched) << c.what;
        if (c.switched) {
            // The switch uses up MapMgr's flag, so opening the story again does not repeat the
            // scene.
            EXPECT_FALSE(mapMgr->IsCurMapComplete());
        }
        Frames(70);
        EXPECT_FALSE(story->fadeImage->IsFading()) << "one second of fade";
        // Cases that do not switch may leave the flag set, and it would then leak into the next
        // one.
        mapMgr->SetIsCurMapComplete(false);
        Solve(5, false);
    }
}

TEST_F(StoryScreenTest, TheLastEpisodeIsLockedUntilTheOtherNineteenPicturesAreFinished) {
    struct Case {
        const char* what;
        int unfinished;  // -1: all nineteen finished
        bool lastFinished;
        bool locked;
    };
    for (Case c : {Case{"none finished", 0, false, true}, Case{"the first left", 0, false, true},
                   Case{"one in the middle left", 10, true, true}, Case{"the nineteenth left", 18, false, true},
                   Case{"all nineteen", -1, false, false}, Case{"all twenty", -1, true, false}}) {
        // "none finished" shares unfinished = 0 with "the first left", so it is told apart by its
        // label. With -1 no page matches and all nineteen are solved.
        for (int p = 0; p < 19; ++p) Solve(p, std::string(c.what) != "none finished" && p != c.unfinished);
        // The last picture's own state must not matter: finished, it stays locked while page 10 is
        // open, and unfinished, it is unlocked once the other nineteen are done.
        Solve(19, c.lastFinished);
        // The pictures' own flags are computed on the story page only: a fresh
        // visit must still see what the completion record says.
        OpenStory(19);
        EXPECT_EQ(Shown("LockNotice"), c.locked) << c.what;
        OpenStory(0);  // straight there: a finished picture stays finished once seen
        EXPECT_FALSE(Shown("LockNotice")) << "only the last episode is locked";
    }
}

TEST_F(StoryScreenTest, TheLockCoversTheLastGridAndSpeaksThePlayersLanguage) {
    OpenStory(19);
    ASSERT_TRUE(Shown("LockNotice"));
    EXPECT_EQ(TextOf("LockNotice/LockText"), LastLockTextSetter::ENG);
    // This button lies under the notice in the middle of the 10x10 grid; on an unlocked page such
    // a tap would open the puzzle.
    Tap("StoryStage_4_4");
    Settle();
    EXPECT_EQ(Scene(), PageStoryScene::kName) << "the lock takes the tap";
    struct Case {
        int language;
        const char* text;
    };
    // The texts are written out so that a changed wording fails here. Language 7 is none of the
    // three known ones and falls back to Korean.
    for (Case c : {Case{0, "모든 스테이지를 클리어해야 잠금이\n풀립니다."},
                   Case{1, "All stages must be cleared\nbefore the lock can be released."},
                   Case{2, "ロックを解除する前に,\nすべての段階をクリアする必要があります。"}, Case{7, LastLockTextSetter::KOR}}) {
        EXPECT_EQ(LastLockTextSetter::TextFor(c.language), c.text);
    }
}

TEST_F(StoryScreenTest, AWatchedVideoOnTheStoryPageStoresTheEpisodesRewardAndOpensTheEpilogue) {
    auto kit = std::make_shared<LocalAdsKit>();
    GameObject::Create("AdsMgr")->AddComponentWith<AdsMgr>([&](AdsMgr& a) { a.kit = kit; });
    Solve(7);
    OpenStory(7);
    auto* reward = GameObject::FindIncludingInactive("RewardButton");
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->activeSelf()) << "every page change hides it";
    // The key ends in the page index, which counts from zero, so EPISODE_08 stores its reward
    // under 7.
    EXPECT_EQ(story->rewardChecker->curKey, "episode_reward7");
    // Called directly because the button is hidden and cannot be tapped.
    story->rewardChecker->RewardButtonClick();
    EXPECT_EQ(AdVideo::Current() != nullptr, true);
    // Stops before the video's end, so the close button ends it without a reward. The key must be
    // missing altogether, not stored as 0.
    Frames(150);
    Tap("AdVideo/CloseButton");
    Settle();
    EXPECT_FALSE(engine::KeyValueStore::Main().HasKey("episode_reward7")) << "closed early: nothing";
    EXPECT_EQ(Scene(), PageStoryScene::kName);

    story->rewardChecker->RewardButtonClick();
    // Runs past the video's end. The reward is stored by then, before Settle lets the epilogue
    // open.
    Frames(301);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("episode_reward7"), 1);
    Settle();
    EXPECT_EQ(Scene(), "PageEpliogue");
}

TEST_F(StoryScreenTest, TheButtonsLeadBackToTheMenuAndToTheEpilogueAndBack) {
    Solve(4);
    // With the stored switch on and the picture finished, the page opens in the colour view, the
    // one that shows the epilogue button.
    engine::KeyValueStore::Main().SetInt("Story_OnOff", 1);
    OpenStory(4);
    Tap("EpilogueButton");
    Settle();
    EXPECT_EQ(Scene(), "PageEpliogue");
    // The epilogue is a plain scene here without buttons, so its controller is made by hand to go
    // back.
    GameObject::Create("EpilogueButtons")->AddComponent<EpliogueButtonController>()->BackButton();
    Settle();
    EXPECT_EQ(Scene(), PageStoryScene::kName);
    EXPECT_EQ(StoryStageController::Current()->CurPage(), 4) << "the same episode";
    PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Scene(), "Page2");
}

}  // namespace
}  // namespace game
