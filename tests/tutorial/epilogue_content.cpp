// The epilogue's column and captions: the column is as wide as its first
// picture and as tall as its active pictures together, the content takes its
// size, and the episode's captions are split at "/" in the player's language,
// parts beyond the column's captions left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "engine/render/PictureFile.h"
#include "tutorial/ContentImage.h"
#include "tutorial/ContentObjects.h"
#include "tutorial/ContentSetter.h"
#include "tutorial/PageEpliogueScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Builds a column of pictures, lets ContentSetter lay it out and fill the captions, then reads
// sizes from the objects and captions from the state dump. Run() has to come first, as it makes
// the engine and sets the language. Two tests put the column together by hand from pictures of
// chosen sizes; the last loads the real scene. The resource root, picture loader and device
// outlive a test, so the fixture puts them back afterwards.
class EpilogueTest : public ::testing::Test {
protected:
    EpilogueTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        savedRoot_ = engine::Resources::Main().root();
        engine::Resources::Main().SetRoot(std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets");
        engine::PictureFile::Install();
    }
    ~EpilogueTest() override {
        // The engine goes first, so its objects are torn down while the loader and root are still
        // in place. Left to the member's own destructor, it would go only after this body.
        engine_.reset();
        engine::PictureLoader::Set(nullptr);
        engine::Resources::Main().SetRoot(savedRoot_);
        engine::Device::Main().Reset();
    }
    // A run in `language` with the settings (for the language index).
    void Run(const std::string& language) {
        engine::Device::Main().SetLanguage(language);
        // Emptied first because the assignment below would otherwise build the new engine while
        // the old one still lives; a test may call Run() more than once.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine_->SetScreenSize(1080, 1920);
        GameObject::Create("SettingMgr")->AddComponent<SettingMgr>();
    }
    // A picture of the given size with a caption over it.
    static void AddPicture(GameObject* column, Vector2 size, bool active = true) {
        GameObject* picture = GameObject::CreateUI("Picture", column->transform());
        auto* image = picture->AddComponent<engine::Image>();
        // The sprite spans its whole texture, so the picture's own size is the size asked for. It
        // is set before ContentImage joins the object.
        image->sprite = engine::Sprite::Create(engine::Texture2D::Create(static_cast<int>(size.x), static_cast<int>(size.y)),
                                               engine::Rect(0.0f, 0.0f, size.x, size.y));
        picture->AddComponent<ContentImage>();
        GameObject::CreateUI("Caption", picture->transform())->AddComponent<engine::Text>();
        picture->SetActive(active);
    }
    [[nodiscard]] static std::vector<std::string> Captions() {
        std::vector<std::string> out;
        // Kept in a local so that the array outlives the loop's first line; a temporary would be
        // gone before the first pass.
        const engine::Json state = engine::StateDump::Section("epilogue");
        for (const engine::Json& c : state.At("captions")->AsArray()) {
            out.push_back(c.AsString());
        }
        return out;
    }

    std::unique_ptr<engine::Engine> engine_;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(EpilogueTest, TheColumnIsAsWideAsItsFirstPictureAndAsTallAsItsActivePicturesTogether) {
    Run("en");
    GameObject* content = GameObject::CreateUI("Content");
    GameObject* column = GameObject::CreateUI("Column");
    // The width 400 is the first picture's, the height 200 + 120 + 80 = 400. The hidden picture is
    // the widest and tallest; counted in, it would make the height 1399.
    AddPicture(column, {400, 200});
    AddPicture(column, {300, 120});
    AddPicture(column, {500, 999}, false);  // hidden: not counted
    AddPicture(column, {360, 80});
    auto* objects = column->AddComponent<ContentObjects>();
    // The sizes are read right after this call with no frame run, so the layout happens while the
    // component is being added. Both references therefore have to be set in the callback, not
    // afterwards.
    GameObject::Create("ContentSetter")->AddComponentWith<ContentSetter>([&](ContentSetter& s) {
        s.contentRectTransform = content->rectTransform();
        s._contentObjects = {objects};
    });
    EXPECT_EQ(objects->Size(), Vector2(400, 400));
    EXPECT_EQ(column->rectTransform()->sizeDelta(), Vector2(400, 400));
    EXPECT_EQ(content->rectTransform()->sizeDelta(), Vector2(400, 400));
    // The column was created without a parent; the setter moves it under the content.
    EXPECT_EQ(column->transform()->parent(), content->transform());
    EXPECT_TRUE(column->activeSelf());
    const auto pictures = column->GetComponentsInChildren<ContentImage>(false);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1]->Size(), Vector2(300, 120));
    EXPECT_EQ(pictures[1]->gameObject()->rectTransform()->sizeDelta(), Vector2(300, 120));
    // Episode 0's three English captions, one each; the hidden picture's caption keeps none.
    const std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], "The first morning, the door smelled of fresh paint.");
    EXPECT_EQ(captions[2], "A cup of coffee on the roof, so no one could miss it.");
}

TEST_F(EpilogueTest, PartsBeyondTheCaptionsAreLeftOutAndFewerPartsLeaveTheRestEmptyWithAWarning) {
    // The text has three parts, so two captions drop the third part and four leave the last
    // caption empty.
    for (int count : {2, 4}) {
        SCOPED_TRACE(count);
        Run("ko");
        GameObject* content = GameObject::CreateUI("Content");
        GameObject* column = GameObject::CreateUI("Column");
        for (int i = 0; i < count; ++i) AddPicture(column, {480, 300});
        auto* objects = column->AddComponent<ContentObjects>();
        // Cleared so that a line found below comes from filling the captions, not from the setup.
        engine::Log::Clear();
        GameObject::Create("ContentSetter")->AddComponentWith<ContentSetter>([&](ContentSetter& s) {
            s.contentRectTransform = content->rectTransform();
            s._contentObjects = {objects};
        });
        const std::vector<std::string> captions = Captions();
        ASSERT_EQ(captions.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(captions[1], "타비는 창문이 반짝일 때까지 닦았어요.");
        if (count == 4) {
            EXPECT_EQ(captions[3], "");
            EXPECT_FALSE(engine::Log::Lines().empty());
        }
    }
}

TEST_F(EpilogueTest, TheScreenShowsTheFirstEpisodeInJapanese) {
    Run("ja");
    engine::SceneManager::Register(PageEpliogueScene::kName, &PageEpliogueScene::Build);
    engine::SceneManager::LoadScene(PageEpliogueScene::kName);
    // Read straight after the load: the captions are filled without a frame being run.
    const engine::Json state = engine::StateDump::Section("epilogue");
    EXPECT_EQ(state.At("episode")->AsNumber(-1), 0);
    const std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], "最初の朝、扉はぬりたてのペンキのにおいがしました。");
    EXPECT_EQ(GameObject::Find("Content")->rectTransform()->sizeDelta(), Vector2(480, 900));
}

}  // namespace
}  // namespace game
