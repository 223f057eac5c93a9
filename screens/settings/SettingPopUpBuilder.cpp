#include "screens/settings/SettingPopUpBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "ui/BuildHelpers.h"
#include "ui/OnOffToggle.h"
#include "ui/PopUp.h"
#include "screens/settings/SettingButtonDimmer.h"
#include "screens/settings/SettingPopUp.h"
#include "ui/UiSprite.h"
#include "services/CafePalette.h"
#include "services/SafeAreaFitter.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::Vector2;

// The cafe palette (flat stand-ins when a picture is missing).
using namespace cafe;  // the shared palette

// Layout in canvas units (the 576 x 1024 design space), relative to the panel's centre.
constexpr Vector2 kPanelSize{500.0f, 640.0f};
constexpr float kTitleY = 272.0f;     // in the panel's 88-unit header band
constexpr float kFirstRowY = 166.0f;  // row centres, 62 apart
constexpr float kRowStep = 62.0f;
constexpr float kLabelX = -204.0f;    // left edge of the labels
constexpr float kToggleX = 158.0f;
constexpr float kCloseY = -302.0f;    // the close button sits on the panel's lower edge
constexpr Vector2 kButtonSize{88.0f, 88.0f};

GameObject* Element(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place(anchor, position, size);
    return go;
}

using build::AddImage;  // the picture when there is one, else the flat colour

Text* AddText(GameObject* go, int size, Color color, engine::TextAnchor alignment) {
    return build::AddText(go, size, color, alignment, Text::Face::Default);
}

engine::Button* AddButton(GameObject* go, const char* pressedSprite) {
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load(pressedSprite)) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    }
    return button;
}

struct Row {
    const char* toggle;
    const char* label;
    OnOffToggle* SettingMgr::*field;
};

constexpr std::array<Row, SettingPopUp::kRows> kRowsTable{{
    {"AutoCheckToggle", "AutoCheckLabel", &SettingMgr::autoCheckToggle},
    {"AutoFillToggle", "AutoFillLabel", &SettingMgr::autoFillToggle},
    {"MapColorToggle", "MapColorLabel", &SettingMgr::mapColorToggle},
    {"BgmToggle", "BgmLabel", &SettingMgr::bgmToggle},
    {"SoundToggle", "SoundLabel", &SettingMgr::soundToggle},
    {"ZoomToggle", "ZoomLabel", &SettingMgr::zoomToggle},
    {"OneHandToggle", "OneHandLabel", &SettingMgr::oneHandeModeToggle},
}};

}  // namespace

SettingMgr* SettingPopUpBuilder::Build() {
    GameObject* root = GameObject::Create("SettingMgr");

    GameObject* canvasObject = GameObject::CreateUI("SettingCanvas", root->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    engine::Transform* ui = canvasObject->transform();

    // The shared settings button, top right of the 576-unit-wide design column
    // (the corner of a 9:16 screen) and inside the safe area, so it lines up
    // with a screen's header on any shape and never sits under a notch. Its
    // label stands in for a missing picture.
    GameObject* safeArea = GameObject::CreateUI("SettingSafeArea", ui);
    safeArea->rectTransform()->Stretch();
    safeArea->AddComponent<SafeAreaFitter>();
    GameObject* settingButton =
        Element("SettingButton", safeArea->transform(), {0.5f, 1.0f}, {288.0f - 50.0f, -50.0f}, {72.0f, 72.0f});
    auto settingSprite = UiSprite::Load("btn_settings_normal");
    AddImage(settingButton, settingSprite, kRose, true);
    auto* settingButtonComponent = AddButton(settingButton, "btn_settings_pressed");
    Text* buttonText = nullptr;
    if (!settingSprite) {
        GameObject* label = Element("Label", settingButton->transform(), {0.5f, 0.5f}, {}, {72.0f, 72.0f});
        buttonText = AddText(label, 16, Color::white(), engine::TextAnchor::MiddleCenter);
    }

    // The pop-up: the holder carries the PopUp; the window dims the screen behind
    // it (and catches its touches) and holds the panel and the close button.
    GameObject* holder = GameObject::CreateUI("SettingPopUpHolder", ui);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI("SettingPopUp", holder->transform());
    window->rectTransform()->Stretch();
    AddImage(window, nullptr, kDim, true);

    GameObject* panel = Element("Panel", window->transform(), {0.5f, 0.5f}, {}, kPanelSize);
    auto panelSprite = UiSprite::Load("popup_panel");
    AddImage(panel, panelSprite, kCream, true);
    // The panel's picture has its rose header band; a flat panel gets one.
    GameObject* header = Element("Header", panel->transform(), {0.5f, 0.5f}, {0.0f, kTitleY}, {kPanelSize.x, 96.0f});
    if (!panelSprite) AddImage(header, nullptr, kRose, false);
    GameObject* title = Element("Title", header->transform(), {0.5f, 0.5f}, {}, {360.0f, 80.0f});
    Text* titleText = AddText(title, 34, Color::white(), engine::TextAnchor::MiddleCenter);
    titleText->SetBold(true);

    std::array<OnOffToggle*, SettingPopUp::kRows> toggles{};
    std::array<Text*, SettingPopUp::kRows> labels{};
    for (int i = 0; i < SettingPopUp::kRows; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        GameObject* label = Element(kRowsTable[i].label, panel->transform(), {0.5f, 0.5f}, {kLabelX, y},
                                    {300.0f, 56.0f});
        label->rectTransform()->SetPivot({0.0f, 0.5f});
        labels[i] = AddText(label, 26, kCocoa, engine::TextAnchor::MiddleLeft);
        toggles[i] = OnOffToggle::Create(kRowsTable[i].toggle, panel->transform(), {kToggleX, y});
        if (i + 1 < SettingPopUp::kRows) {
            GameObject* rule = Element("Rule", panel->transform(), {0.5f, 0.5f}, {0.0f, y - kRowStep * 0.5f},
                                       {416.0f, 2.0f});
            AddImage(rule, nullptr, kLatte, false);
        }
    }

    GameObject* close = Element("CloseButton", window->transform(), {0.5f, 0.5f}, {0.0f, kCloseY}, kButtonSize);
    auto closeSprite = UiSprite::Load("btn_close_normal");
    AddImage(close, closeSprite, kBerry, true);
    auto* closeButton = AddButton(close, "btn_close_pressed");
    if (!closeSprite) {
        GameObject* cross = Element("Label", close->transform(), {0.5f, 0.5f}, {}, kButtonSize);
        AddText(cross, 44, Color::white(), engine::TextAnchor::MiddleCenter)->SetText("\u00d7");
    }

    // Made last, so the window's parts have woken before it is hidden.
    auto* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    closeButton->onClick.Subscribe([popUp] { popUp->ClosePopUp(true); });
    holder->AddComponentWith<SettingPopUp>([&](SettingPopUp& s) {
        s.canvasScaler = scaler;
        s.titleText = titleText;
        s.buttonText = buttonText;
        s.labels = labels;
    });

    SettingMgr* mgr = root->AddComponentWith<SettingMgr>([&](SettingMgr& m) {
        m.settingButton = settingButton;
        m.popUp = popUp;
        for (int i = 0; i < SettingPopUp::kRows; ++i) m.*(kRowsTable[i].field) = toggles[i];
    });
    if (SettingMgr::Existing() != mgr) return nullptr;
    settingButtonComponent->onClick.Subscribe([mgr] { mgr->OpenPopUp(); });
    settingButton->AddComponentWith<SettingButtonDimmer>([&](SettingButtonDimmer& d) {
        d.button = settingButtonComponent;
        d.settingPopUp = popUp;
    });
    return mgr;
}

}  // namespace game
