#include "screens/items/PageItemScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/PictureLoader.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/StateDump.h"
#include "screens/MenuUi.h"
#include "screens/items/PageItemButtonController.h"
#include "screens/items/ProgressSetter.h"
#include "screens/items/StageCompleteChecker.h"
#include "screens/title/MenuTexts.h"
#include "services/CafePalette.h"
#include "services/PageController.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Id = MenuTexts::Id;
using namespace cafe;

constexpr int kStages = NormalMapMgr::MAX_STAGE;
constexpr int kPerPage = 10;
constexpr int kColumns = 5;
// The cafe picture is 576 x 432; the panel shows it at seven eighths.
constexpr Vector2 kPanel{504.0f, 378.0f};
constexpr float kHeader = 123.0f;  // the background's header band, at scale 1
constexpr Vector2 kCell{108.0f, 196.0f};
constexpr float kPagesHeight = 2.0f * kCell.y + 12.0f;
constexpr float kDotsGap = 36.0f;

// The glass as drawn on a stage (cup_glass and cup_water share a 120 x 140 frame).
constexpr Vector2 kGlass{96.0f, 112.0f};
// The drink fills rows 68 to 230 (from the top) of the 280-pixel-high cup_water:
// only that band is shown, so each solved puzzle raises the visible level.
constexpr float kDrinkTop = 68.0f / 280.0f;
constexpr float kDrinkBottom = 230.0f / 280.0f;
constexpr float kDrinkHeight = kDrinkBottom - kDrinkTop;
constexpr float kDrinkCentre = 0.5f - (kDrinkTop + kDrinkBottom) / 2.0f;  // from the frame's centre, upwards

std::shared_ptr<engine::Sprite> DrinkSprite() {
    std::shared_ptr<engine::Texture2D> texture = engine::PictureLoader::Load("Textures/UI/cup_water");
    if (!texture) return nullptr;
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    // Texture rows count from the bottom.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0.0f, h * (1.0f - kDrinkBottom), w, h * kDrinkHeight));
    sprite->name = "cup_water";
    return sprite;
}

struct Cafe {
    std::vector<GameObject*> items;
    GameObject* allClear = nullptr;
    GameObject* fillInfo = nullptr;
    engine::Text* fillInfoText = nullptr;
};

Cafe BuildCafe(engine::Transform* ui, Vector2 topCentre, int language) {
    Cafe cafe;
    // A cocoa frame with the cafe inside.
    GameObject* frame = MenuUi::Element("CafeFrame", ui, MenuUi::kTop, {topCentre.x, -topCentre.y},
                                        {kPanel.x + 12.0f, kPanel.y + 12.0f});
    frame->rectTransform()->SetPivot({0.5f, 1.0f});
    MenuUi::AddImage(frame, nullptr, kCocoa, false);
    GameObject* panel = MenuUi::Element("CafePanel", frame->transform(), MenuUi::kCentre, {}, kPanel);
    MenuUi::AddImage(panel, nullptr, kLatte, false)->sprite = MenuUi::Picture("Textures/Cafe/background");
    if (panel->GetComponent<engine::Image>()->sprite) panel->GetComponent<engine::Image>()->color = Color::white();
    for (int i = 0; i < kStages; ++i) {
        GameObject* item = GameObject::CreateUI("CafeItem" + std::to_string(i), panel->transform());
        item->rectTransform()->Stretch();
        engine::Image* image = MenuUi::AddImage(item, nullptr, Color(0, 0, 0, 0), false);
        image->sprite = MenuUi::Picture("Textures/Cafe/" + std::to_string(i));
        image->color = Color::white();
        item->SetActive(false);
        cafe.items.push_back(item);
    }

    // The invitation: a band over the bottom of the picture.
    cafe.fillInfo = MenuUi::Element("CafeFillInfo", panel->transform(), MenuUi::kBottom, {0.0f, 36.0f},
                                    {kPanel.x - 24.0f, 56.0f});
    MenuUi::AddImage(cafe.fillInfo, nullptr, Color(kFoam.r, kFoam.g, kFoam.b, 0.88f), false);
    GameObject* infoText = GameObject::CreateUI("CafeFillInfoText", cafe.fillInfo->transform());
    infoText->rectTransform()->Stretch({8.0f, 0.0f}, {-8.0f, 0.0f});
    cafe.fillInfoText = MenuUi::AddText(infoText, language == 1 ? 21 : 20, kCocoa);
    cafe.fillInfoText->SetBold(true);
    cafe.fillInfo->SetActive(false);

    // The finished cafe is the prize: the button hangs on the frame's bottom
    // edge, over the rug, and hides none of its items (nor the friends at the
    // counter's end, the last of them).
    cafe.allClear = MenuUi::Element("AllClearButton", panel->transform(), MenuUi::kBottom, {0.0f, -4.0f},
                                    {200.0f, 58.0f});
    MenuUi::AddButton(cafe.allClear, "btn_wide_normal", "btn_wide_pressed", kRose);
    engine::Text* label = MenuUi::AddLabel(cafe.allClear, 24, Color::white());
    label->SetBold(true);
    label->SetText(std::string(MenuTexts::Get(Id::AllClear, language)));
    cafe.allClear->SetActive(false);
    return cafe;
}

}  // namespace

void PageItemScene::Build() {
    const int language = SettingMgr::LANGUAGE();
    engine::Transform* canvas = MenuUi::Canvas("PageItemCanvas");
    engine::Transform* ui = MenuUi::SafeArea(canvas);
    MenuUi::Background(canvas, ui, "bg_item", kLatte);
    const float k = MenuUi::BackgroundScale();
    const Vector2 safe = MenuUi::SafeSize();

    MenuUi::AddTitle(ui, std::string(MenuTexts::Get(Id::StagesTitle, language)));

    // The cafe under the header, the stage pages in the middle of what is left
    // under it; on a wide screen, whose header grows with the background and
    // leaves no room for both one over the other, side by side under it.
    const float panelTop = kHeader * k + 14.0f;
    const float below = panelTop + kPanel.y + 12.0f;
    const float block = kPagesHeight + kDotsGap;
    Vector2 cafeAt{0.0f, panelTop};
    // Room under the frame for the all-clear button's lower half, as far as the
    // page dots stay on the screen.
    constexpr float kButtonHang = 26.0f;
    const float pagesTop = below + std::max(14.0f + kButtonHang, (safe.y - below - block) / 2.0f);
    Vector2 pagesAt{0.0f, std::max(below + 14.0f, std::min(pagesTop, safe.y - block))};
    if (below + block > safe.y && safe.x >= 1100.0f) {
        const float room = safe.y - panelTop;
        cafeAt = {-280.0f, panelTop + std::max(0.0f, (room - kPanel.y - 12.0f) / 2.0f)};
        pagesAt = {280.0f, panelTop + std::max(0.0f, (room - block) / 2.0f)};
    }
    Cafe cafe = BuildCafe(ui, cafeAt, language);
    GameObject* pagerObject = MenuUi::Element("StagePages", ui, MenuUi::kTop, {pagesAt.x, -pagesAt.y},
                                              {kCell.x * kColumns, kPagesHeight});
    pagerObject->rectTransform()->SetPivot({0.5f, 1.0f});
    std::vector<GameObject*> pages;
    std::vector<engine::Image*> water;
    std::vector<engine::Text*> progress;
    std::vector<engine::Button*> stageButtons;
    const auto drinkSprite = DrinkSprite();
    for (int p = 0; p < kStages / kPerPage; ++p) {
        GameObject* page = GameObject::CreateUI("Page" + std::to_string(p), pagerObject->transform());
        page->rectTransform()->Stretch();
        pages.push_back(page);
        for (int j = 0; j < kPerPage; ++j) {
            const int stage = p * kPerPage + j;
            const float x = (static_cast<float>(j % kColumns) - (kColumns - 1) / 2.0f) * kCell.x;
            const float y = j < kColumns ? kCell.y / 2.0f + 6.0f : -kCell.y / 2.0f - 6.0f;
            GameObject* cell = MenuUi::Element("StageButton" + std::to_string(stage), page->transform(),
                                               MenuUi::kCentre, {x, y}, kCell);
            // The whole cell takes the press; the button darkens the cup while held.
            MenuUi::AddImage(cell, nullptr, Color(kFoam.r, kFoam.g, kFoam.b, 0.0f), true);
            auto* button = cell->AddComponent<engine::Button>();
            stageButtons.push_back(button);

            // The glass, and the drink over it up to the solved share.
            GameObject* glass = MenuUi::Element("Glass", cell->transform(), MenuUi::kCentre, {0.0f, 30.0f}, kGlass);
            MenuUi::AddImage(glass, "cup_glass", Color(1, 1, 1, 0.4f), false);
            button->targetGraphic = glass->GetComponent<engine::Image>();
            GameObject* drink = MenuUi::Element("Water", cell->transform(), MenuUi::kCentre,
                                                {0.0f, 30.0f + kGlass.y * kDrinkCentre}, {kGlass.x, kGlass.y * kDrinkHeight});
            engine::Image* waterImage = MenuUi::AddImage(drink, nullptr, kCaramel, false);
            waterImage->sprite = drinkSprite;
            if (drinkSprite) waterImage->color = Color::white();
            waterImage->type = engine::Image::Type::Filled;
            waterImage->fillMethod = engine::Image::FillMethod::Vertical;
            waterImage->fillOrigin = 0;
            water.push_back(waterImage);

            GameObject* name = MenuUi::Element("Name", cell->transform(), MenuUi::kCentre, {0.0f, -42.0f},
                                               {kCell.x, 26.0f});
            MenuUi::AddText(name, 17, kCocoa)->SetText(MenuTexts::StageName(stage, language));
            GameObject* count = MenuUi::Element("Progress", cell->transform(), MenuUi::kCentre, {0.0f, -70.0f},
                                                {kCell.x, 30.0f});
            engine::Text* countText = MenuUi::AddText(count, 22, kBerry);
            countText->SetBold(true);
            progress.push_back(countText);
        }
    }
    auto* pager = pagerObject->AddComponentWith<PageController>([&](PageController& c) {
        c.Pages = pages;
        c.turnWithKeys = true;
    });
    auto* progressSetter = pagerObject->AddComponentWith<ProgressSetter>([&](ProgressSetter& s) {
        s.waterImages = water;
        s.progressTextes = progress;
    });

    auto* checker = cafe.items.front()->transform()->parent()->gameObject()->AddComponentWith<StageCompleteChecker>(
        [&](StageCompleteChecker& c) {
            c.stageImages = cafe.items;
            c.allClearButton = cafe.allClear;
            c.cafeFillInfo = cafe.fillInfo;
            c.cafeFillInfoText = cafe.fillInfoText;
        });
    cafe.allClear->GetComponent<engine::Button>()->onClick.Subscribe([checker] { checker->AllClearButton(); });

    auto* controller = GameObject::Create("PageItemButtonController")
                           ->AddComponentWith<PageItemButtonController>([&](PageItemButtonController& c) {
                               c.pageController = pager;
                               c.progressSetter = progressSetter;
                               c.stageCompleteChecker = checker;
                           });
    for (std::size_t stage = 0; stage < stageButtons.size(); ++stage) {
        stageButtons[stage]->onClick.Subscribe(
            [controller, stage] { controller->NextPageButton(static_cast<int>(stage)); });
    }
    MenuUi::AddPageDots(pagerObject->transform(), pager, {0.0f, -kDotsGap / 2.0f - 4.0f});

    MenuUi::AddBackButton(ui)->onClick.Subscribe([controller] { controller->BackButton(); });
}

}  // namespace game
