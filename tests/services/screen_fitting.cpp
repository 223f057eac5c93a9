// Screen fitting on the shapes players have: the canvas match, the world
// camera's size, a notch panel's insets and the Japanese face, each applied
// when its screen starts.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "screens/settings/SettingPopUpBuilder.h"
#include "services/CameraOrthographicSetter.h"
#include "services/CanvasScaleSetter.h"
#include "services/FontChanger.h"
#include "services/SafeNotch.h"
#include "services/Utility.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSceneCamera = 500.0f;  // what a screen's camera was built with

struct Shape {
    const char* name;
    int width;
    int height;
    float safeHeight;  // 0: the safe area is the whole screen
    const char* language;
    float canvasHeight;
    // What the screen shows once it has started.
    float match;
    float cameraSize;
    float inset;  // at the top and at the bottom of a notch panel
    engine::Text::Face face;
};
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

class ShapeFitting : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        const Shape& s = GetParam();
        engine::Device& device = engine::Device::Main();
        device.Reset();
        device.SetScreenSize(s.width, s.height);
        if (s.safeHeight > 0.0f) {
            // A notch at the top and a home bar below, unevenly split.
            const float lost = static_cast<float>(s.height) - s.safeHeight;
            device.SetSafeArea({0.0f, lost / 3.0f, static_cast<float>(s.width), s.safeHeight});
        }
        device.SetLanguage(s.language);
        engine_ = std::make_unique<engine::Engine>();
        SettingPopUpBuilder::Build();
        engine_->Frame(kFrame);
    }
    void TearDown() override {
        engine_.reset();
        engine::Device::Main().Reset();
    }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_P(ShapeFitting, EachComponentFitsItsScreenWhenTheScreenStarts) {
    const Shape& s = GetParam();
    using engine::GameObject;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;  // neither, as a scene might leave it
    canvas->AddComponent<CanvasScaleSetter>();
    GameObject* root = GameObject::CreateUI("Root");  // the canvas rectangle a notch panel reads
    root->rectTransform()->SetSizeDelta({1080.0f, s.canvasHeight});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kSceneCamera;
    cameraObject->AddComponent<CameraOrthographicSetter>();

    GameObject* panel = GameObject::CreateUI("SafeArea", root->transform());
    panel->rectTransform()->Stretch();
    panel->rectTransform()->SetOffsetMin({12.0f, 0.0f});
    panel->rectTransform()->SetOffsetMax({-8.0f, 0.0f});
    panel->AddComponentWith<SafeNotch>([&](SafeNotch& n) { n.canvas = root->rectTransform(); });

    GameObject* label = GameObject::CreateUI("Label", panel->transform());
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<FontChanger>();

    engine_->Frame(kFrame);

    EXPECT_EQ(scaler->matchWidthOrHeight, s.match);
    EXPECT_FLOAT_EQ(camera->orthographicSize, s.cameraSize);
    EXPECT_EQ(Utility::IsIOSNotchDesign(), s.safeHeight > 0.0f);
    const engine::RectTransform* r = panel->rectTransform();
    EXPECT_NEAR(r->offsetMax().y, -s.inset, 1e-3);
    EXPECT_NEAR(r->offsetMin().y, s.inset, 1e-3);
    EXPECT_FLOAT_EQ(r->offsetMin().x, 12.0f) << "the sides keep their offsets";
    EXPECT_FLOAT_EQ(r->offsetMax().x, -8.0f);
    EXPECT_EQ(text->face(), s.face);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeFitting,
    ::testing::Values(
        // 9:16 keeps the scene's camera and matches the reference height.
        Shape{"phone_9x16", 1080, 1920, 0.0f, "en", 1920.0f, 1.0f, kSceneCamera, 0.0f,
              engine::Text::Face::Default},
        // Narrower than 9:16: the width is matched and the world stays 576 units wide.
        Shape{"phone_2340", 1080, 2340, 0.0f, "ko", 2340.0f, 0.0f, 624.0f, 0.0f, engine::Text::Face::Default},
        // A notch: 108 px outside the safe area on a 2340-unit canvas is 54 at each edge.
        Shape{"notch_2340", 1080, 2340, 2232.0f, "ja", 2340.0f, 0.0f, 624.0f, 54.0f,
              engine::Text::Face::Japanese},
        // 9:19.5 with the notch of a tall phone, on a canvas of another height.
        Shape{"notch_2532", 1170, 2532, 2406.0f, "en", 2077.5f, 0.0f, 2532.0f / 1170.0f * 288.0f,
              (2532.0f - 2406.0f) / 2532.0f * 2077.5f / 2.0f, engine::Text::Face::Default},
        Shape{"phone_9x20", 1080, 2400, 0.0f, "ja", 2400.0f, 0.0f, 640.0f, 0.0f, engine::Text::Face::Japanese},
        // A 3:4 tablet is wider than 9:16: height matched, camera as built.
        Shape{"tablet_3x4", 1536, 2048, 0.0f, "ko", 1920.0f, 1.0f, kSceneCamera, 0.0f,
              engine::Text::Face::Default},
        // A landscape desktop window.
        Shape{"desktop", 1920, 1080, 0.0f, "en", 1920.0f, 1.0f, kSceneCamera, 0.0f, engine::Text::Face::Default}),
    [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });

}  // namespace
}  // namespace game
