// Scene changes into and out of a board: covers, the screen a board returns
// to, requests dropped while a change is under way, and the pool given back on
// every way out of a board.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/StateDump.h"
#include "tests/screens/shell_fixture.h"

namespace game {
namespace {

using testing::DrawnFrame;

class SceneFlowTest : public testing::ShellFixture {
protected:
    SceneFlowTest() {
        Start();
        RegisterBoardScene("PagePlay");
        RegisterBoardScene("PageHowTo");
        RegisterPlainScene("PageItem2");
        RegisterPlainScene("PageStory");
        RegisterPlainScene("PageComplete");
        RegisterPlainScene("Page1");
        sceneMgr->LoadPageItem2Scene();
        Settle();
        builds.clear();
        drawn.clear();
    }
};

TEST_F(SceneFlowTest, ACoveredChangeLetsTheNewScreenInOnlyBehindAnOpaqueCover) {
    sceneMgr->LoadPlayScene();
    EXPECT_TRUE(sceneMgr->IsChanging());
    Settle();

    std::size_t firstNew = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].scene == "PagePlay") {
            firstNew = i;
            break;
        }
    }
    ASSERT_LT(firstNew, drawn.size());
    ASSERT_GE(firstNew, 1u);
    EXPECT_FLOAT_EQ(drawn[firstNew - 1].black, 1.0f) << "the old screen was hidden a frame before the switch";
    EXPECT_FLOAT_EQ(drawn[firstNew].black, 1.0f);
    for (std::size_t i = 0; i < firstNew; ++i) EXPECT_EQ(drawn[i].scene, "PageItem2");
    EXPECT_GE(firstNew, 29u) << "0.5 s of cover first";
    EXPECT_LE(firstNew, 32u);
    // The cover then clears over 0.5 s and is switched off.
    EXPECT_NEAR(static_cast<double>(drawn.size() - firstNew), 31.0, 2.0);
    EXPECT_FLOAT_EQ(drawn.back().black, 0.0f);
    EXPECT_FALSE(fadeMgr->_image->gameObject()->activeSelf());
    for (const DrawnFrame& f : drawn) EXPECT_FLOAT_EQ(f.white, 0.0f);
    EXPECT_EQ(builds["PagePlay"], 1);
}

TEST_F(SceneFlowTest, RequestsWhileAChangeIsUnderWayAreDropped) {
    sceneMgr->LoadPlayScene();
    Frames(10);
    sceneMgr->LoadPlayScene();      // a second tap in the same fade
    sceneMgr->LoadCompleteScene();  // and a direct change
    sceneMgr->LoadPrevScene();
    EXPECT_TRUE(LogHas("a change is under way"));
    Settle();
    EXPECT_EQ(builds["PagePlay"], 1);
    EXPECT_EQ(builds["PageComplete"], 0);
    EXPECT_EQ(builds["PageItem2"], 0);
    EXPECT_EQ(Scene(), "PagePlay");

    // Once the new screen is in, its clearing cover no longer holds a change
    // back: the cover comes up again from where the new fade starts.
    sceneMgr->LoadPlayScene();
    Settle();
    sceneMgr->LoadPrevScene();
    Frames(10);
    EXPECT_TRUE(fadeMgr->_image->gameObject()->activeSelf());
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
    EXPECT_EQ(builds["PageItem2"], 1);
    EXPECT_FALSE(fadeMgr->_image->gameObject()->activeSelf());
    sceneMgr->LoadPlayScene();
    Settle();

    // A direct change is under way until the end of its frame.
    sceneMgr->LoadCompleteScene();
    sceneMgr->LoadRePlayScene();
    EXPECT_TRUE(sceneMgr->IsChanging());
    engine->Frame(testing::kFrame);
    EXPECT_FALSE(sceneMgr->IsChanging());
    EXPECT_EQ(Scene(), "PageComplete");
    EXPECT_EQ(builds["PagePlay"], 3);
}

TEST_F(SceneFlowTest, EveryWayOutOfABoardGivesEveryPooledObjectBack) {
    struct Way {
        const char* name;
        std::function<void(SceneMgr*)> leave;
        const char* target;
    };
    const Way ways[] = {
        {"list", [](SceneMgr* m) { m->LoadPrevScene(); }, "PageItem2"},
        {"reset", [](SceneMgr* m) { m->LoadRePlayScene(); }, "PagePlay"},
        {"complete", [](SceneMgr* m) { m->LoadCompleteScene(); }, "PageComplete"},
        {"tutorial cancel", [](SceneMgr* m) { m->LoadPage1Scene(); }, "Page1"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        sceneMgr->LoadPageItem2Scene();
        Settle();
        sceneMgr->LoadPlayScene();
        Settle();
        ASSERT_EQ(Scene(), "PagePlay");
        ASSERT_EQ(InUse(), 3u);
        way.leave(sceneMgr);
        // Crosses lent while the cover comes up go back too.
        pools->ReuseObject(cross)->transform()->SetParent(engine::GameObject::Find("Board")->transform());
        Settle();
        EXPECT_EQ(Scene(), way.target);
        if (std::string(way.target) == "PagePlay") {
            EXPECT_EQ(InUse(), 3u) << "only the new board's own";
        } else {
            EXPECT_EQ(InUse(), 0u);
        }
        for (const auto& idle : Pool()->waitObjs) EXPECT_NE(idle.get(), nullptr) << "no destroyed copy kept";
        EXPECT_FALSE(LogHas("not in use"));
    }
}

TEST_F(SceneFlowTest, ABoardReturnsToTheListItWasChosenFrom) {
    struct Case {
        std::function<void(SceneMgr*)> choose;
        const char* list;
        bool whiteCover;
    };
    const Case cases[] = {
        {[](SceneMgr* m) { m->LoadPageItem2Scene(); }, "PageItem2", false},
        {[](SceneMgr* m) { m->LoadPageStoryScene(); }, "PageStory", false},
        {[](SceneMgr* m) { m->LoadHowToScene(); }, "Page1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        drawn.clear();
        c.choose(sceneMgr);
        Settle();
        bool white = false;
        for (const DrawnFrame& f : drawn) white = white || f.white > 0.0f;
        EXPECT_EQ(white, c.whiteCover);
        EXPECT_EQ(sceneMgr->prevSceneName(), c.list);
        sceneMgr->LoadPlayScene();
        Settle();
        sceneMgr->LoadCompleteScene();
        Settle();
        sceneMgr->LoadPrevScene();
        Settle();
        EXPECT_EQ(Scene(), c.list);
    }
    const engine::Json dump = engine::StateDump::Section("sceneMgr");
    EXPECT_EQ(dump.At("prevScene")->AsString(), "Page1");
    EXPECT_FALSE(dump.At("changing")->AsBool(true));
    EXPECT_EQ(dump.At("puzzle")->AsNumber(-1), 0);
}

TEST_F(SceneFlowTest, ResetReloadsTheBoardAtTheEndOfTheFrameWithNoCover) {
    sceneMgr->LoadPlayScene();
    Settle();
    drawn.clear();
    sceneMgr->LoadRePlayScene();
    engine->Frame(testing::kFrame);
    EXPECT_EQ(builds["PagePlay"], 2);
    Frames(5);
    for (const DrawnFrame& f : drawn) EXPECT_FLOAT_EQ(f.black + f.white, 0.0f);
}

TEST_F(SceneFlowTest, AnUnknownScreenIsRefusedWithoutRaisingACover) {
    sceneMgr->LoadPageItemScene();  // no such scene registered here
    EXPECT_FALSE(sceneMgr->IsChanging());
    EXPECT_FALSE(fadeMgr->IsFading());
    EXPECT_TRUE(LogHas("SceneMgr: no scene named PageItem"));
    Frames(40);
    EXPECT_EQ(Scene(), "PageItem2");
    sceneMgr->LoadPlayScene();  // and nothing is left blocking the next change
    Settle();
    EXPECT_EQ(Scene(), "PagePlay");
}

// A board entered without any list remembered (which the screen graph never
// does) still leads somewhere real: the title menu, with an error line.
class ScreenGraphTest : public testing::ShellFixture {
protected:
    ScreenGraphTest() {
        Start(3);
        RegisterBoardScene("PagePlay");
        RegisterPlainScene("Page1");
        engine::SceneManager::LoadScene("PagePlay");
        engine->Frame(testing::kFrame);
    }
};

TEST_F(ScreenGraphTest, WithNoListRememberedABoardLeadsToTheTitleMenu) {
    sceneMgr->LoadPrevScene();
    Settle();
    EXPECT_EQ(Scene(), "Page1");
    EXPECT_EQ(InUse(), 0u);
    EXPECT_TRUE(LogHas("no list screen remembered"));
}

}  // namespace
}  // namespace game
