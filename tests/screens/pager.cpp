// The pager through the frame loop: the remembered page per key, the ends that
// do nothing, the swipe threshold, the desktop keys and a pop-up that holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"
#include "services/PageController.h"
#include "ui/PopUp.h"

namespace game {
namespace {

// Runs pagers with plain page objects in a bare engine, without any screen around them. MakePager
// creates the pages, listens for changes and then starts the pager; tests turn pages by direct
// calls, drags or keys and compare the current page, the active flags, the reported changes and
// the playing sounds. The list of changes is shared by all pagers of a test, and the stored page
// must be set before the pager that should read it is made.
constexpr float kFrame = 1.0f / 60.0f;

class PagerTest : public ::testing::Test {
protected:
    // The width of 1080 fixes the swipe distance the tests rely on, 1080 / 6 = 180 pixels. The
    // SoundMgr is there before any pager so that page sounds can be counted.
    void SetUp() override {
        engine.SetScreenSize(1080, 1920);
        sound = engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    }
    PageController* MakePager(const std::string& key, int pages) {
        engine::GameObject* go = engine::GameObject::Create("Pager");
        PageController* pager = go->AddComponentWith<PageController>([&](PageController& p) {
            for (int i = 0; i < pages; ++i) {
                p.Pages.push_back(engine::GameObject::Create("Page" + std::to_string(i), go->transform()));
            }
        });
        // Subscribed before Init, because Init itself reports the page it shows. The other way
        // round that first change would be lost.
        pager->OnChangePage.Subscribe([this](int page) { changes.push_back(page); });
        pager->Init(key, pages);
        return pager;
    }
    static std::vector<bool> Shown(const PageController* pager) {
        std::vector<bool> shown;
        for (const engine::GameObject* page : pager->Pages) shown.push_back(page->activeSelf());
        return shown;
    }
    // Counts sources that are playing at this moment, so a sound that has ended no longer counts.
    // The clip is read only on a playing source.
    int PageSounds() const {
        int n = 0;
        for (const auto& s : sound->efxSources()) n += s->isPlaying() && s->clip()->name == "story_page_change";
        return n;
    }
    // Press, move and release each get a frame of their own, so the pager sees them as separate
    // steps.
    void Drag(float fromX, float toX, float y = 900.0f) {
        engine::Input::PushMouseDown(0, {fromX, y});
        engine.Frame(kFrame);
        engine::Input::PushMouseMove({toX, y});
        engine.Frame(kFrame);
        engine::Input::PushMouseUp(0, {toX, y});
        engine.Frame(kFrame);
    }
    void Key(engine::KeyCode key) {
        engine::Input::PushKeyDown(key);
        engine.Frame(kFrame);
        engine::Input::PushKeyUp(key);
        engine.Frame(kFrame);
    }

    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Declared after the clip folder and so destroyed before it. Sharing its name with the
    // namespace is harmless: before "::" the language looks up only namespaces, types and
    // templates.
    engine::Engine engine;
    SoundMgr* sound = nullptr;
    std::vector<int> changes;
};

TEST_F(PagerTest, ShowsThePageRememberedUnderItsKeyAndStoresEveryChange) {
    engine::KeyValueStore::Main().SetInt("ItemPage25", 1);
    PageController* stage5 = MakePager("ItemPage25", 2);
    PageController* stage6 = MakePager("ItemPage26", 2);
    EXPECT_EQ(stage5->CurPage, 1);
    EXPECT_EQ(Shown(stage5), (std::vector<bool>{false, true}));
    EXPECT_EQ(stage6->CurPage, 0);
    EXPECT_EQ(Shown(stage6), (std::vector<bool>{true, false}));
    EXPECT_EQ(changes, (std::vector<int>{1, 0})) << "showing the stored page is a change too";
    EXPECT_EQ(PageSounds(), 0) << "the page shown at creation plays nothing";

    stage6->NextPage();
    // The default of -1 tells a page that was never stored from a stored page 0.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("ItemPage26", -1), 1);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("ItemPage25", -1), 1) << "each key keeps its own page";
}

TEST_F(PagerTest, AStoredNumberThatIsNoPageShowsTheFirst) {
    // For two pages the valid numbers are 0 and 1, so 2 is the first one past the end. All three
    // are tried under the same key, each with a new pager.
    for (int stored : {2, -1, 99}) {
        engine::KeyValueStore::Main().SetInt("StoryPage", stored);
        PageController* pager = MakePager("StoryPage", 2);
        EXPECT_EQ(pager->CurPage, 0) << stored;
        EXPECT_EQ(Shown(pager), (std::vector<bool>{true, false})) << stored;
    }
}

TEST_F(PagerTest, TheFirstAndLastPageDoNothingAndPlayNothing) {
    PageController* pager = MakePager("ItemPage", 2);
    // Drops the change to page 0 that Init reported, so the list holds just what the calls below
    // cause.
    changes.clear();
    pager->PrevPage();
    EXPECT_EQ(pager->CurPage, 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(PageSounds(), 0);

    pager->NextPage();
    EXPECT_EQ(pager->CurPage, 1);
    EXPECT_EQ(PageSounds(), 1);
    pager->NextPage();
    EXPECT_EQ(pager->CurPage, 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    // No frame runs in this test, so the first sound is still playing and a second one would make
    // the count 2.
    EXPECT_EQ(PageSounds(), 1) << "no second sound";
    EXPECT_EQ(Shown(pager), (std::vector<bool>{false, true}));
}

TEST_F(PagerTest, ADragOfASixthOfTheWidthTurnsThePage) {
    PageController* pager = MakePager("ItemPage", 2);
    struct Case {
        float from, to;
        int page;
    };
    // The cases run on one pager and build on each other: the third turns back the page that the
    // second turned to, and the fourth starts from page 0.
    const Case cases[] = {
        {700, 521, 0},  // 179 px left: too short
        {700, 520, 1},  // 180 px left: next page
        {200, 380, 0},  // 180 px right: previous page
        {200, 380, 0},  // again on the first page: nothing
    };
    for (const Case& c : cases) {
        Drag(c.from, c.to);
        EXPECT_EQ(pager->CurPage, c.page) << c.from << " -> " << c.to;
    }
    // The pointer goes 1500 pixels up but 0 sideways, and only the sideways distance counts.
    engine::Input::PushMouseDown(0, {500, 300});
    engine.Frame(kFrame);
    engine::Input::PushMouseUp(0, {500, 1800});
    engine.Frame(kFrame);
    EXPECT_EQ(pager->CurPage, 0) << "a vertical drag";
}

TEST_F(PagerTest, DesktopKeysTurnThePagesWhenAsked) {
    PageController* pager = MakePager("ItemPage", 2);
    Key(engine::KeyCode::Right);
    EXPECT_EQ(pager->CurPage, 0) << "keys are off by default";
    pager->turnWithKeys = true;
    // Each step starts from the page the one before left: the second Right stays on the last page,
    // and Left then goes back to 0.
    const std::pair<engine::KeyCode, int> steps[] = {
        {engine::KeyCode::Right, 1}, {engine::KeyCode::Right, 1}, {engine::KeyCode::Left, 0},
        {engine::KeyCode::PageDown, 1}, {engine::KeyCode::PageUp, 0}};
    for (const auto& [key, page] : steps) {
        Key(key);
        EXPECT_EQ(pager->CurPage, page) << engine::KeyName(key);
    }
}

TEST_F(PagerTest, AnOpenPopUpHoldsTheSwipesAndKeys) {
    PageController* pager = MakePager("ItemPage", 2);
    pager->turnWithKeys = true;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* window = engine::GameObject::Create("Window", holder->transform());
    auto* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    popUp->OpenPopUp();
    // 400 pixels to the left is well over the 180 needed, and the keys are switched on, so either
    // input would turn the page without the pop-up.
    Drag(700, 300);
    Key(engine::KeyCode::Right);
    EXPECT_EQ(pager->CurPage, 0);
    popUp->ClosePopUp(false);
    // The same drag now works, which shows that the open pop-up was what held it.
    Drag(700, 300);
    EXPECT_EQ(pager->CurPage, 1);
}

}  // namespace
}  // namespace game
