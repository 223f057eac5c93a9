#pragma once
// The real tutorial screen (the packed "dog" picture and tutorial texts) among
// the managers that scene changes use, driven through the real frame loop at
// 60 frames per second with pushed touches at board cells and taps at named
// objects. Cells are (x, y) with y = 0 the bottom row.

#include <filesystem>
#include <string>

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/render/PictureFile.h"
#include "screens/ScreenEntry.h"
#include "tests/screens/shell_fixture.h"
#include "tutorial/HowToAnimationController.h"
#include "tutorial/HowToLogicHintGroupController.h"
#include "tutorial/HowToMapChecker.h"
#include "tutorial/HowToTouchController.h"
#include "tutorial/PageHowToScene.h"

namespace game::testing {

class TutorialFixture : public ShellFixture {
protected:
    TutorialFixture() {
        savedRoot_ = engine::Resources::Main().root();
        engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
        engine::PictureLoader::Set(&engine::PictureFile::LoadResource);
    }
    ~TutorialFixture() override {
        engine.reset();
        engine::PictureLoader::Set(nullptr);
        engine::Resources::Main().SetRoot(savedRoot_);
        engine::Device::Main().Reset();
    }

    // A fresh run in `language` on the tutorial screen, come to from the title menu.
    void OpenTutorial(const std::string& language = "en") {
        engine::Device::Main().SetLanguage(language);
        Start();
        engine->SetScreenSize(1080, 1920);
        engine::SceneManager::Register(PageHowToScene::kName, [] {
            PageHowToScene::Build();
            ScreenEntry::Create(PageHowToScene::kName);
        });
        RegisterPlainScene("Page1");
        RegisterPlainScene("PageComplete");
        sceneMgr->LoadHowToScene();
        Settle();
        ASSERT_EQ(Scene(), "PageHowTo");
        script = engine::Object::FindObjectOfType<HowToAnimationController>();
        board = engine::Object::FindObjectOfType<HowToMapChecker>();
        lines = engine::Object::FindObjectOfType<HowToLogicHintGroupController>();
        ASSERT_TRUE(board->IsBuilt());
    }

    [[nodiscard]] engine::Vector2 CellAt(int x, int y) const {
        return engine::Camera::main()->WorldToScreenPoint(board->GetCellBounds(x, y).center).xy();
    }
    void Down(engine::Vector2 p) { engine::Input::PushTouchDown(0, p); engine->Frame(kFrame); }
    void Move(engine::Vector2 p) { engine::Input::PushTouchMove(0, p); engine->Frame(kFrame); }
    void Up(engine::Vector2 p) { engine::Input::PushTouchUp(0, p); engine->Frame(kFrame); }
    // A stroke by finger from cell a to cell b (a tap when they are the same).
    void Stroke(int ax, int ay, int bx, int by) {
        Down(CellAt(ax, ay));
        Move(CellAt(bx, by));
        Up(CellAt(bx, by));
    }
    // The cells as text, top row first: '.' None, '#' filled, 'x' cross.
    [[nodiscard]] std::string Rows() const {
        std::string out;
        for (int y = 4; y >= 0; --y) {
            for (int x = 0; x < 5; ++x) out += ".#x!"[static_cast<int>(board->GetCellState(x, y))];
            if (y > 0) out += '/';
        }
        return out;
    }
    void NextPages(int n) {
        for (int i = 0; i < n; ++i) Tap("NextButton");
    }

    HowToAnimationController* script = nullptr;
    HowToMapChecker* board = nullptr;
    HowToLogicHintGroupController* lines = nullptr;

private:
    std::filesystem::path savedRoot_;
};

}  // namespace game::testing
