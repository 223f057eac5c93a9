#include "screens/title/Page2Scene.h"

#include <algorithm>
#include <string>

#include "catalogue/SettingMgr.h"
#include "engine/RectTransform.h"
#include "screens/MenuUi.h"
#include "screens/title/MenuTexts.h"
#include "screens/title/Page2ButtonController.h"
#include "services/CafePalette.h"
#include "ui/MakerEffect.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Id = MenuTexts::Id;
using namespace cafe;

// A 440 x 200 card: its picture carries the icon on the left, the name and a
// line about the mode stand on the right.
GameObject* Card(const char* name, engine::Transform* ui, Vector2 at, const char* sprite, Id title, Id info,
                 int language) {
    GameObject* card = MenuUi::Element(name, ui, MenuUi::kCentre, at, {440.0f, 200.0f});
    const std::string normal = std::string(sprite) + "_normal";
    const std::string pressed = std::string(sprite) + "_pressed";
    MenuUi::AddButton(card, normal.c_str(), pressed.c_str(), kFoam);
    GameObject* heading = MenuUi::Element("Title", card->transform(), MenuUi::kCentre, {70.0f, 34.0f}, {260.0f, 56.0f});
    engine::Text* headingText = MenuUi::AddText(heading, 40, kBerry);
    headingText->SetBold(true);
    headingText->SetText(std::string(MenuTexts::Get(title, language)));
    GameObject* line = MenuUi::Element("Info", card->transform(), MenuUi::kCentre, {70.0f, -30.0f}, {270.0f, 70.0f});
    MenuUi::AddText(line, 21, kCocoa)->SetText(std::string(MenuTexts::Get(info, language)));
    return card;
}

}  // namespace

void Page2Scene::Build() {
    const int language = SettingMgr::LANGUAGE();
    engine::Transform* canvas = MenuUi::Canvas("Page2Canvas");
    engine::Transform* ui = MenuUi::SafeArea(canvas);
    MenuUi::Background(canvas, ui, "bg_mode", kCream);
    auto* controller = GameObject::Create("Page2ButtonController")->AddComponent<Page2ButtonController>();

    // The heading stands just under the awnings, which grow with the background.
    const float underAwnings = -(120.0f * MenuUi::BackgroundScale() + 50.0f);
    GameObject* heading = MenuUi::Element("Heading", ui, MenuUi::kTop, {0.0f, underAwnings}, {480.0f, 70.0f});
    engine::Text* headingText = MenuUi::AddText(heading, 40, kCocoa);
    headingText->SetBold(true);
    headingText->SetText(std::string(MenuTexts::Get(Id::ModeTitle, language)));

    // The cards stand one over the other; on a wide screen, where the awnings
    // reach down past the first card's top, side by side under the heading.
    const Vector2 safe = MenuUi::SafeSize();
    const float headingBottom = safe.y / 2.0f + underAwnings - 35.0f;
    Vector2 itemAt{0.0f, 90.0f};
    Vector2 storyAt{0.0f, -160.0f};
    if (headingBottom < itemAt.y + 110.0f && safe.x >= 1040.0f) {
        const float y = std::min(-60.0f, headingBottom - 110.0f);
        itemAt = {-240.0f, y};
        storyAt = {240.0f, y};
    }
    GameObject* item = Card("ItemButton", ui, itemAt, "card_item", Id::ItemMode, Id::ItemModeInfo, language);
    GameObject* story = Card("StoryButton", ui, storyAt, "card_story", Id::StoryMode, Id::StoryModeInfo, language);
    item->GetComponent<engine::Button>()->onClick.Subscribe([controller] { controller->ItemButton(); });
    story->GetComponent<engine::Button>()->onClick.Subscribe([controller] { controller->StoryButton(); });

    MenuUi::AddBackButton(ui)->onClick.Subscribe([controller] { controller->BackButton(); });

    // The pen mark: under the canvas until a card is chosen, then moved onto it.
    GameObject* mark = MenuUi::Element("MakerEffect", ui, MenuUi::kCentre, {}, {300.0f, 92.0f});
    MenuUi::AddImage(mark, "pen_stroke", kBerry, false);
    auto* maker = mark->AddComponent<MakerEffect>();

    controller->makerEffect = maker;
    controller->itemButton = item;
    controller->storyButton = story;
}

}  // namespace game
