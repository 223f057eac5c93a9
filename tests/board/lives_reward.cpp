// Lives: what a reward gives per board side, the reward sequence through the
// frame loop (lives, fail pop-up, board playable and saved again), the ads
// manager's local kit handing the reward to the play screen, and a second
// reward for the same loss.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "online/AdsMgr.h"
#include "online/LocalAdsKit.h"
#include "ui/PopUp.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;

std::vector<std::string> Square(int n, char c) {
    return std::vector<std::string>(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), c));
}

TEST(Lives, ARewardGivesLivesByTheBoardSide) {
    struct Case {
        int n;
        int reward;
    };
    for (Case c : {Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{15, 2}, Case{16, 3}, Case{20, 3}}) {
        BoardFixture f;
        f.Prepare(Square(c.n, '#'));
        auto* text = engine::GameObject::CreateUI("RewardLife")->AddComponent<engine::Text>();
        auto* life = engine::GameObject::Create("lives")->AddComponentWith<LifeController>(
            [&](LifeController& l) { l.rewardLifeText = text; });
        EXPECT_EQ(life->rewardLife, c.reward) << c.n;
        EXPECT_EQ(text->text(), "+" + std::to_string(c.reward)) << c.n;
    }
}

// A board lost behind a real fail pop-up.
struct LostBoard : BoardFixture {
    PopUp* popUp = nullptr;
    int rewards = 0;

    explicit LostBoard(const std::vector<std::string>& picture) {
        Prepare(picture);
        engine::GameObject* holder = engine::GameObject::Create("FailPopUpHolder");
        engine::GameObject* window = engine::GameObject::Create("FailPopUp", holder->transform());
        popUp = holder->AddComponentWith<PopUp>([window](PopUp& p) { p._popUp = window; });
        checker->FailPopUp = [this] {
            ++failPopUps;
            popUp->OpenPopUp();
        };
        life->failPopUp = popUp;
        life->rewardEvent.Subscribe([this] { ++rewards; });
        engine_.Frame(1.0f / 60.0f);
    }
    // Wrong fills along the empty row until the last life is gone.
    void Lose(int y) {
        for (int x = 0; !checker->IsFail() && x < checker->MaxCellCount(); ++x) checker->CheckPadCell({x, y});
    }
};

// 20 × 20: every row but the top one (y = 19) is full.
std::vector<std::string> Picture20() {
    auto rows = Square(20, '#');
    rows[0] = std::string(20, '.');
    return rows;
}

TEST(Lives, ARewardAtTheEndOfTheFrameRevivesTheLostBoardAsItWas) {
    LostBoard f(Picture20());
    ASSERT_EQ(f.life->GetLifeCount(), 5);
    f.Lose(19);
    ASSERT_TRUE(f.popUp->IsOpen());
    EXPECT_EQ(f.life->GetLifeCount(), 0);
    EXPECT_FALSE(f.life->LoseLife()) << "no life left to lose";
    const auto lost = f.Cells();
    f.map->SetIsSaved(false);

    f.life->GetReward();
    EXPECT_TRUE(f.checker->IsFail()) << "nothing before the end of the frame";
    EXPECT_EQ(f.life->GetLifeCount(), 0);
    f.engine().Frame(1.0f / 60.0f);
    EXPECT_EQ(f.life->GetLifeCount(), 3);
    EXPECT_EQ(f.checker->lifeCount, 3) << "the count the saved board keeps";
    EXPECT_FALSE(f.popUp->IsOpen());
    EXPECT_FALSE(f.checker->IsFail());
    EXPECT_TRUE(f.map->IsSaved());
    EXPECT_EQ(f.rewards, 1);
    EXPECT_TRUE(f.checker->isSave);
    EXPECT_EQ(f.Cells(), lost) << "wrong cells and all stay";

    // Play goes on: the board can be finished.
    for (int y = 0; y < 19; ++y) f.checker->CheckTouchCells(Dir::Right, {0, y}, 20);
    EXPECT_TRUE(f.logic->IsComplete());
}

TEST(Lives, TheAdsManagersLocalKitRewardsTheLoadedBoardOnce) {
    LostBoard f({".....", "#####", "#####", "#####", "#####"});
    AdsMgr* ads = AdsMgr::Instance();
    ASSERT_NE(ads, nullptr);
    auto* kit = dynamic_cast<LocalAdsKit*>(ads->kit.get());
    ASSERT_NE(kit, nullptr);
    f.Lose(4);
    ads->ShowRewardedAd();
    // The video runs its five seconds before the reward comes.
    f.engine().RunFrames(299, 1.0f / 60.0f);
    EXPECT_EQ(f.life->GetLifeCount(), 0);
    f.engine().RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(f.life->GetLifeCount(), 1) << "one reward of one life on a 5-cell board";
    EXPECT_EQ(f.rewards, 1);
    EXPECT_FALSE(f.checker->IsFail());
    // Two completions reported in one frame revive one loss once.
    f.Lose(4);
    kit->rewardedVideoCompleted("local", "rewardedVideo");
    kit->rewardedVideoCompleted("local", "rewardedVideo");
    f.engine().Frame(1.0f / 60.0f);
    EXPECT_EQ(f.life->GetLifeCount(), 1);
    EXPECT_EQ(f.rewards, 2);
    // No video ready: a toast and the pop-up stays open.
    f.Lose(4);
    kit->SetVideoReady(false);
    ads->ShowRewardedAd();
    f.engine().Frame(1.0f / 60.0f);
    EXPECT_TRUE(f.popUp->IsOpen());
    EXPECT_EQ(kit->toasts, (std::vector<std::string>{AdsMgr::NOT_READY_TOAST}));
    EXPECT_EQ(f.life->GetLifeCount(), 0);
}

}  // namespace
}  // namespace game::testing
