/*
 * Builds the shared settings button and the settings pop-up in code and ties them to a new
 * SettingMgr. The objects are made from the outside in: canvas, button, window, panel, then the
 * switch rows from one table. Components that hold pointers come after the parts they point to, so
 * PopUp is followed by SettingPopUp and then by SettingMgr. The table's order links everything:
 * one index picks a row's label, toggle, track and the manager's field.
 */
#include "screens/SettingPopUpBuilder.h"

#include <array>
#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "screens/OnOffToggle.h"
#include "screens/PopUp.h"
#include "screens/SettingPopUp.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;

// The cafe palette.
constexpr Color kPanel = Color::FromBytes(252, 244, 236);
constexpr Color kHeader = Color::FromBytes(211, 149, 139);
constexpr Color kAccent = Color::FromBytes(182, 101, 90);
constexpr Color kInk = Color::FromBytes(92, 62, 54);
constexpr Color kDim = Color(0.0f, 0.0f, 0.0f, 0.45f);

// Panel and switch sizes in canvas units (the 576 x 1024 design space).
constexpr Vector2 kPanelSize{500.0f, 640.0f};
constexpr Vector2 kTrackSize{112.0f, 52.0f};
// With its centre 30 units off the middle, the knob's outer edge lies at 30 + 22 = 52, 4 units
// short of the track's end at 56. The heights leave the same margin: (52 - 44) / 2 = 4. Changing
// one of these sizes or kKnobX upsets that even border.
constexpr Vector2 kKnobSize{44.0f, 44.0f};
constexpr float kKnobX = 30.0f;  // the knob's centre for on (+) and off (−)
// Measured before the further 50 units that Build takes off for the header.
constexpr float kFirstRowY = 185.0f;
constexpr float kRowStep = 70.0f;

GameObject* Element(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place(anchor, position, size);
    return go;
}

// Pass `raycast` as true for parts that must catch touches, such as buttons and the window behind
// them, and false for decoration lying on top of them.
Image* AddImage(GameObject* go, Color color, bool raycast) {
    Image* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Text* AddText(GameObject* go, int size, Color color, engine::TextAnchor alignment) {
    Text* text = go->AddComponent<Text>();
    text->SetFontSize(size);
    text->color = color;
    text->SetAlignment(alignment);
    // Labels lie over their buttons, so they must not catch the touch meant for the button.
    text->raycastTarget = false;
    return text;
}

struct Row {
    const char* toggle;
    const char* label;
    // A pointer to a member, which lets Build fill the manager's separate toggle fields in one
    // loop.
    OnOffToggle* SettingMgr::*field;
};

// The order sets the rows from top to bottom and must agree with whatever reads SettingPopUp's
// arrays by index. When kRows grows, add a row here too: a short list still compiles and leaves
// null names and a null field at the end.
constexpr std::array<Row, SettingPopUp::kRows> kRowsTable{{
    {"AutoCheckToggle", "AutoCheckLabel", &SettingMgr::autoCheckToggle},
    {"AutoFillToggle", "AutoFillLabel", &SettingMgr::autoFillToggle},
    {"MapColorToggle", "MapColorLabel", &SettingMgr::mapColorToggle},
    {"BgmToggle", "BgmLabel", &SettingMgr::bgmToggle},
    {"SoundToggle", "SoundLabel", &SettingMgr::soundToggle},
    {"ZoomToggle", "ZoomLabel", &SettingMgr::zoomToggle},
    {"OneHandToggle", "OneHandLabel", &SettingMgr::oneHandeModeToggle},
}};

// Makes one switch: the track is the touch target and the knob is its child. The track's image is
// handed back through `track` because SettingPopUp needs it later to show the state.
OnOffToggle* BuildToggle(const char* name, engine::Transform* parent, Vector2 position, Image** track) {
    GameObject* go = Element(name, parent, {0.5f, 0.5f}, position, kTrackSize);
    *track = AddImage(go, kHeader, true);
    // The knob starts on the off side, matching offXPos below.
    GameObject* knob = Element("Knob", go->transform(), {0.5f, 0.5f}, {-kKnobX, 0.0f}, kKnobSize);
    AddImage(knob, kAccent, false);
    OnOffToggle* toggle = go->AddComponentWith<OnOffToggle>([&](OnOffToggle& t) {
        t.onXPos = kKnobX;
        t.offXPos = -kKnobX;
        t._target = knob->transform();
    });
    auto* button = go->AddComponent<engine::Button>();
    // The track's look already shows on or off, so the button adds no press effect of its own.
    button->transition = engine::Button::Transition::None;
    // The lambda keeps a plain pointer; toggle and button sit on the same object.
    button->onClick.Subscribe([toggle] { toggle->Toggle(); });
    return toggle;
}

}  // namespace

// Returns the new manager, or null when a different SettingMgr is the existing one.
SettingMgr* SettingPopUpBuilder::Build() {
    GameObject* root = GameObject::Create("SettingMgr");

    GameObject* canvasObject = GameObject::CreateUI("SettingCanvas", root->transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    engine::Transform* ui = canvasObject->transform();

    // The shared settings button, top right.
    GameObject* settingButton = Element("SettingButton", ui, {1.0f, 1.0f}, {-60.0f, -60.0f}, {88.0f, 88.0f});
    AddImage(settingButton, kHeader, true);
    // Its click is subscribed at the very end, since it needs the manager.
    auto* settingButtonComponent = settingButton->AddComponent<engine::Button>();
    GameObject* settingLabel = Element("Label", settingButton->transform(), {0.5f, 0.5f}, {}, {88.0f, 88.0f});
    Text* buttonText = AddText(settingLabel, 18, Color::white(), engine::TextAnchor::MiddleCenter);

    // The pop-up: the holder carries the PopUp; the window dims the screen behind
    // it (and catches its touches) and holds the panel and the close button.
    GameObject* holder = GameObject::CreateUI("SettingPopUpHolder", ui);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI("SettingPopUp", holder->transform());
    window->rectTransform()->Stretch();
    AddImage(window, kDim, true);

    GameObject* panel = Element("Panel", window->transform(), {0.5f, 0.5f}, {}, kPanelSize);
    AddImage(panel, kPanel, true);
    GameObject* header = Element("Header", panel->transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {kPanelSize.x, 100.0f});
    AddImage(header, kHeader, false);
    GameObject* title = Element("Title", header->transform(), {0.5f, 0.5f}, {}, {360.0f, 80.0f});
    Text* titleText = AddText(title, 40, Color::white(), engine::TextAnchor::MiddleCenter);
    titleText->SetBold(true);

    std::array<OnOffToggle*, SettingPopUp::kRows> toggles{};
    std::array<Text*, SettingPopUp::kRows> labels{};
    std::array<Image*, SettingPopUp::kRows> tracks{};
    for (int i = 0; i < SettingPopUp::kRows; ++i) {
        // Row 0 lands at 185 - 50 = 135 and row 6 at 185 - 420 - 50 = -285, measured from the
        // panel's centre. The last track then ends at -311, 9 units above the panel's lower edge
        // at -320, so one more row would need a taller panel or a smaller step.
        const float y = kFirstRowY - kRowStep * static_cast<float>(i) - 50.0f;
        // The label spans -220 to 80 across and the track 104 to 216, which leaves 24 units
        // between them for long texts.
        GameObject* label = Element(kRowsTable[i].label, panel->transform(), {0.5f, 0.5f}, {-70.0f, y}, {300.0f, 60.0f});
        labels[i] = AddText(label, 28, kInk, engine::TextAnchor::MiddleLeft);
        toggles[i] = BuildToggle(kRowsTable[i].toggle, panel->transform(), {160.0f, y}, &tracks[i]);
    }

    GameObject* close = Element("CloseButton", window->transform(), {0.5f, 0.5f},
                                {kPanelSize.x * 0.5f - 46.0f, kPanelSize.y * 0.5f - 50.0f}, {72.0f, 72.0f});
    // The button's centre is at (204, 270). The header's centre is also 50 units below the panel's
    // top, 320 - 50 = 270, so the two line up; move them together.
    AddImage(close, kAccent, true);
    auto* closeButton = close->AddComponent<engine::Button>();
    GameObject* cross = Element("Label", close->transform(), {0.5f, 0.5f}, {}, {72.0f, 72.0f});
    AddText(cross, 40, Color::white(), engine::TextAnchor::MiddleCenter)->SetText("\u00d7");

    // Made last, so the window's parts have woken before it is hidden.
    auto* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    // Subscribed here because the pop-up did not exist when the button was made.
    closeButton->onClick.Subscribe([popUp] { popUp->ClosePopUp(true); });
    // Sits on the holder and not on the window, which is the part that gets hidden.
    holder->AddComponentWith<SettingPopUp>([&](SettingPopUp& s) {
        s.canvasScaler = scaler;
        s.titleText = titleText;
        s.buttonText = buttonText;
        s.labels = labels;
        s.toggles = toggles;
        s.tracks = tracks;
    });

    SettingMgr* mgr = root->AddComponentWith<SettingMgr>([&](SettingMgr& m) {
        m.settingButton = settingButton;
        m.popUp = popUp;
        // For example, i = 3 stores the BGM switch in bgmToggle, as row 3 of the table names that
        // field.
        for (int i = 0; i < SettingPopUp::kRows; ++i) m.*(kRowsTable[i].field) = toggles[i];
    });
    // If another manager is already in place, the caller gets null and the new button is left
    // without a click action.
    if (SettingMgr::Existing() != mgr) return nullptr;
    settingButtonComponent->onClick.Subscribe([mgr] { mgr->OpenPopUp(); });
    return mgr;
}

}  // namespace game
