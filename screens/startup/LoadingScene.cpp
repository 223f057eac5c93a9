#include "screens/startup/LoadingScene.h"

#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/VideoPlayer.h"
#include "ui/UiSprite.h"
#include "screens/startup/Loading.h"
#include "screens/startup/OpeningClip.h"
#include "services/CafePalette.h"
#include "services/CanvasScaleSetter.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The logo sits where the title menu shows it, a little above the middle.
constexpr Vector2 kLogoCentre{0.0f, 120.0f};
constexpr Vector2 kLogoSize{500.0f, 220.0f};
constexpr Vector2 kCupCentre{0.0f, -200.0f};
constexpr Vector2 kCupSize{120.0f, 120.0f};

engine::Image* AddImage(GameObject* go, const char* sprite, engine::Color fallback) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite != nullptr ? UiSprite::Load(sprite) : nullptr;
    image->color = image->sprite ? engine::Color::white() : fallback;
    image->raycastTarget = false;
    return image;
}

// The settings are not read yet here: the logo follows the device's language.
const char* LogoName() {
    const std::string& language = engine::Device::Main().language();
    if (language == "ja") return "logo_ja";
    if (language == "ko") return "logo_ko";
    return "logo_en";
}

}  // namespace

GameObject* LoadingScene::BuildBackdrop() {
    // The settings manager fits the canvases to the screen when it wakes, which
    // is after this first screen is built: fitted here too, a phone taller than
    // 9:16 would scale by the height and cut the logo at both sides.
    SettingMgr::FitScreen(engine::Screen::width(), engine::Screen::height());
    GameObject* canvasObject = GameObject::CreateUI("LoadingCanvas");
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<CanvasScaleSetter>();
    engine::Transform* ui = canvasObject->transform();

    GameObject* cream = GameObject::CreateUI("Background", ui);
    cream->rectTransform()->Stretch();
    AddImage(cream, nullptr, cafe::kCream);

    GameObject* still = GameObject::CreateUI("BackGroundImage", ui);
    still->rectTransform()->Place({0.5f, 0.5f}, kLogoCentre, kLogoSize);
    AddImage(still, LogoName(), cafe::kCream);
    return still;
}

void LoadingScene::Build() {
    // Shown once the clip has ended: the logo as the clip leaves it.
    GameObject* still = BuildBackdrop();
    still->SetActive(false);
    engine::Transform* ui = still->transform()->parent();

    GameObject* video = GameObject::CreateUI("VideoTexture", ui);
    video->rectTransform()->Place({0.5f, 0.5f}, kLogoCentre, kLogoSize);
    AddImage(video, nullptr, engine::Color::white());

    GameObject* cup = GameObject::CreateUI("LoadingAnimation", ui);
    cup->rectTransform()->Place({0.5f, 0.5f}, kCupCentre, kCupSize);
    AddImage(cup, "loading_cup", cafe::kLatte);
    cup->SetActive(false);

    GameObject* holder = GameObject::Create("Loading");
    auto* player = holder->AddComponentWith<engine::VideoPlayer>([](engine::VideoPlayer& p) {
        p.frameRate = OpeningClip::FRAME_RATE;
        p.source = &OpeningClip::Load;
    });
    holder->AddComponentWith<Loading>([&](Loading& l) {
        l.animationObject = cup;
        l.videoTexture = video;
        l.backGroundImage = still;
        l.videoPlayer = player;
    });
}

}  // namespace game
