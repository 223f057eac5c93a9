#include "screens/story/PageStoryScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Rect.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/MenuUi.h"
#include "screens/story/LastLockTextSetter.h"
#include "screens/story/PageStoryButtonController.h"
#include "screens/story/RewardChecker.h"
#include "screens/story/ScrollHandle.h"
#include "screens/story/StoryStage.h"
#include "screens/story/StoryStageController.h"
#include "services/CafePalette.h"
#include "services/CanvasScaleSetter.h"
#include "services/FadeImage.h"
#include "services/PageController.h"
#include "services/SafeNotch.h"
#include "services/Swipe.h"
#include "services/Utility.h"
#include "ui/BuildHelpers.h"
#include "ui/OnOffToggle.h"
#include "ui/UiSprite.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using namespace cafe;  // the shared palette

constexpr float kCell = StoryStageController::IMAGE_CELL_SIZE;
constexpr float kSide = kCell * static_cast<float>(StoryStageController::GRID_CELLS);  // 480
// The picture's centre; the grid's top-left corner is half a side up and left.
constexpr Vector2 kPicture{0.0f, 98.0f};
constexpr Vector2 kGridCorner{kPicture.x - kSide * 0.5f, kPicture.y + kSide * 0.5f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

GameObject* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place(anchor, position, size, pivot);
    return go;
}

using build::AddImage;

Text* AddText(GameObject* go, int size, Color color, engine::TextAnchor alignment) {
    return build::AddText(go, size, color, alignment, build::FaceFor(SettingMgr::LANGUAGE()));
}

// An icon button with its pressed picture; a flat colour and a label without art.
engine::Button* IconButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                           const std::string& art, const char* fallbackLabel) {
    GameObject* go = Element(name, parent, anchor, position, {size, size});
    auto normal = UiSprite::Load(art + "_normal");
    AddImage(go, normal, kRose, true);
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load(art + "_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    }
    if (!normal) {
        GameObject* label = Element("Label", go->transform(), kCentre, {}, {size, size});
        AddText(label, 18, Color::white(), engine::TextAnchor::MiddleCenter)->SetText(fallbackLabel);
    }
    return button;
}

// The background's header band below the safe area's top, in canvas units: of
// the 1024 the background is drawn over, its solid part takes 102 and its
// scallops reach 123; it stretches with the canvas's height, and a notch takes
// its top.
// Where the header's back button and title stand: their centre below the safe
// area's top and the button's side, in canvas units. Under a notch the band
// left in view can be thinner than a finger: the button then matches the
// settings button across the header (72 units, 50 below the notch) and hangs
// over the scallops like it.
struct HeaderPlace {
    float centre;
    float side;
};
HeaderPlace HeaderButtonPlace() {
    const float canvasHeight = MenuUi::CanvasSize().y;
    const engine::Device& device = engine::Device::Main();
    const auto screenHeight = static_cast<float>(device.screenHeight());
    const float band = 102.0f * canvasHeight / 1024.0f;
    if (!Utility::IsIOSNotchDesign() || screenHeight <= 0.0f) return {band * 0.5f, std::min(88.0f, band - 8.0f)};
    const engine::Rect safe = device.safeArea();
    const float panelTop = SafeNotch::EdgeInset(screenHeight, safe.height, canvasHeight);
    // The notch's own depth (the safe area may sit off centre).
    const float notch = std::max(0.0f, screenHeight - safe.y - safe.height) * canvasHeight / screenHeight;
    return {notch + 50.0f - panelTop, 72.0f};
}

float BandBelowSafeTop(float designUnits) {
    const float canvasHeight = MenuUi::CanvasSize().y;
    const engine::Device& device = engine::Device::Main();
    const float inset = Utility::IsIOSNotchDesign()
                            ? SafeNotch::EdgeInset(static_cast<float>(device.screenHeight()), device.safeArea().height, canvasHeight)
                            : 0.0f;
    return designUnits * canvasHeight / 1024.0f - inset;
}

const char* Pick(const char* kor, const char* eng, const char* jap) {
    const int language = SettingMgr::LANGUAGE();
    return language == 1 ? eng : language == 2 ? jap : kor;
}

}  // namespace

const engine::Template& PageStoryScene::StoryStageTemplate() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine::Template* found = engine.FindTemplate("pf_storyStage")) return *found;
    return engine.RegisterTemplate("pf_storyStage", [](Transform* parent) {
        // Placed by its top-left corner, so (c × 48, -r × 48) is its cell.
        // An opaque square of paper under the mark: the picture behind must not
        // show through the mark's rounded corners (it would give its shape away).
        GameObject* go = Element("pf_storyStage", parent, kTopLeft, {}, {kCell, kCell}, kTopLeft);
        AddImage(go, nullptr, kFoam, true);
        GameObject* mark = GameObject::CreateUI("Mark", go->transform());
        mark->rectTransform()->Stretch();
        Image* image = mark->AddComponent<Image>();
        image->raycastTarget = false;
        auto* button = go->AddComponent<engine::Button>();
        button->targetGraphic = image;
        button->pressedColor = Color(0.85f, 0.78f, 0.74f, 1.0f);
        go->AddComponentWith<StoryStage>([&](StoryStage& s) {
            s._button = button;
            s._image = image;
        });
        return go;
    });
}

void PageStoryScene::Build() {
    GameObject* canvasObject = GameObject::CreateUI("StoryCanvas");
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<CanvasScaleSetter>();
    Transform* ui = canvasObject->transform();

    GameObject* background = GameObject::CreateUI("Background", ui);
    background->rectTransform()->Stretch();
    AddImage(background, UiSprite::Load("bg_story"), kCream, false);
    GameObject* safeArea = GameObject::CreateUI("SafeArea", ui);
    safeArea->rectTransform()->Stretch();
    safeArea->AddComponentWith<SafeNotch>([&](SafeNotch& n) { n.canvas = canvasObject->rectTransform(); });
    Transform* safe = safeArea->transform();

    // The back button and the title sit on the paper's header band, which grows
    // with the screen's height; a notch covers its top.
    const HeaderPlace header = HeaderButtonPlace();
    engine::Button* back = IconButton("BackButton", safe, kTopLeft, {18.0f + header.side * 0.5f, -header.centre},
                                      header.side, "btn_back", "<");

    Text* title = AddText(Element("TitleText", safe, {0.5f, 1.0f}, {0.0f, -header.centre}, {360.0f, 64.0f}), 44, kBerry,
                          engine::TextAnchor::MiddleCenter);
    title->SetBold(true);
    Text* mapSize = AddText(Element("MapSizeText", safe, {0.5f, 1.0f}, {0.0f, -BandBelowSafeTop(123.0f) - 17.0f}, {220.0f, 30.0f}), 24, kCocoa,
                            engine::TextAnchor::MiddleCenter);

    // The picture in its frame, the grid of buttons over it, the lock over both.
    GameObject* frame = Element("PictureFrame", safe, kCentre, kPicture, {kSide + 28.0f, kSide + 28.0f});
    AddImage(frame, nullptr, kLatte, false);
    GameObject* board = Element("PictureBoard", safe, kCentre, kPicture, {kSide, kSide});
    AddImage(board, nullptr, kFoam, false);
    GameObject* picture = Element("MapImage", safe, kCentre, kGridCorner, {kSide, kSide}, kTopLeft);
    Image* mapImage = picture->AddComponent<Image>();
    mapImage->raycastTarget = false;
    auto* fade = picture->AddComponent<FadeImage>();

    GameObject* grid = Element("Grid", safe, kCentre, kGridCorner, {kSide, kSide}, kTopLeft);
    std::vector<GameObject*> holders;
    for (int i = 0; i < StoryStageController::MAX_PAGE; ++i) {
        const std::string name = "Page" + std::to_string(i);
        holders.push_back(Element(name.c_str(), grid->transform(), kTopLeft, {}, {kSide, kSide}, kTopLeft));
    }

    // The lock covers the last episode's grid and takes its taps.
    GameObject* lock = Element("LockNotice", safe, kCentre, kPicture, {kSide, kSide});
    AddImage(lock, nullptr, Color(kCream.r, kCream.g, kCream.b, 0.94f), true);
    AddImage(Element("LockBadge", lock->transform(), kCentre, {0.0f, 70.0f}, {120.0f, 120.0f}),
             UiSprite::Load("lock_badge"), kCaramel, false);
    GameObject* lockText = Element("LockText", lock->transform(), kCentre, {0.0f, -70.0f}, {476.0f, 130.0f});
    AddText(lockText, 23, kCocoa, engine::TextAnchor::MiddleCenter)->SetLineSpacing(1.2f);
    lockText->AddComponent<LastLockTextSetter>();
    lock->SetActive(false);

    // The name of an unfinished picture, or the story of a finished one.
    Text* storyName = AddText(Element("StoryNameText", safe, kCentre, {0.0f, -200.0f}, {500.0f, 56.0f}), 32, kCocoa,
                              engine::TextAnchor::MiddleCenter);
    storyName->SetBold(true);
    GameObject* scroll = Element("ScrollView", safe, kCentre, {0.0f, -170.0f}, {500.0f, 128.0f}, {0.5f, 1.0f});
    AddImage(scroll, nullptr, Color(kFoam.r, kFoam.g, kFoam.b, 0.7f), true);
    scroll->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::CreateUI("Content", scroll->transform());
    content->rectTransform()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->rectTransform()->SetPivot({0.5f, 1.0f});
    content->rectTransform()->SetSizeDelta({0.0f, 128.0f});
    GameObject* infoObject = GameObject::CreateUI("InfoText", content->transform());
    infoObject->rectTransform()->Stretch({18.0f, 12.0f}, {18.0f, 12.0f});
    Text* info = AddText(infoObject, 22, kCocoa, engine::TextAnchor::UpperLeft);
    info->SetLineSpacing(1.15f);
    // A thin bar at the right edge, shown while the story is longer than the view.
    GameObject* barObject = Element("Scrollbar", scroll->transform(), {1.0f, 0.5f}, {-10.0f, 0.0f}, {8.0f, 112.0f});
    Image* barTrack = AddImage(barObject, nullptr, Color(kLatte.r, kLatte.g, kLatte.b, 0.8f), true);
    GameObject* handleObject = GameObject::CreateUI("Handle", barObject->transform());
    handleObject->rectTransform()->Stretch();
    Image* barHandle = AddImage(handleObject, nullptr, kCaramel, false);
    auto* bar = barObject->AddComponentWith<engine::Scrollbar>(
        [&](engine::Scrollbar& b) { b.handleRect = handleObject->rectTransform(); });
    auto* scrollRect = scroll->AddComponentWith<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = content->rectTransform();
        s.verticalScrollbar = bar;
    });
    barObject->AddComponentWith<ScrollHandle>([&](ScrollHandle& h) {
        h.scrollRect = scrollRect;
        h.scrollbar = bar;
        h.track = barTrack;
        h.handle = barHandle;
    });

    // The colour switch with its caption, and the epilogue door.
    AddText(Element("ColorLabel", safe, kCentre, {-150.0f, -322.0f}, {200.0f, 34.0f}), 22, kCocoa,
            engine::TextAnchor::MiddleCenter)
        ->SetText(Pick("컬러", "Colour", "カラー"));
    OnOffToggle* toggle = OnOffToggle::Create("ColorToggle", safe, {-150.0f, -364.0f});
    engine::Button* epilogue = IconButton("EpilogueButton", safe, kCentre, {150.0f, -360.0f}, 88.0f, "btn_epilogue", "EP");
    GameObject* clickImage = Element("ClickImage", epilogue->gameObject()->transform(), kCentre, {0.0f, -62.0f},
                                     {200.0f, 30.0f});
    AddText(clickImage, 20, kBerry, engine::TextAnchor::MiddleCenter)->SetText(Pick("에필로그", "Epilogue", "エピローグ"));
    engine::Button* reward = IconButton("RewardButton", safe, kCentre, {150.0f, -360.0f}, 88.0f, "btn_reward", "AD");
    reward->gameObject()->SetActive(false);

    Text* pageText = AddText(Element("PageText", safe, {0.5f, 0.0f}, {0.0f, 76.0f}, {200.0f, 40.0f}), 28, kCocoa,
                             engine::TextAnchor::MiddleCenter);

    GameObject* buttons = GameObject::Create("PageStoryButtonController");
    auto* buttonController = buttons->AddComponentWith<PageStoryButtonController>(
        [&](PageStoryButtonController& b) { b.rewardButton = reward->gameObject(); });
    back->onClick.Subscribe([buttonController] { buttonController->BackButton(); });
    epilogue->onClick.Subscribe([buttonController] { buttonController->EpliogueButton(); });

    auto* rewardChecker = buttons->AddComponentWith<RewardChecker>([&](RewardChecker& r) {
        r.rewardButton = reward->gameObject();
        r.clickImage = clickImage;
    });
    reward->onClick.Subscribe([rewardChecker] { rewardChecker->RewardButtonClick(); });

    GameObject* controllerObject = GameObject::CreateUI("StoryStageController", safe);
    controllerObject->AddComponent<Swipe>();
    auto* pager = controllerObject->AddComponent<PageController>();
    pager->turnWithKeys = true;
    const engine::Template& stageTemplate = StoryStageTemplate();
    controllerObject->AddComponentWith<StoryStageController>([&](StoryStageController& s) {
        s.pageController = pager;
        s.pf_storyStage = &stageTemplate;
        s.questionMarkSprites = {UiSprite::Load("qmark_a"), UiSprite::Load("qmark_b")};
        s.saveMark = UiSprite::Load("saved_mark");
        s.pageHolders = holders;
        s.mapImage = mapImage;
        s.titleText = title;
        s.mapSizeText = mapSize;
        s.storyNameText = storyName;
        s.pageText = pageText;
        s.infoText = info;
        s.scrollView = scroll;
        s.contentRectTransform = content->rectTransform();
        s.onOffToggle = toggle;
        s.EpilogueButton = epilogue->gameObject();
        s.fadeImage = fade;
        s.lackLastStage = lock;
        s.rewardChecker = rewardChecker;
    });
}

}  // namespace game
