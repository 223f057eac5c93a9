// The play screen's first-play cancel hint: it opens on the first board opened
// from a stage's list on a first play, once per install; a tap anywhere closes
// it; a board loaded straight (as from the command line) never shows it, nor
// does any board once a puzzle has been completed.
#include <gtest/gtest.h>

#include "catalogue/SettingKeys.h"
#include "engine/Text.h"
#include "screens/ScreenEntry.h"
#include "screens/play/PagePlayScene.h"
#include "tests/screens/shell_fixture.h"
#include "tutorial/CancelHintPopUp.h"
#include "tutorial/CancelText.h"
#include "ui/PopUp.h"

namespace game {
namespace {

class CancelHintTest : public testing::ShellFixture {
protected:
    void Open(bool completed) {
        if (completed) engine::KeyValueStore::Main().SetInt(SettingKeys::FirstPlay, 0);
        Start();
        engine->SetScreenSize(1080, 1920);
        RegisterPlainScene("PageItem2");
        engine::SceneManager::Register(PagePlayScene::kName, [] {
            PagePlayScene::Build();
            CancelHintPopUp::Build();
        });
    }
    void FromList() {
        sceneMgr->LoadPageItem2Scene();
        Settle();
        sceneMgr->LoadPlayScene();
        Settle();
        ASSERT_EQ(Scene(), "PagePlay");
    }
    [[nodiscard]] static bool HintOpen() {
        for (const std::string& name : PopUp::OpenPopUpNames()) {
            if (name == CancelHintPopUp::kName) return true;
        }
        return false;
    }
};

TEST_F(CancelHintTest, OpensOnceOnTheFirstBoardFromAListAndATapAnywhereClosesIt) {
    Open(false);
    FromList();
    ASSERT_TRUE(HintOpen());
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(SettingKeys::ShowCancelHint), 1);
    const auto* text = engine::GameObject::Find("CancelText")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), CancelText::TextFor(1));
    // A tap far from the panel closes it.
    engine::Input::PushMouseDown(0, {40.0f, 60.0f});
    engine->Frame(testing::kFrame);
    engine::Input::PushMouseUp(0, {40.0f, 60.0f});
    engine->Frame(testing::kFrame);
    EXPECT_FALSE(HintOpen());
    FromList();
    EXPECT_FALSE(HintOpen()) << "once per install";
}

TEST_F(CancelHintTest, NeverOnABoardLoadedStraightOrAfterTheFirstCompletedPuzzle) {
    Open(false);
    engine::SceneManager::LoadScene(PagePlayScene::kName);
    engine->Frame(testing::kFrame);
    EXPECT_EQ(Scene(), "PagePlay");
    EXPECT_FALSE(HintOpen());
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(SettingKeys::ShowCancelHint), 0);

    engine::KeyValueStore::Main().DeleteAll();
    Open(true);
    FromList();
    EXPECT_FALSE(HintOpen());
}

TEST_F(CancelHintTest, TheTextFollowsTheLanguageIndex) {
    EXPECT_EQ(CancelText::TextFor(1), "What if you want to cancel the job?\nMove out of drag state.");
    EXPECT_EQ(CancelText::TextFor(2), "あなたが操作をキャンセルしたい場合は？\nドラッグ状態で外に移動します。");
    EXPECT_EQ(CancelText::TextFor(0), "작업을 취소하고 싶다면?\n드래그 상태에서 밖으로 이동합니다.");
    EXPECT_EQ(CancelText::TextFor(3), CancelText::TextFor(0));
}

}  // namespace
}  // namespace game
