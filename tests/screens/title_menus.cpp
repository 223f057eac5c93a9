// The title menu and the mode menu as the player uses them, through the frame
// loop: the music each one starts or keeps, the exit pop-up on the back key,
// the buttons' changes, the pen mark that takes one press only, and the start
// button's bounce at random intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "screens/MenuUi.h"
#include "engine/Animator.h"
#include "engine/Device.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "screens/ScreenEntry.h"
#include "screens/title/Page1ButtonController.h"
#include "screens/title/Page1Scene.h"
#include "screens/title/Page2ButtonController.h"
#include "screens/title/Page2Scene.h"
#include "screens/title/RandomAnimationPlay.h"
#include "services/SoundMgr.h"
#include "tests/screens/shell_fixture.h"
#include "tests/services/sound_clips.h"
#include "ui/MakerEffect.h"
#include "ui/PopUp.h"

namespace game {
namespace {

using engine::GameObject;
using testing::kFrame;

// Open prepares everything and must come first in a test, since Bgm and BgmClip read the SoundMgr
// it creates. It may be called again in the same test, and the table tests do so to start each
// case afresh.
class TitleMenusTest : public testing::ShellFixture {
protected:
    // The order matters: the music setting is stored before the SoundMgr exists, and the screen
    // size is set and fitted before the first scene is loaded, because the menus lay themselves
    // out for that shape while they are built.
    void Open(const char* first, bool music = true, int width = 1080, int height = 1920) {
        engine::KeyValueStore::Main().SetInt(SettingKeys::UseBgm, music ? 1 : 0);
        Start();
        engine->SetScreenSize(width, height);
        SettingMgr::FitScreen(width, height);
        sound = GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
        for (const char* name : {"Page1", "Page2"}) {
            // The lambda keeps only the pointer, which is fine for string literals, as they live
            // as long as the program.
            engine::SceneManager::Register(name, [name] {
                if (std::string(name) == "Page1") Page1Scene::Build(); else Page2Scene::Build();
                ScreenEntry::Create(name);
            });
        }
        for (const char* name : {"PageItem", "PageStory", "PageHowTo", "PageIntro"}) RegisterPlainScene(name);
        engine::SceneManager::LoadScene(first);
        Frames(2);
    }
    [[nodiscard]] const engine::AudioChannel& Bgm() const { return *sound->bgmSource(); }
    [[nodiscard]] std::string BgmClip() const { return sound->GetPlayingBgmName(); }
    [[nodiscard]] static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

    // Named after the running test, so tests do not share a folder, and built with the fixture, so
    // the clips are there before Open creates the SoundMgr.
    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    SoundMgr* sound = nullptr;
};

TEST_F(TitleMenusTest, TheTitleStartsTheWaltzAfterTheIntroAndKeepsItFromTheModeMenu) {
    Open("PageIntro");
    // Another tune plays first, so the waltz found on the title must have been started by the
    // title itself.
    sound->PlayBgm("english-garden");
    sceneMgr->LoadPage1Scene(false);
    Settle();
    ASSERT_EQ(Scene(), "Page1");
    EXPECT_EQ(BgmClip(), "lovely-waltz");
    // Faded in over 1 s from the screen's start.
    Frames(20);
    EXPECT_GT(Bgm().volume(), 0.0f);
    EXPECT_LT(Bgm().volume(), 1.0f);
    // Together with the 20 frames above this is more than the one second of the fade.
    Frames(60);
    EXPECT_FLOAT_EQ(Bgm().volume(), 1.0f);

    // To the mode menu and back: the waltz goes on at full volume (a restart
    // would fade it in from silence).
    float quietest = 1.0f;
    Tap("StartButton");
    // The volume is read before every frame, so even a dip of a single frame lowers the minimum.
    // The 120 frames also cover the change of scene, which the next line confirms.
    for (int i = 0; i < 120; ++i, Frames(1)) quietest = std::min(quietest, Bgm().volume());
    ASSERT_EQ(Scene(), "Page2");
    PressKey(engine::KeyCode::Escape);
    for (int i = 0; i < 120; ++i, Frames(1)) quietest = std::min(quietest, Bgm().volume());
    ASSERT_EQ(Scene(), "Page1");
    EXPECT_EQ(BgmClip(), "lovely-waltz");
    EXPECT_TRUE(Bgm().isPlaying());
    EXPECT_FLOAT_EQ(quietest, 1.0f);
}

TEST_F(TitleMenusTest, WithMusicOffTheMenusSetTheClipButStaySilent) {
    Open("PageIntro", false);
    sceneMgr->LoadPage2Scene();
    Settle();
    ASSERT_EQ(Scene(), "Page2");
    EXPECT_EQ(BgmClip(), "lovely-waltz");
    // Longer than the one-second fade-in, so music that was merely slow to start would be heard by
    // now.
    Frames(90);
    EXPECT_FLOAT_EQ(Bgm().volume(), 0.0f);
}

TEST_F(TitleMenusTest, TheBackKeyOpensTheExitPopUpAndClosesItAgain) {
    Open("Page1");
    EXPECT_FALSE(Shown("ExitPopUp"));
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("ExitPopUp"));
    // The open state is also kept outside the scene object, so it is checked besides the object's
    // visibility.
    EXPECT_TRUE(PopUp::IsOpenPopUp());
    PressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("ExitPopUp"));
    EXPECT_EQ(Scene(), "Page1");
    PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("ExitPopUp"));
    Tap("CloseButton");
    EXPECT_FALSE(Shown("ExitPopUp"));
    // Neither the back key nor the close button may ask to quit; only the exit button below does.
    EXPECT_FALSE(engine::Device::Main().quitRequested());

    PressKey(engine::KeyCode::Escape);
    Tap("ExitButton");
    EXPECT_TRUE(engine::Device::Main().quitRequested());
}

TEST_F(TitleMenusTest, TheTitleButtonsLeadWhereTheyShould) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"StartButton", "Page2"}, Case{"HowToButton", "PageHowTo"},
                          Case{"IntroButton", "PageIntro"}}) {
        Open("Page1");
        Tap(c.button);
        Settle();
        EXPECT_EQ(Scene(), c.scene) << c.button;
    }
    Open("Page1");
    Tap("ReviewButton");
    // Asserted and not merely expected, because the next line reads the first element.
    ASSERT_EQ(engine::Device::Main().openedUrls().size(), 1u);
    EXPECT_EQ(engine::Device::Main().openedUrls()[0], Page1ButtonController::ReviewUrl());
    // Finding the prefix at position 0 means that the address starts with it, so the market app is
    // opened and not a web page.
    EXPECT_EQ(Page1ButtonController::ReviewUrl().rfind("market://details?id=", 0), 0u);
    EXPECT_EQ(Scene(), "Page1");
}

TEST_F(TitleMenusTest, ThePenMarkTakesOnePressAndThenTheItemCollectionOpens) {
    Open("Page2");
    MakerEffect* mark = engine::Object::FindObjectOfType<Page2ButtonController>()->makerEffect;
    ASSERT_NE(mark, nullptr);
    Tap("ItemButton");
    EXPECT_TRUE(mark->isPlaying);
    // The one mark is moved under the pressed card, so its parent tells which press was accepted.
    EXPECT_EQ(mark->transform()->parent(), GameObject::Find("ItemButton")->transform());
    // The story card pressed while the mark is drawn asks for nothing: the mark
    // stays on the item card and the music does not fade.
    Tap("StoryButton");
    EXPECT_EQ(mark->transform()->parent(), GameObject::Find("ItemButton")->transform());
    Frames(30);
    // An accepted press on the story card fades the music, as the next test shows, so full volume
    // after 30 frames means the second press was dropped.
    EXPECT_FLOAT_EQ(Bgm().volume(), 1.0f);
    Settle();
    EXPECT_EQ(Scene(), "PageItem");
    EXPECT_EQ(builds["PageItem"], 1);
    // Reading a missing entry gives 0, so this holds when the story was not opened at all.
    EXPECT_EQ(builds["PageStory"], 0);
}

TEST_F(TitleMenusTest, TheStoryCardFadesTheMusicOutThenOpensTheStory) {
    Open("Page2");
    Tap("StoryButton");
    Frames(20);
    // Checked while the scene change is still under way: the fade starts with the press and not
    // with the new scene.
    EXPECT_LT(Bgm().volume(), 1.0f);
    Settle();
    EXPECT_EQ(Scene(), "PageStory");
    EXPECT_EQ(builds["PageItem"], 0);
}

TEST_F(TitleMenusTest, TheModeMenusBackKeyAndBackButtonReturnToTheTitle) {
    for (bool key : {true, false}) {
        Open("Page2");
        if (key) PressKey(engine::KeyCode::Escape); else Tap("BackButton");
        Settle();
        EXPECT_EQ(Scene(), "Page1") << (key ? "key" : "button");
    }
}

TEST_F(TitleMenusTest, TheStartButtonBouncesAgainEveryTwoToFourSeconds) {
    Open("Page1");
    GameObject* start = GameObject::Find("StartButton");
    auto* animator = start->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(start->GetComponent<RandomAnimationPlay>(), nullptr);
    // Frames at which the state restarts from its beginning.
    std::vector<int> starts;
    float last = 1.0f;
    bool wasPlaying = false;
    // 3600 frames make a minute at 60 frames a second. With at most 4 seconds between bounces,
    // that gives the 15 starts asked for below.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine->Frame(kFrame);
        const bool playing = animator->currentState(0) == RandomAnimationPlay::STATE;
        // Outside the bounce the time counts as 1, the end of the state, so that the next start is
        // seen as a step back.
        const float t = playing ? animator->normalizedTime(0) : 1.0f;
        // A start is either the entry into the state or a time that jumps backwards while it
        // plays. The second part catches a bounce that is started again without leaving the state.
        if (playing && (!wasPlaying || t < last)) starts.push_back(frame);
        wasPlaying = playing;
        last = t;
    }
    ASSERT_GE(starts.size(), 15u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const float gap = static_cast<float>(starts[i] - starts[i - 1]) * kFrame;
        // Starts are noticed only once per frame, so each gap may be off by a little; two frames
        // on both sides allow for that.
        EXPECT_GE(gap, 2.0f - 2 * kFrame);
        EXPECT_LE(gap, 4.0f + 2 * kFrame);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10 and 10
// to 20 stand apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
// The object must be active, since Find does not return hidden ones. The result is in screen
// pixels with y growing upwards.
engine::Rect On(const char* name) { return GameObject::Find(name)->rectTransform()->ScreenRect(); }

// On every shape the logo hangs below the awnings (which grow with a wide
// screen's background) and above the start button, and the mode heading and
// its two cards stand clear of each other inside the screen.
TEST_F(TitleMenusTest, TheMenusKeepTheirPartsApartOnEveryScreenShape) {
    struct Shape {
        int width, height;
    };
    // Two tall phone shapes, a 3:4 tablet and two 16:9 landscape screens: tall ones try the
    // vertical spacing, wide ones the enlarged background and the little height that is left.
    for (Shape shape : {Shape{1080, 1920}, Shape{1080, 2400}, Shape{1536, 2048}, Shape{1920, 1080}, Shape{1600, 900}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Open("Page1", false, shape.width, shape.height);
        const float unit = static_cast<float>(shape.height) / MenuUi::CanvasSize().y;  // pixels per design unit
        // The lower edge of the awnings, measured down from the top of the screen: 152 design
        // units, enlarged with the background and turned into pixels.
        const float awnings = static_cast<float>(shape.height) - 152.0f * MenuUi::BackgroundScale() * unit;
        const engine::Rect logo = On("Logo"), start = On("StartButton");
        EXPECT_LE(logo.yMax(), awnings);
        // Keeps the logo from passing the checks around it by shrinking to nothing.
        EXPECT_GT(logo.height, 90.0f * unit);
        EXPECT_FALSE(Overlap(logo, start));
        EXPECT_FALSE(Overlap(start, On("HowToButton")));

        // Loaded without another Open, so the mode menu is laid out on the same screen shape.
        engine::SceneManager::LoadScene("Page2");
        Frames(2);
        const engine::Rect heading = On("Heading"), item = On("ItemButton"), story = On("StoryButton");
        EXPECT_FALSE(Overlap(heading, item));
        EXPECT_FALSE(Overlap(heading, story));
        EXPECT_FALSE(Overlap(item, story));
        for (const engine::Rect& card : {item, story}) {
            EXPECT_GE(card.yMin(), 0.0f);
            EXPECT_GE(card.xMin(), 0.0f);
            EXPECT_LE(card.xMax(), static_cast<float>(shape.width));
        }

    }
}

}  // namespace
}  // namespace game
