// The item collection's two screens through the frame loop, on a catalogue of
// 20 stages of 18 small puzzles (the last stage one short): the cups' water and
// texts, the cafe items in count order with their achievements, the slots'
// three faces, the heart and the picture's reveal after a first solve only,
// the pages remembered per stage, and the back key on each screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Button.h"
#include "engine/PictureLoader.h"
#include "engine/Text.h"
#include "online/GameServiceMgr.h"
#include "screens/ScreenEntry.h"
#include "screens/items/ItemStage.h"
#include "screens/items/ItemStageController.h"
#include "screens/items/PageItem2Scene.h"
#include "screens/items/PageItemButtonController.h"
#include "screens/items/PageItemScene.h"
#include "screens/items/StageCompleteChecker.h"
#include "services/PageController.h"
#include "services/PaticleMgr.h"
#include "services/SoundMgr.h"
#include "tests/online/FakeGameServices.h"
#include "tests/screens/shell_fixture.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

using engine::GameObject;
using testing::kFrame;

// Builds a small catalogue on disk, loads it through the real catalogue manager and walks the list
// and stage screens over it. Tests prepare progress through the map manager, open a screen, then
// read objects by name or act through taps, keys and direct calls. Progress, remembered pages and
// the mark of a fresh solve are state shared between visits, so the order of solving, opening and
// reopening matters. A fake game service records what the screens send to it.
constexpr int kStages = 20;
constexpr int kPerStage = 18;
// 20 * 18 - 1 = 359 puzzles, numbered 0 to 358. The last stage begins at 19 * 18 = 342.
constexpr int kPuzzles = kStages * kPerStage - 1;  // the last stage holds 17

class ItemScreensTest : public testing::ShellFixture {
protected:
    // The catalogue file and the picture loader are set up before the NormalMapMgr that uses them
    // is added. Start gets 0 because the puzzles come from the file instead of the shell.
    ItemScreensTest() {
        // The catalogue: every puzzle the same 5 x 5 square of an 8 x 8 atlas.
        std::string xml = "<nonolo>\n";
        for (int i = 0; i < kPuzzles; ++i) {
            // The file counts stages from 1 while the tests count from 0: puzzle 54 gives 54 / 18
            // + 1 = 4 here and is the first puzzle of stage 3 in the tests.
            xml += "<Map id=\"" + std::to_string(i) + "\" stage=\"" + std::to_string(i / kPerStage + 1) +
                   "\" rect=\"0,0,5\" name=\"k,j,Puzzle " + std::to_string(i) + "\"/>\n";
        }
        xml += "</nonolo>\n";
        std::filesystem::create_directories(clips.root() / "Xml");
        std::ofstream(clips.root() / "Xml/nonolo.xml") << xml;
        atlas = engine::Texture2D::Create(8, 8);
        // The atlas path gives the one shared texture, large enough for the 5 x 5 rect at its
        // corner. Other paths get a small blank texture, so no real picture files are needed.
        engine::PictureLoader::Set([this](std::string_view path) {
            return path == NormalMapMgr::ATLAS_PATH ? atlas : engine::Texture2D::Create(4, 4);
        });

        Start(0);
        engine->SetScreenSize(1080, 1920);
        sound = GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
        items = GameObject::Create("NormalMapMgr")->AddComponent<NormalMapMgr>();
        // Put in before a screen is opened, so that the unlocks and achievement screens asked for
        // there land in the fake, where the tests count them.
        GameServiceMgr::Instance()->UseClient(services);
        services->authenticated = true;
        for (const char* name : {PageItemScene::kName, PageItem2Scene::kName}) {
            engine::SceneManager::Register(name, [name] {
                // Compares the text and not the pointers, since equal names need not share an
                // address. The screen is built before its ScreenEntry is created.
                if (std::string(name) == PageItemScene::kName) PageItemScene::Build(); else PageItem2Scene::Build();
                ScreenEntry::Create(name);
            });
        }
        RegisterPlainScene("Page2");
        RegisterPlainScene("PagePlay");
    }
    // The loader holds a lambda that captured this fixture. It is taken out here, before the atlas
    // member is destroyed, so that it can't be called with a dangling pointer.
    ~ItemScreensTest() override { engine::PictureLoader::Set(nullptr); }

    // Stages count from 0 and are filled from their first puzzle: SolveStage(19, 17) marks 342 to
    // 358. A count over the stage's size would run on into the next stage.
    void SolveStage(int stage, int count) {
        for (int i = 0; i < count; ++i) mapMgr->SaveLocalCompleteData(stage * kPerStage + i);
    }
    // Saves the solve alone. The heart and the fade also need SetCurMapData and
    // SetIsCurMapComplete, as after a real finish.
    void Solve(int number) { mapMgr->SaveLocalCompleteData(number); }
    [[nodiscard]] MapData* Puzzle(int number) const { return mapMgr->GetMapData(number); }

    // Opens a screen behind its cover and waits until the cover is gone.
    void OpenList() {
        sceneMgr->LoadPageItemScene();
        Settle();
        ASSERT_EQ(Scene(), "PageItem");
    }
    void OpenStage(int stage) {
        // The stage has to be chosen before the load, because the screen fills its slots from it
        // when it is built.
        items->SetStageNum(stage);
        sceneMgr->LoadPageItem2Scene();
        Settle();
        ASSERT_EQ(Scene(), "PageItem2");
    }
    // The first frame of the stage screen, right at its activation (no cover wait).
    void OpenStageNow(int stage) {
        items->SetStageNum(stage);
        // Goes round the scene manager's cover, whose wait would use up part of the fade that the
        // callers time frame by frame.
        engine::SceneManager::LoadScene(PageItem2Scene::kName);
        Frames(1);
        ASSERT_EQ(Scene(), "PageItem2");
    }

    [[nodiscard]] static bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }
    [[nodiscard]] static std::string TextOf(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        const auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing>";
    }
    // Looks among inactive objects too, since the slots of a page that is not showing are switched
    // off. Gives null when there is no such slot.
    [[nodiscard]] static ItemStage* Slot(int i) {
        GameObject* go = GameObject::FindIncludingInactive("Slot" + std::to_string(i));
        return go != nullptr ? go->GetComponent<ItemStage>() : nullptr;
    }
    // Does not check for null: the screen with this pager must already be open.
    [[nodiscard]] static PageController* Pager(const char* name) {
        return GameObject::FindIncludingInactive(name)->GetComponent<PageController>();
    }

    // Made before the constructor body writes the catalogue into it, and named after the running
    // test so that tests with different names use different folders. Being declared first, it is
    // destroyed after the members below.
    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::shared_ptr<engine::Texture2D> atlas;
    std::shared_ptr<FakeGameServices> services = std::make_shared<FakeGameServices>();
    SoundMgr* sound = nullptr;
    NormalMapMgr* items = nullptr;
};

TEST_F(ItemScreensTest, EachCupShowsItsShareOfEighteenInWaterAndText) {
    ASSERT_FALSE(items->loadFailed());
    ASSERT_EQ(items->MaxStage(), kStages);
    SolveStage(1, 7);
    SolveStage(2, 18);
    SolveStage(19, 17);  // the short stage, all solved, still counts out of 18
    OpenList();
    struct Case {
        int stage;
        const char* text;
        float water;
    };
    for (const Case& c : {Case{0, "0/18", 0.0f}, Case{1, "7/18", 7.0f / 18.0f}, Case{2, "18/18", 1.0f},
                          Case{19, "17/18", 17.0f / 18.0f}}) {
        // Stage 19 sits on the list's second page, which is inactive, so a plain Find would miss
        // its button.
        GameObject* button = GameObject::FindIncludingInactive("StageButton" + std::to_string(c.stage));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->transform()->Find("Progress")->gameObject()->GetComponent<engine::Text>()->text(), c.text);
        EXPECT_FLOAT_EQ(button->transform()->Find("Water")->gameObject()->GetComponent<engine::Image>()->fillAmount,
                        c.water)
            << c.stage;
    }
}

TEST_F(ItemScreensTest, CafeItemsAppearInCountOrderAndUnlockTheirAchievementsOnEveryVisit) {
    OpenList();
    EXPECT_FALSE(Shown("CafeItem0"));
    EXPECT_TRUE(Shown("CafeFillInfo"));
    EXPECT_EQ(TextOf("CafeFillInfoText"), StageCompleteChecker::FillInfoText(1));
    EXPECT_FALSE(Shown("AllClearButton"));
    EXPECT_TRUE(services->unlocked.empty());

    // Two full stages, neither of them the first: items 0 and 1 come in.
    SolveStage(5, 18);
    SolveStage(9, 18);
    // Each visit sends both unlocks again, so the fake has recorded 2 after the first visit and 4
    // after the second. The trip to Page2 makes the list be built anew.
    for (int visit = 1; visit <= 2; ++visit) {
        sceneMgr->LoadPage2Scene();
        Settle();
        OpenList();
        EXPECT_TRUE(Shown("CafeItem0"));
        EXPECT_TRUE(Shown("CafeItem1"));
        for (int i = 2; i < kStages; ++i) EXPECT_FALSE(Shown("CafeItem" + std::to_string(i))) << i;
        EXPECT_FALSE(Shown("CafeFillInfo"));
        EXPECT_EQ(services->unlocked.size(), 2u * static_cast<std::size_t>(visit));
    }
    // The number in the key counts from 0, like the cafe items: two full stages set the mark for
    // item 1, and the mark for item 2 still reads as 0.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Acievement_Unlock1"), 1);
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Acievement_Unlock2"), 0);
}

TEST_F(ItemScreensTest, TheInvitationReadsInEachLanguageWithItsItemMarkAsWritten) {
    EXPECT_EQ(StageCompleteChecker::FillInfoText(1), "solve the [ITEM] puzzle and fill in the cafe");
    EXPECT_EQ(StageCompleteChecker::FillInfoText(2), "[ITEM] パズルを解いてカフェを埋める");
    EXPECT_EQ(StageCompleteChecker::FillInfoText(0), "[ITEM] 퍼즐을 풀어 카페를 채워주세요");
    // A language number without a text of its own falls back to the text of 0.
    EXPECT_EQ(StageCompleteChecker::FillInfoText(7), StageCompleteChecker::FillInfoText(0));
}

TEST_F(ItemScreensTest, EverythingSolvedShowsTheAllClearButtonWhichOpensTheAchievements) {
    for (int i = 0; i < kPuzzles; ++i) Solve(i);
    OpenList();
    // Item 19 is the twentieth, so it needs twenty full stages. The short stage therefore counts
    // as full with its 17 puzzles, although its cup stops at 17/18.
    EXPECT_TRUE(Shown("CafeItem19"));
    ASSERT_TRUE(Shown("AllClearButton"));
    Tap("AllClearButton");
    EXPECT_EQ(services->achievementScreens, 1);
    EXPECT_EQ(Scene(), "PageItem");
}

TEST_F(ItemScreensTest, AStageOpensItsPuzzlesAndTheBackKeyWalksBack) {
    OpenList();
    Tap("StageButton3");
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
    EXPECT_EQ(items->StageNum(), 3);
    // The first slot holds the stage's first puzzle: 3 * 18 = 54.
    EXPECT_EQ(Slot(0)->mapData(), Puzzle(3 * kPerStage));
    PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Scene(), "PageItem");
    PressKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Scene(), "Page2");
}

TEST_F(ItemScreensTest, SlotsShowThePictureTheSavedMarkOrTheSize) {
    Solve(0);
    Puzzle(1)->SetIsSaved(true);
    Solve(2);
    Puzzle(2)->SetIsSaved(true);  // solved wins over saved
    OpenStage(0);
    EXPECT_STREQ(Slot(0)->Kind(), "picture");
    EXPECT_TRUE(Shown("Slot0/MapImage"));
    EXPECT_FALSE(Shown("Slot0/SizeText"));
    EXPECT_EQ(TextOf("Slot0/NameText"), "Puzzle 0");
    EXPECT_EQ(GameObject::Find("Slot0/MapImage")->GetComponent<engine::Image>()->sprite, Puzzle(0)->Sprite());

    EXPECT_STREQ(Slot(1)->Kind(), "saved");
    EXPECT_TRUE(Shown("Slot1/MapImage"));
    EXPECT_FALSE(Shown("Slot1/SizeText"));
    EXPECT_EQ(GameObject::Find("Slot1/MapImage")->GetComponent<engine::Image>()->sprite, Slot(1)->saveSprite);
    // An empty text and not "<missing>": the label is there but does not give away the name of an
    // unsolved puzzle.
    EXPECT_EQ(TextOf("Slot1/NameText"), "");

    EXPECT_STREQ(Slot(2)->Kind(), "picture");
    EXPECT_STREQ(Slot(3)->Kind(), "size");
    EXPECT_FALSE(Shown("Slot3/MapImage"));
    EXPECT_EQ(TextOf("Slot3/SizeText"), "5 X 5");
    EXPECT_EQ(ItemStage::SizeText(15), "15 X 15");

    // The short last stage: its 18th slot is empty and takes no press.
    OpenStage(19);
    // Slot 16 is puzzle 342 + 16 = 358, the last one. Slot 17 would be 359, which the catalogue
    // does not have.
    EXPECT_STREQ(Slot(16)->Kind(), "size");
    EXPECT_STREQ(Slot(17)->Kind(), "empty");
    EXPECT_FALSE(Slot(17)->GetComponent<engine::Button>()->interactable());
}

TEST_F(ItemScreensTest, ASlotOpensItsPuzzle) {
    OpenStage(2);
    Tap("Slot4");
    Settle();
    EXPECT_EQ(Scene(), "PagePlay");
    // Slot 4 of stage 2 is puzzle 2 * 18 + 4 = 40.
    EXPECT_EQ(mapMgr->CurMapData(), Puzzle(2 * kPerStage + 4));
}

TEST_F(ItemScreensTest, ASecondPressWhileAChangeIsUnderWayChangesNothing) {
    // Two stage presses in one frame (the cover takes touches only once it is
    // up): the stage asked for first opens.
    OpenList();
    // The handlers are called directly, so both presses arrive before another frame runs. Taps
    // would not do that, as they go through the frame loop.
    auto* list = engine::Object::FindObjectOfType<PageItemButtonController>();
    list->NextPageButton(3);
    list->NextPageButton(5);
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
    EXPECT_EQ(items->StageNum(), 3);
    EXPECT_EQ(Slot(0)->mapData(), Puzzle(3 * kPerStage));
    // The same for two puzzles.
    Slot(1)->ButtonClick();
    Slot(2)->ButtonClick();
    Settle();
    EXPECT_EQ(Scene(), "PagePlay");
    EXPECT_EQ(mapMgr->CurMapData(), Puzzle(3 * kPerStage + 1));
}

TEST_F(ItemScreensTest, AFirstSolveShowsTheHeartAndFadesThePictureInOnlyOnce) {
    Solve(3);
    // The current puzzle and its completion mark together tell the stage screen which slot was
    // just solved. The saved solve alone would show the picture at once.
    mapMgr->SetCurMapData(Puzzle(3));
    mapMgr->SetIsCurMapComplete(true);
    OpenStageNow(0);
    engine::Image* picture = GameObject::Find("Slot3/MapImage")->GetComponent<engine::Image>();
    GameObject* heart = ItemStage::PATICLE.get();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->name(), PaticleMgr::HEART_PATICLE);
    EXPECT_LT((heart->transform()->position() - Slot(3)->transform()->position()).magnitude(), 0.5f);
    EXPECT_FALSE(mapMgr->IsCurMapComplete()) << "consumed by the slot";
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f);

    // With the frame already run in OpenStageNow this makes 30, or 0.5 s. Sixteen more give about
    // 16/30 = 0.53 of the fade, and the bounds around it allow for a few frames. The last sixteen
    // pass 60 frames, where the fade has ended.
    Frames(29);
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f) << "0.5 s transparent";
    Frames(16);
    EXPECT_GT(picture->color.a, 0.35f);
    EXPECT_LT(picture->color.a, 0.65f);
    Frames(16);
    EXPECT_FLOAT_EQ(picture->color.a, 1.0f) << "full after 1.0 s";

    // A second visit: the picture at once, no heart.
    OpenStageNow(0);
    // The first visit used up the completion mark, so nothing starts a second heart. The picture
    // is looked up again because the reopened screen has new objects.
    EXPECT_EQ(ItemStage::PATICLE.get(), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("Slot3/MapImage")->GetComponent<engine::Image>()->color.a, 1.0f);
    // 40 frames reach past the 0.5 s transparent wait and into the fade, so a reveal that started
    // late would show in the alpha.
    Frames(40);
    EXPECT_FLOAT_EQ(GameObject::Find("Slot3/MapImage")->GetComponent<engine::Image>()->color.a, 1.0f);
}

TEST_F(ItemScreensTest, TheHeartOpensOnItsSlotsPageAndGoesWithTheNextPageChange) {
    Solve(12);  // slot 12: the second page
    mapMgr->SetCurMapData(Puzzle(12));
    mapMgr->SetIsCurMapComplete(true);
    OpenStageNow(0);
    // A page holds nine slots, so slot 12 is on page 12 / 9 = 1. No page was stored for this
    // stage; the fresh solve chose it.
    EXPECT_EQ(Pager("SlotPages")->CurPage, 1);
    ASSERT_NE(ItemStage::PATICLE.get(), nullptr);
    PressKey(engine::KeyCode::Left);
    EXPECT_EQ(Pager("SlotPages")->CurPage, 0);
    Frames(1);  // destroys are done at the end of a frame
    EXPECT_EQ(ItemStage::PATICLE.get(), nullptr);
    EXPECT_FALSE(Shown(PaticleMgr::HEART_PATICLE));
}

TEST_F(ItemScreensTest, EachStageAndTheListRememberTheirOwnPage) {
    OpenStage(3);
    PressKey(engine::KeyCode::PageDown);
    // The key is "ItemPage2" followed by the stage number, here 3; it is not a page 23. The list
    // uses "ItemPage" without a number.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("ItemPage23"), 1);
    EXPECT_TRUE(Shown("Slot9"));
    EXPECT_FALSE(Shown("Slot0"));
    OpenStage(4);
    EXPECT_EQ(Pager("SlotPages")->CurPage, 0);
    OpenStage(3);
    EXPECT_EQ(Pager("SlotPages")->CurPage, 1);

    OpenList();
    EXPECT_TRUE(Shown("StageButton0"));
    PressKey(engine::KeyCode::Right);
    EXPECT_TRUE(Shown("StageButton10"));
    EXPECT_FALSE(Shown("StageButton0"));
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("ItemPage"), 1);
    // Leaving for a stage and coming back builds the list again, so its page 1 has to come from
    // the store.
    OpenStage(0);
    OpenList();
    EXPECT_EQ(Pager("StagePages")->CurPage, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// On every shape the finished cafe with its all-clear button, the cup and every
// card of the first page stand inside the screen and clear of each other, and a
// card still opens its puzzle.
TEST_F(ItemScreensTest, BothScreensFitEveryScreenShape) {
    for (int i = 0; i < kPuzzles; ++i) Solve(i);  // the all-clear button shown too
    struct Shape {
        int width, height;
    };
    // Screen coordinates start at 0 in the lower left corner, and a rect that touches the edge
    // still counts as inside.
    auto inside = [](const engine::Rect& r, Shape s) {
        return r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= static_cast<float>(s.width) &&
               r.yMax() <= static_cast<float>(s.height);
    };
    // Two rects are apart when one lies wholly to one side of the other on either axis. Shared
    // edges are allowed.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    };
    // Finds active objects only and does not check for null, so it may be asked only for things on
    // the page that is showing.
    auto on = [](const std::string& name) { return GameObject::Find(name)->rectTransform()->ScreenRect(); };
    for (Shape shape : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1536, 2048}, Shape{1920, 1080}, Shape{1600, 900}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        // Both sizes change before the screens are opened, so that each screen is laid out for the
        // new shape from the start.
        engine->SetScreenSize(shape.width, shape.height);
        SettingMgr::FitScreen(shape.width, shape.height);
        // The back button in one row with the settings button, on both screens.
        auto level = [&] {
            GameObject* settings = GameObject::Find("SettingButton");
            ASSERT_NE(settings, nullptr);
            EXPECT_NEAR(on("BackButton").center().y, settings->rectTransform()->ScreenRect().center().y, 2.0f);
        };
        OpenList();
        level();
        const engine::Rect cafe = on("CafeFrame");
        const engine::Rect allClear = on("AllClearButton");
        EXPECT_TRUE(inside(cafe, shape));
        EXPECT_TRUE(inside(allClear, shape));
        // It hangs on the frame's lower edge: most of the finished cafe stays in view.
        EXPECT_LT(allClear.yMax(), cafe.yMin() + 0.12f * cafe.height);
        for (int i = 0; i < 10; ++i) {
            const engine::Rect stage = on("StageButton" + std::to_string(i));
            EXPECT_TRUE(inside(stage, shape)) << i;
            EXPECT_TRUE(apart(stage, cafe)) << i;
            // Just the cup's glass has to stay clear of the all-clear button; the button's whole
            // rect is not held to that.
            EXPECT_TRUE(apart(on("StageButton" + std::to_string(i) + "/Glass"), allClear)) << i;
        }
        OpenStage(0);
        level();
        const engine::Rect cup = on("CupImage");
        EXPECT_TRUE(inside(cup, shape));
        for (int i = 0; i < 9; ++i) {
            const engine::Rect slot = on("Slot" + std::to_string(i));
            EXPECT_TRUE(inside(slot, shape)) << i;
            EXPECT_TRUE(apart(slot, cup)) << i;
            // The least height follows the screen: 44 of 1024 parts is 82.5 pixels at a height of
            // 1920 and about 46.4 at 1080.
            EXPECT_GE(slot.height, 44.0f * static_cast<float>(shape.height) / 1024.0f) << i;
        }
        Tap("Slot8");
        Settle();
        EXPECT_EQ(Scene(), "PagePlay");
        EXPECT_EQ(mapMgr->CurMapData(), Puzzle(8));
    }
    // FitScreen is static and tied to no fixture object, so the usual portrait shape is set again
    // at the end.
    engine->SetScreenSize(1080, 1920);
    SettingMgr::FitScreen(1080, 1920);
}

}  // namespace
}  // namespace game
