// The play screen's shell through real taps and keys: the back pop-up's reset
// and list, the fail pop-up's replay, list and reward, the pen mark's 0.25 s,
// presses dropped while it draws, and the back and A keys. The screen here is
// a small stand-in with the play screen's object names; the board is a pool
// of lent crosses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/LifeController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "online/AdsMgr.h"
#include "online/LocalAdsKit.h"
#include "ui/MakerEffect.h"
#include "screens/play/PagePlayButtonController.h"
#include "ui/PopUp.h"
#include "tests/screens/shell_fixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Runs a small play scene under the PagePlayButtonController and checks what its buttons and keys
// do to the scene, the saved flag, the pool and the pop-ups. UIButton and SmallPopUp make the
// widgets, and BuildPlay puts them together each time PagePlay is loaded. A reload replaces those
// objects, so the tests find pop-ups by window name again instead of keeping pointers across it.
// Time is counted in frames of 1/60 s: a tap takes two, and reset or list acts 15 frames after the
// click.
GameObject* UIButton(const char* name, Transform* parent, Vector2 position) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, position, {200.0f, 80.0f});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    return go;
}

// The PopUp component sits on the holder and hides only the window below it, so the holder stays
// active while the pop-up is closed. Tap paths start at the window's name, as in
// BackPopUp/Panel/ResetButton, and PopUpNamed climbs from the window to its parent to reach the
// component.
PopUp* SmallPopUp(const char* name, Transform* parent, bool canClose, const char* left, const char* right) {
    GameObject* holder = GameObject::CreateUI(std::string(name) + "Holder", parent);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI(name, holder->transform());
    window->rectTransform()->Stretch();
    window->AddComponent<engine::Image>();
    GameObject* panel = GameObject::CreateUI("Panel", window->transform());
    panel->rectTransform()->Place({0.5f, 0.5f}, {}, {500.0f, 360.0f});
    // The two centres are 236 apart and a button is 200 wide, which leaves a gap of 36, so a tap
    // at one centre cannot land on the other.
    UIButton(left, panel->transform(), {-118.0f, -110.0f});
    UIButton(right, panel->transform(), {118.0f, -110.0f});
    auto* popUp = holder->AddComponentWith<PopUp>([window](PopUp& p) { p._popUp = window; });
    popUp->CanClose = canClose;
    return popUp;
}

class ShellPlayTest : public testing::ShellFixture {
protected:
    // Start comes first because it makes the engine that the later objects and scenes belong to.
    // The list scene is visited before the board so that SceneMgr has PageItem2 to return to.
    // Clearing builds afterwards makes the counts in a test start at 0, and the saved flag gives
    // reset something to delete. The scene check is an EXPECT because a fatal ASSERT cannot be
    // used in a constructor.
    ShellPlayTest() {
        Start();
        kit = std::make_shared<LocalAdsKit>();
        GameObject::Create("AdsMgr")->AddComponentWith<AdsMgr>([this](AdsMgr& a) { a.kit = kit; });
        engine::SceneManager::Register("PagePlay", [this] { BuildPlay(); });
        RegisterPlainScene("PageItem2");
        sceneMgr->LoadPageItem2Scene();
        Settle();
        sceneMgr->LoadPlayScene();
        Settle();
        builds.clear();
        EXPECT_EQ(Scene(), "PagePlay");
        maps[0]->SetIsSaved(true);
    }

    void BuildPlay() {
        ++builds["PagePlay"];
        GameObject* board = GameObject::Create("Board");
        for (int i = 0; i < 3; ++i) pools->ReuseObject(cross)->transform()->SetParent(board->transform());
        GameObject* canvasObject = GameObject::CreateUI("PlayCanvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        Transform* ui = canvasObject->transform();
        UIButton("BackButton", ui, {-200.0f, 450.0f});
        GameObject::Create("Lives")->AddComponent<LifeController>();
        SmallPopUp("FailPopUp", ui, false, "ReplayButton", "ListButton");
        // The window is already hidden by now, hence the lookup that includes inactive objects.
        // This button's centre is 108 below the other two and each is 80 high, so 28 stays free
        // between them.
        UIButton("RewardButton", GameObject::FindIncludingInactive("FailPopUp")->transform()->Find("Panel"),
                 {0.0f, -218.0f});
        SmallPopUp("BackPopUp", ui, true, "ResetButton", "ListButton");
        // The controller is handed only saveMap, so it has to find the buttons and pop-ups itself;
        // it is added last, when they all exist.
        GameObject::Create("Shell")->AddComponentWith<PagePlayButtonController>(
            [this](PagePlayButtonController& c) { c.saveMap = [this] { ++saves; }; });
    }

    [[nodiscard]] static PopUp* PopUpNamed(const char* window) {
        return GameObject::FindIncludingInactive(window)->transform()->parent()->gameObject()->GetComponent<PopUp>();
    }
    [[nodiscard]] static MakerEffect* Mark() { return engine::Object::FindObjectOfType<MakerEffect>(true); }

    std::shared_ptr<LocalAdsKit> kit;
    int saves = 0;
};

TEST_F(ShellPlayTest, ResetDeletesTheSavedBoardDrawsThePenMarkForAQuarterSecondThenReloadsWithoutACover) {
    Tap("BackButton");
    ASSERT_TRUE(PopUpNamed("BackPopUp")->IsOpen());
    drawn.clear();
    Tap("BackPopUp/Panel/ResetButton");  // the click comes with the second of these two frames
    EXPECT_FALSE(maps[0]->IsSaved()) << "the saved board goes at the press";
    MakerEffect* mark = Mark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isPlaying);
    EXPECT_EQ(mark->_image->transform()->parent()->gameObject()->name(), "ResetButton");
    EXPECT_TRUE(mark->_image->gameObject()->activeInHierarchy());
    // The mark fills over 0.25 s, which is 15 frames, and the frame of the click already counts as
    // the first: 1/15 now, 14/15 after 13 more, full after 14. The reload follows one frame later,
    // 15 frames after the click.
    EXPECT_NEAR(mark->_image->fillAmount, 1.0f / 15.0f, 1e-4);
    Frames(13);
    EXPECT_LT(mark->_image->fillAmount, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(mark->_image->fillAmount, 1.0f);
    EXPECT_EQ(builds["PagePlay"], 0) << "14 frames are not yet 0.25 s";
    Frames(1);
    EXPECT_EQ(builds["PagePlay"], 1) << "reloaded at the end of the frame 0.25 s after the press";
    EXPECT_EQ(Scene(), "PagePlay");
    EXPECT_EQ(InUse(), 3u) << "only the new board's crosses are out";
    for (const auto& f : drawn) EXPECT_FLOAT_EQ(f.black + f.white, 0.0f);
    // Nothing here closed BackPopUp; it left the stack because its scene went.
    EXPECT_FALSE(PopUp::IsOpenPopUp());
}

TEST_F(ShellPlayTest, ListSavesTheBoardThenGoesBackToTheListBehindTheBlackCover) {
    Tap("BackButton");
    Tap("BackPopUp/Panel/ListButton");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(maps[0]->IsSaved()) << "list keeps the board for the next visit";
    // Same count as for reset: 14 frames after the click nothing has started, and the 15th begins
    // the change. Saving did not wait for that, as saves was already 1 right after the tap.
    Frames(14);
    EXPECT_FALSE(sceneMgr->IsChanging());
    Frames(1);
    EXPECT_TRUE(sceneMgr->IsChanging());
    Settle();
    EXPECT_EQ(Scene(), "PageItem2");
    EXPECT_EQ(InUse(), 0u);
}

TEST_F(ShellPlayTest, APressWhileThePenMarkDrawsIsDroppedWhole) {
    struct Case {
        const char* popUp;
        const char* first;
        const char* second;
        const char* target;
        bool savedAfter;
    };
    const Case cases[] = {
        {"BackPopUp", "ListButton", "ResetButton", "PageItem2", true},
        {"BackPopUp", "ResetButton", "ListButton", "PagePlay", false},
        {"FailPopUp", "ReplayButton", "ReplayButton", "PagePlay", false},
        {"FailPopUp", "ListButton", "ReplayButton", "PageItem2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popUp) + " " + c.first + " then " + c.second);
        // A case that ends on the list leaves PageItem2 active, so the next one must load the
        // board again.
        if (Scene() != "PagePlay") {
            sceneMgr->LoadPlayScene();
            Settle();
        }
        builds.clear();
        saves = 0;
        maps[0]->SetIsSaved(true);
        PopUpNamed(c.popUp)->OpenPopUp();
        const std::string prefix = std::string(c.popUp) + "/Panel/";
        Tap(prefix + c.first);
        // With the two frames of the next tap, the second click comes 5 frames after the first,
        // well inside the 15 the mark takes.
        Frames(3);
        Tap(prefix + c.second);
        // Settle alone would return after one frame, as no change has begun yet. These 15 bring
        // the first click to 20 frames, which is also when an accepted second press would act, so
        // a wrong extra load would show in the counts.
        Frames(15);  // the first press's mark is drawn by now
        Settle();
        EXPECT_EQ(Scene(), c.target);
        EXPECT_EQ(builds["PagePlay"], std::string(c.target) == "PagePlay" ? 1 : 0);
        EXPECT_EQ(builds["PageItem2"], std::string(c.target) == "PageItem2" ? 1 : 0);
        EXPECT_EQ(maps[0]->IsSaved(), c.savedAfter);
        EXPECT_EQ(saves, c.savedAfter ? 1 : 0);
    }
}

TEST_F(ShellPlayTest, TheBackAndAKeysOpenTheBackPopUpAndCloseOnlyAPopUpThatAllowsIt) {
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::A}) {
        SCOPED_TRACE(static_cast<int>(key));
        PressKey(key);
        EXPECT_TRUE(PopUpNamed("BackPopUp")->IsOpen());
        PressKey(key);
        EXPECT_FALSE(PopUp::IsOpenPopUp());

        PopUpNamed("FailPopUp")->OpenPopUp();
        PressKey(key);
        EXPECT_TRUE(PopUpNamed("FailPopUp")->IsOpen()) << "the fail pop-up refuses the back key";
        EXPECT_FALSE(PopUpNamed("BackPopUp")->IsOpen());
        // Closed from code, since the key cannot do it; the next key then starts with nothing
        // open.
        PopUpNamed("FailPopUp")->ClosePopUp(false);
    }
    EXPECT_EQ(Scene(), "PagePlay");
}

TEST_F(ShellPlayTest, TheRewardGivesLivesBackAndClosesTheFailPopUpOrToastsWhenNoVideoIsReady) {
    auto* lives = engine::Object::FindObjectOfType<LifeController>();
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->rewardLife, 2) << "an 8-cell board";
    PopUp* fail = PopUpNamed("FailPopUp");

    kit->SetVideoReady(false);
    fail->OpenPopUp();
    Tap("FailPopUp/Panel/RewardButton");
    EXPECT_TRUE(fail->IsOpen());
    EXPECT_EQ(lives->GetLifeCount(), 0);
    ASSERT_EQ(kit->toasts.size(), 1u);
    EXPECT_EQ(kit->toasts[0], "광고를 준비중입니다\n잠시 후에 다시 시도하세요");

    kit->SetVideoReady(true);
    int rewarded = 0;
    lives->rewardEvent.Subscribe([&rewarded] { ++rewarded; });
    Tap("FailPopUp/Panel/RewardButton");
    EXPECT_EQ(kit->shown, 1);
    EXPECT_TRUE(fail->IsOpen()) << "the video plays first";
    // 300 frames are 5 s, enough for the kit's video to end; the lives, the event and the closing
    // come only after it.
    Frames(300);
    EXPECT_FALSE(fail->IsOpen());
    EXPECT_EQ(lives->GetLifeCount(), 2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(maps[0]->IsSaved());
    EXPECT_EQ(Scene(), "PagePlay");
}

}  // namespace
}  // namespace game
