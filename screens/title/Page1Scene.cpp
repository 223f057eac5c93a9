/*
 * Builds the title screen in code: background, logo, start button, a row of round buttons and the
 * exit pop-up. Build creates one Page1ButtonController first, and the click handlers capture its
 * pointer, so it has to live as long as the buttons do. Layout works out beforehand where the logo
 * and the start button go for the screen's height and background scale.
 */
#include "screens/title/Page1Scene.h"

#include <algorithm>
#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "screens/MenuUi.h"
#include "screens/title/MainButtonBounce.h"
#include "screens/title/MenuTexts.h"
#include "screens/title/Page1ButtonController.h"
#include "screens/title/RandomAnimationPlay.h"
#include "services/CafePalette.h"
#include "ui/PopUp.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Id = MenuTexts::Id;
using namespace cafe;

// Index 1 and any index other than 0 and 2 get the English logo.
const char* Logo(int language) {
    switch (language) {
        case 0: return "logo_ko";
        case 2: return "logo_ja";
        default: return "logo_en";
    }
}

// One row of the button table; `action` is a member function that the click handler calls on the
// controller.
struct RoundButton {
    const char* name;
    const char* normal;
    const char* pressed;
    Id caption;
    void (Page1ButtonController::*action)();
};

}  // namespace

// Heights are measured from the screen's centre, upwards. The default layout is kept if its logo
// ends below the awnings; otherwise both parts are placed anew.
Page1Scene::TitleLayout Page1Scene::Layout(float safeHeight, float backgroundScale) {
    constexpr float kAwnings = 152.0f;  // the awnings' lowest point in bg_title, at scale 1
    constexpr float kStartHalf = 60.0f;
    TitleLayout layout;
    const float logoTop = safeHeight / 2.0f - kAwnings * backgroundScale - 10.0f;
    if (logoTop >= layout.logoY + layout.logoHeight / 2.0f) return layout;
    layout.startY = -200.0f;
    // With the start button at -200, its upper edge is at -140 and the logo may begin at -126.
    const float logoBottom = layout.startY + kStartHalf + 14.0f;
    // For a safe height of 800 and scale 1.5, logoTop is 400 - 228 - 10 = 162; the room of 288 is
    // cut to a height of 220.
    layout.logoHeight = std::clamp(logoTop - logoBottom, 100.0f, 220.0f);
    // The logo hangs from logoTop, here from 162 down to -58 with its centre at 52. With less than
    // 100 units of room the lower bound wins: the logo keeps its distance from the start button
    // and reaches up past logoTop instead.
    layout.logoY = std::max(logoBottom, logoTop - layout.logoHeight) + layout.logoHeight / 2.0f;
    return layout;
}

void Page1Scene::Build() {
    const int language = SettingMgr::LANGUAGE();
    engine::Transform* canvas = MenuUi::Canvas("Page1Canvas");
    engine::Transform* ui = MenuUi::SafeArea(canvas);
    MenuUi::Background(canvas, ui, "bg_title", kCream);
    auto* controller = GameObject::Create("Page1ButtonController")->AddComponent<Page1ButtonController>();

    // The logo hangs under the awnings, the start button under the logo. On a
    // wide screen the awnings grow with the background and reach far down, so
    // the start button moves down towards the round buttons and the logo takes
    // the room left between them.
    const TitleLayout layout = Page1Scene::Layout(MenuUi::SafeSize().y, MenuUi::BackgroundScale());
    GameObject* logo = MenuUi::Element("Logo", ui, MenuUi::kCentre, {0.0f, layout.logoY}, {500.0f, layout.logoHeight});
    // The box's height varies with the layout, so the logo must keep its proportions or it would
    // be stretched.
    MenuUi::AddImage(logo, Logo(language), kCream, false)->preserveAspect = true;

    GameObject* start = MenuUi::Element("StartButton", ui, MenuUi::kCentre, {0.0f, layout.startY}, {320.0f, 120.0f});
    MenuUi::AddButton(start, "btn_main_normal", "btn_main_pressed", kCaramel)->onClick.Subscribe([controller] {
        controller->StartButton();
    });
    engine::Text* startLabel = MenuUi::AddLabel(start, 44, Color::white());
    startLabel->SetBold(true);
    startLabel->SetText(std::string(MenuTexts::Get(Id::Start, language)));
    // Added before MainButtonBounce, whose Awake looks the animator up once; without one the
    // bounce does nothing.
    start->AddComponent<engine::Animator>();
    start->AddComponent<MainButtonBounce>();
    start->AddComponent<RandomAnimationPlay>();

    // The round buttons stand in a row on the counter, each with its caption.
    const RoundButton buttons[] = {
        {"HowToButton", "btn_howto_normal", "btn_howto_pressed", Id::HowTo, &Page1ButtonController::HowToButton},
        {"IntroButton", "btn_intro_normal", "btn_intro_pressed", Id::Intro, &Page1ButtonController::IntroButton},
        {"ReviewButton", "btn_review_normal", "btn_review_pressed", Id::Review, &Page1ButtonController::ReviewButton},
        {"AchievementButton", "btn_achievements_normal", "btn_achievements_pressed", Id::Achievements,
         &Page1ButtonController::AchievementButton},
    };
    constexpr float kStep = 126.0f;
    // Centres four buttons: they stand at -189, -63, 63 and 189. A fifth entry in the table would
    // need a new starting x.
    float x = -1.5f * kStep;
    for (const RoundButton& b : buttons) {
        GameObject* go = MenuUi::Element(b.name, ui, MenuUi::kBottom, {x, 180.0f}, {88.0f, 88.0f});
        // Copied out of the table because the handler outlives this function, while `buttons` and
        // `b` do not.
        auto action = b.action;
        MenuUi::AddButton(go, b.normal, b.pressed, kRose)->onClick.Subscribe([controller, action] {
            (controller->*action)();
        });
        // Captions are 124 wide at a step of 126, which leaves 2 units between neighbours; a wider
        // box would overlap the next one.
        GameObject* caption = MenuUi::Element(std::string(b.name) + "Caption", ui, MenuUi::kBottom, {x, 112.0f},
                                              {124.0f, 36.0f});
        engine::Text* text = MenuUi::AddText(caption, 20, kCocoa);
        text->SetBold(true);  // cocoa on the wooden counter reads better bold
        text->SetText(std::string(MenuTexts::Get(b.caption, language)));
        x += kStep;
    }

    GameObject* panel = nullptr;
    // AddPopUp hands back the panel through its pointer argument; the title, question and buttons
    // below become the panel's children.
    PopUp* exitPopUp = MenuUi::AddPopUp("ExitPopUp", ui, {500.0f, 360.0f}, &panel, "popup_panel_small");
    GameObject* title = MenuUi::Element("Title", panel->transform(), MenuUi::kTop, {0.0f, -44.0f}, {440.0f, 80.0f});
    engine::Text* titleText = MenuUi::AddText(title, 34, Color::white());
    titleText->SetBold(true);
    titleText->SetText(std::string(MenuTexts::Get(Id::ExitTitle, language)));
    GameObject* question = MenuUi::Element("Question", panel->transform(), MenuUi::kCentre, {0.0f, 10.0f},
                                           {440.0f, 120.0f});
    MenuUi::AddText(question, 26, kCocoa)->SetText(std::string(MenuTexts::Get(Id::ExitQuestion, language)));
    // The two buttons stand 236 apart and are 210 wide, so 26 units remain between them.
    GameObject* stay = MenuUi::Element("CloseButton", panel->transform(), MenuUi::kCentre, {-118.0f, -112.0f},
                                       {210.0f, 80.0f});
    MenuUi::AddButton(stay, "btn_wide_light_normal", "btn_wide_light_pressed", kFoam)->onClick.Subscribe(
        [controller] { controller->CloseButton(); });
    MenuUi::AddLabel(stay, 28, kCocoa)->SetText(std::string(MenuTexts::Get(Id::ExitStay, language)));
    GameObject* quit = MenuUi::Element("ExitButton", panel->transform(), MenuUi::kCentre, {118.0f, -112.0f},
                                       {210.0f, 80.0f});
    MenuUi::AddButton(quit, "btn_wide_normal", "btn_wide_pressed", kRose)->onClick.Subscribe([controller] {
        controller->ExitButton();
    });
    MenuUi::AddLabel(quit, 28, Color::white())->SetText(std::string(MenuTexts::Get(Id::ExitQuit, language)));
    // CloseButton does nothing until this is set, so it has to happen before the first click.
    controller->exitPopUp = exitPopUp;
}

}  // namespace game
