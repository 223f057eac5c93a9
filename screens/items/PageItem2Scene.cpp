/*
 * Builds the stage screen's objects in code and wires them together. Build first works out from
 * the safe area whether the cup band goes above the cards or beside them, then makes the cards
 * page by page with BuildSlot. That function also appends each card's button to a list which stays
 * in step with the list of slots, so one index joins a button to its slot. The pager is created
 * before ItemStageController, which needs the pointer to it. The pictures and size texts stay
 * blank here until ItemStage::Init fills them.
 */
#include "screens/items/PageItem2Scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/NormalMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "screens/MenuUi.h"
#include "screens/items/ItemStage.h"
#include "screens/items/ItemStageController.h"
#include "screens/items/PageItem2ButtonController.h"
#include "screens/items/ProgressSetter.h"
#include "screens/title/MenuTexts.h"
#include "services/CafePalette.h"
#include "services/PageController.h"
#include "ui/UiSprite.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace cafe;

constexpr int kSlots = ItemStageController::PAGE_COUNT * ItemStageController::SLOTS_PER_PAGE;
constexpr int kColumns = 3;
constexpr float kHeader = 123.0f;  // the background's header band, at scale 1
constexpr Vector2 kSlot{164.0f, 196.0f};
constexpr float kGap = 12.0f;
constexpr float kCupBand = 150.0f;
// Three rows and the two gaps between them: 3 * 196 + 2 * 12 = 612.
constexpr float kPagesHeight = 3.0f * kSlot.y + 2.0f * kGap;
// Height kept for the page dots. It is added to the cards' height when the layout is chosen: 612 +
// 40 = 652.
constexpr float kDotsGap = 40.0f;

// A card: a rose edge round a foam face, the picture (or saved mark) over its
// upper part, the size text in its place until solved, the name underneath.
ItemStage* BuildSlot(int index, engine::Transform* page, Vector2 position, engine::Transform* canvas,
                     const std::shared_ptr<engine::Sprite>& savedMark, std::vector<engine::Button*>& buttons) {
    GameObject* slot = MenuUi::Element("Slot" + std::to_string(index), page, MenuUi::kCentre, position, kSlot);
    MenuUi::AddImage(slot, nullptr, kRose, true);
    auto* button = slot->AddComponent<engine::Button>();
    button->pressedColor = Color::FromBytes(0xE8, 0xD8, 0xD0);
    buttons.push_back(button);
    // Eight units smaller than the slot both ways, which leaves a rose edge of 4 on each side.
    GameObject* face = MenuUi::Element("Face", slot->transform(), MenuUi::kCentre, {}, {kSlot.x - 8.0f, kSlot.y - 8.0f});
    MenuUi::AddImage(face, nullptr, kFoam, false);
    GameObject* well = MenuUi::Element("Well", slot->transform(), MenuUi::kCentre, {0.0f, 18.0f}, {132.0f, 132.0f});
    MenuUi::AddImage(well, nullptr, kCream, false);

    // Shares the well's centre and is 12 units smaller, so a cream margin of 6 shows round a
    // picture that fills it.
    GameObject* picture = MenuUi::Element("MapImage", slot->transform(), MenuUi::kCentre, {0.0f, 18.0f},
                                          {120.0f, 120.0f});
    engine::Image* mapImage = MenuUi::AddImage(picture, nullptr, Color::white(), false);
    mapImage->preserveAspect = true;
    // Hidden because it has no sprite yet; ItemStage::Init shows it for a solved or saved puzzle.
    picture->SetActive(false);

    GameObject* size = MenuUi::Element("SizeText", slot->transform(), MenuUi::kCentre, {0.0f, 18.0f}, {150.0f, 60.0f});
    engine::Text* sizeText = MenuUi::AddText(size, 30, kBerry);
    sizeText->SetBold(true);
    // Room for a name of two lines ("Leaves in the Wind") under the picture.
    GameObject* name = MenuUi::Element("NameText", slot->transform(), MenuUi::kCentre, {0.0f, -72.0f},
                                       {kSlot.x - 12.0f, 46.0f});
    engine::Text* nameText = MenuUi::AddText(name, 17, kCocoa);
    nameText->SetLineSpacing(0.9f);

    return slot->AddComponentWith<ItemStage>([&](ItemStage& s) {
        s._sizeText = sizeText;
        s._nameText = nameText;
        s._mapImage = mapImage;
        s.saveSprite = savedMark;
        // The heart hangs from the canvas and not from the card, so hiding a page does not hide
        // it. That is why ItemStageController destroys it on a page change.
        s.paticleParent = canvas;
    });
}

}  // namespace

void PageItem2Scene::Build() {
    const int language = SettingMgr::LANGUAGE();
    NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    const int stage = items != nullptr ? items->StageNum() : 0;
    engine::Transform* canvas = MenuUi::Canvas("PageItem2Canvas");
    engine::Transform* ui = MenuUi::SafeArea(canvas);
    MenuUi::Background(canvas, ui, "bg_item", kLatte);
    const float k = MenuUi::BackgroundScale();
    const Vector2 safe = MenuUi::SafeSize();

    MenuUi::AddTitle(ui, MenuTexts::StageName(stage, language));

    // The cup with the stage's progress beside it.
    // The cup band under the header, the cards in the middle of what is left
    // under it; on a wide screen, whose header grows with the background and
    // leaves no room for both one over the other, side by side under it, the
    // cards a little smaller if they must.
    const float cupTop = kHeader * k + 8.0f;
    // Distances here run downwards from the top and are negated when placed. At background scale
    // 1, cupTop is 131 and below is 281, so the stacked layout needs a height of 281 + 652 = 933.
    const float below = cupTop + kCupBand;
    const float block = kPagesHeight + kDotsGap;
    // Needs both a height too small for stacking and a width of at least 1100; a narrower screen
    // stays stacked with full-size cards.
    const bool sideBySide = below + block > safe.y && safe.x >= 1100.0f;
    const float room = safe.y - cupTop;
    // The 8 leaves a margin of 4 above and below the cards. With a safe height of 900 and a
    // background scale of 2, cupTop is 254, room is 646 and the scale is 638 / 652, about 0.98.
    const float cardScale = sideBySide ? std::min(1.0f, (room - 8.0f) / block) : 1.0f;
    const Vector2 cupAt = sideBySide ? Vector2{-300.0f, cupTop + room / 2.0f} : Vector2{0.0f, cupTop + kCupBand / 2.0f};
    // Centres the cards and dots in the height left over, with a minimum gap of 4 or 8. Stacked at
    // scale 1 on a height of 1200, the gap is (1200 - 281 - 652) / 2 = 133.5. Side by side, the
    // cup band spans -480 to -120 and full-size cards -58 to 458, so they do not overlap.
    const Vector2 pagesAt = sideBySide ? Vector2{200.0f, cupTop + std::max(4.0f, (room - block * cardScale) / 2.0f)}
                                       : Vector2{0.0f, below + std::max(8.0f, (safe.y - below - block) / 2.0f)};
    GameObject* cupBand = MenuUi::Element("CupBand", ui, MenuUi::kTop, {cupAt.x, -cupAt.y}, {360.0f, kCupBand});
    GameObject* cup = MenuUi::Element("CupImage", cupBand->transform(), MenuUi::kCentre, {-70.0f, 0.0f},
                                      {128.0f, 128.0f});
    engine::Image* cupImage = MenuUi::AddImage(cup, nullptr, kLatte, false);
    cupImage->color = Color::white();
    cupImage->preserveAspect = true;
    GameObject* progress = MenuUi::Element("ProgressText", cupBand->transform(), MenuUi::kCentre, {70.0f, 0.0f},
                                           {150.0f, 60.0f});
    engine::Text* progressText = MenuUi::AddText(progress, 40, kBerry);
    progressText->SetBold(true);
    progressText->SetText(ProgressSetter::ProgressText(items != nullptr ? items->GetStageCompleteCount(stage) : 0));

    GameObject* pagerObject = MenuUi::Element("SlotPages", ui, MenuUi::kTop, {pagesAt.x, -pagesAt.y},
                                              {kColumns * kSlot.x + (kColumns - 1) * kGap, kPagesHeight});
    // With the pivot at the top centre, pagesAt marks the cards' top edge and cardScale shrinks
    // them towards that edge.
    pagerObject->rectTransform()->SetPivot({0.5f, 1.0f});
    pagerObject->transform()->SetLocalScale({cardScale, cardScale, 1.0f});
    const auto savedMark = UiSprite::Load("saved_mark");
    std::vector<GameObject*> pages;
    std::vector<engine::Button*> buttons;
    std::vector<ItemStage*> slots;
    for (int p = 0; p < ItemStageController::PAGE_COUNT; ++p) {
        GameObject* page = GameObject::CreateUI("Page" + std::to_string(p), pagerObject->transform());
        page->rectTransform()->Stretch();
        pages.push_back(page);
        for (int j = 0; j < ItemStageController::SLOTS_PER_PAGE; ++j) {
            // The cards fill row by row from the top left: the column factor runs -1, 0, 1 and the
            // row factor 1, 0, -1. For j = 5 they are 1 and 0, giving x = 176 and y = 0; for j = 6
            // both are -1, giving x = -176 and y = -208.
            const float x = static_cast<float>(j % kColumns - 1) * (kSlot.x + kGap);
            const float y = static_cast<float>(1 - j / kColumns) * (kSlot.y + kGap);
            slots.push_back(BuildSlot(p * ItemStageController::SLOTS_PER_PAGE + j, page->transform(), {x, y}, canvas,
                                      savedMark, buttons));
        }
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ItemStage* slot = slots[i];
        // The slot pointer is captured by value, because the loop variable is gone by the time of
        // a press.
        buttons[i]->onClick.Subscribe([slot] { slot->ButtonClick(); });
    }
    auto* pager = pagerObject->AddComponentWith<PageController>([&](PageController& c) {
        c.Pages = pages;
        c.turnWithKeys = true;
    });
    // Awake of the controller uses both fields, so they are handed over in the callback and not
    // assigned afterwards.
    pagerObject->AddComponentWith<ItemStageController>([&](ItemStageController& c) {
        c.pageController = pager;
        c.cupImage = cupImage;
    });
    MenuUi::AddPageDots(pagerObject->transform(), pager, {0.0f, -kDotsGap / 2.0f - 2.0f});

    auto* controller = GameObject::Create("PageItem2ButtonController")->AddComponent<PageItem2ButtonController>();
    MenuUi::AddBackButton(ui)->onClick.Subscribe([controller] { controller->BackButton(); });
    // The object names "Slot0" to "Slot17" rest on this product, so changing the page count or
    // page size alone stops the build here.
    static_assert(kSlots == 18);
}

}  // namespace game
