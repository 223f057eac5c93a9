/*
 * Builds the whole intro screen in one call: reads the texts, lays out page 0 as a tall column
 * inside a masked scroll view, adds the later pages, then wires the controllers. The parts are
 * joined by raw pointers, so order matters: the scroll bar exists before the scroll view that
 * names it, and the pages, pictures, leaves and prompt before they are handed to the controllers.
 * Positions in the column run down from its top as negative y. Missing texts come out as empty
 * strings and missing story pictures as flat colour.
 */
#include "tutorial/PageIntroScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "catalogue/SettingMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLoader.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/MenuUi.h"
#include "services/CafePalette.h"
#include "services/ExpansionMethod.h"
#include "services/FadeImage.h"
#include "tutorial/FallingLeaves.h"
#include "tutorial/IntroAnimationController.h"
#include "tutorial/IntroButtonController.h"
#include "tutorial/IntroNote.h"
#include "tutorial/IntroText.h"
#include "tutorial/NoteSoundPlayer.h"
#include "tutorial/ScrollKeys.h"
#include "tutorial/ScrollbarHandle.h"
#include "ui/UiSprite.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace cafe;

constexpr Vector2 kPicture{480.0f, 300.0f};
constexpr float kTopPad = 70.0f;
constexpr float kCaption = 120.0f;
constexpr float kGap = 50.0f;
// One picture with its caption and the gap below: 300 + 120 + 50 = 470, so picture 2 starts 70 + 2
// * 470 = 1010 below the column's top.
constexpr float kBlock = kPicture.y + kCaption + kGap;
// One picture for each step of the animation controller, which receives the fade and start value
// arrays whole. The captions come from an array of five, so a step count above five would read
// past its end.
constexpr int kScrollPictures = IntroAnimationController::STEP_COUNT;
// The closing block: page 0's picture, its caption and its button.
constexpr float kClosing = kPicture.y + kCaption + 150.0f;

// The intro's texts in the player's language: `group` "Scroll" or "Page".
std::array<std::string, 5> Texts(const XmlLoader::Document* file, const char* group) {
    // Five empty strings to begin with; an early return or an absent entry leaves them so, and
    // callers can index 0 to 4 without a check.
    std::array<std::string, 5> out{};
    if (file == nullptr) return out;
    const XmlLoader::Document::Root root = file->SingleRoot();
    if (!root.root) return out;
    const int language = SettingMgr::LANGUAGE();
    // Index 1 picks English and 2 Japanese; 0 and any other value fall back to Korean.
    const char* path = language == 1 ? "./eng" : (language == 2 ? "./jap" : "./kor");
    std::size_t i = 0;
    for (pugi::xml_node text : root.root.child(group).children("Text")) {
        if (i == out.size()) break;
        // The text is copied, so it outlives the document. An entry without this language's child
        // gives pugixml's null node, whose text is empty, and still uses up its slot, which keeps
        // the later texts at their own index.
        out[i++] = text.select_node(path).node().text().get();
    }
    return out;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    auto texture = engine::PictureLoader::Load(path);
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

engine::Image* AddPicture(GameObject* go, const std::string& path) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = Picture(path);
    image->color = image->sprite ? Color::white() : kLatte;
    image->raycastTarget = false;
    return image;
}

engine::Text* Caption(GameObject* go, const std::string& text, int size) {
    engine::Text* caption = MenuUi::AddText(go, size, kCocoa);
    caption->SetLineSpacing(1.1f);
    caption->SetText(text);
    return caption;
}

engine::Button* NextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* go = MenuUi::Element(name, parent, anchor, position, {96.0f, 96.0f});
    return MenuUi::AddButton(go, "btn_next_normal", "btn_next_pressed", kRose);
}

}  // namespace

void PageIntroScene::Build() {
    const std::unique_ptr<XmlLoader::Document> file = XmlLoader::Read(XML_PATH);
    const std::array<std::string, 5> scrollTexts = Texts(file.get(), "Scroll");
    const std::array<std::string, 5> pageTexts = Texts(file.get(), "Page");
    const Vector2 canvasSize = MenuUi::CanvasSize();

    Transform* canvas = MenuUi::Canvas("IntroCanvas");
    Transform* safe = MenuUi::SafeArea(canvas);
    MenuUi::Background(canvas, safe, "bg_story", kCream);
    GameObject* controllerObject = GameObject::Create("IntroButtonController");
    // Created before the pages because the button handlers capture it; its page list is filled in
    // further down, once every page exists.
    auto* buttons = controllerObject->AddComponent<IntroButtonController>();

    // Page 0: the scrolling story.
    GameObject* page0 = GameObject::CreateUI("IntroPage0", safe);
    page0->rectTransform()->Stretch();
    GameObject* scroll = GameObject::CreateUI("IntroScroll", page0->transform());
    scroll->rectTransform()->Stretch();
    MenuUi::AddImage(scroll, nullptr, Color(0.0f, 0.0f, 0.0f, 0.0f), true);  // catches drags and the wheel
    scroll->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::CreateUI("Content", scroll->transform());
    const float contentHeight = kTopPad + kBlock * kScrollPictures + kClosing;
    // Stretched across the view's width and hung from its top edge, pivot included, so the
    // column's height extends downwards only. With five pictures that is 70 + 5 * 470 + 570 = 2990
    // units.
    content->rectTransform()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->rectTransform()->SetPivot({0.5f, 1.0f});
    content->rectTransform()->SetSizeDelta({0.0f, contentHeight});
    Transform* c = content->transform();

    std::array<FadeImage*, kScrollPictures> fades{};
    std::array<float, kScrollPictures> startValues{};
    const float view = canvasSize.y;
    // The distance the column can travel, held at 1 or more because the start values are divided
    // by it.
    const float overflow = std::max(1.0f, contentHeight - view);
    for (int k = 0; k < kScrollPictures; ++k) {
        const float top = kTopPad + kBlock * static_cast<float>(k);
        GameObject* picture = MenuUi::Element("ScrollPicture" + std::to_string(k), c, MenuUi::kTop,
                                              {0.0f, -top - kPicture.y * 0.5f}, kPicture);
        engine::Image* image = AddPicture(picture, "Textures/Intro/Scroll/" + std::to_string(k));
        // Has to follow AddPicture, which sets the whole colour, alpha included.
        ExpansionMethod::SetAlpha(image, 0.0f);
        fades[static_cast<std::size_t>(k)] = picture->AddComponent<FadeImage>();
        GameObject* caption = MenuUi::Element("ScrollText" + std::to_string(k), c, MenuUi::kTop,
                                              {0.0f, -top - kPicture.y - kCaption * 0.5f}, {500.0f, kCaption});
        Caption(caption, scrollTexts[static_cast<std::size_t>(k)], 26);
        // A picture's step runs once its middle has come a little way into view.
        const float scrolled = top + kPicture.y * 0.5f - 0.85f * view;
        // Turned into a scroll position, where 1 is the top and 0 the bottom. With five pictures
        // and a canvas 1024 high the overflow is 1966: picture 2 needs 1010 + 150 - 870.4 = 289.6
        // units of scroll, so its value is about 0.85, while picture 0 gets a negative distance
        // and is clamped to 1.
        startValues[static_cast<std::size_t>(k)] = std::clamp(1.0f - scrolled / overflow, 0.0f, 1.0f);
    }
    const float closingTop = kTopPad + kBlock * kScrollPictures;
    AddPicture(MenuUi::Element("PagePicture0", c, MenuUi::kTop, {0.0f, -closingTop - kPicture.y * 0.5f}, kPicture),
               "Textures/Intro/Page/0");
    Caption(MenuUi::Element("PageText0", c, MenuUi::kTop, {0.0f, -closingTop - kPicture.y - kCaption * 0.5f},
                            {500.0f, kCaption}),
            pageTexts[0], 30)
        ->SetBold(true);
    NextButton("PageButton0", c, MenuUi::kTop, {0.0f, -closingTop - kPicture.y - kCaption - 60.0f})
        ->onClick.Subscribe([buttons] { buttons->Next(0); });

    // The note that rises beside the last picture, to its song.
    const float lastTop = kTopPad + kBlock * (kScrollPictures - 1);
    // 150 right of the middle and 70 below the last picture's top edge: with five pictures, y =
    // -(1950 + 70) = -2020. IntroNote gets the same point as its start.
    const Vector2 noteStart{150.0f, -lastTop - 70.0f};
    GameObject* note = MenuUi::Element("Note", c, MenuUi::kTop, noteStart, {64.0f, 64.0f});
    MenuUi::AddImage(note, "note_mark", kBerry, false);
    note->AddComponent<NoteSoundPlayer>();
    // This one animator is shared: the note holds it, and the animation controller is given it at
    // the end.
    GameObject* noteAnimator = GameObject::Create("NoteAnimator", c);
    auto* animator = noteAnimator->AddComponent<engine::Animator>();
    noteAnimator->AddComponentWith<IntroNote>([&](IntroNote& n) {
        n.animator = animator;
        n.note = note;
        n.start = noteStart;
    });

    // The scroll bar at the right edge.
    GameObject* bar = MenuUi::Element("IntroScrollbar", page0->transform(), {1.0f, 0.5f}, {-8.0f, 0.0f},
                                      {8.0f, canvasSize.y - 80.0f});
    MenuUi::AddImage(bar, nullptr, Color(kLatte.r, kLatte.g, kLatte.b, 0.8f), true);
    auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
    GameObject* handle = MenuUi::Element("Handle", bar->transform(), MenuUi::kTop, {}, {8.0f, 100.0f});
    // Anchor and pivot both sit at the top because ScrollbarHandle measures its offset down from
    // there. The height of 100 is provisional: LateUpdate replaces it and keeps the width of 8.
    handle->rectTransform()->SetPivot({0.5f, 1.0f});
    MenuUi::AddImage(handle, nullptr, kRose, false);
    bar->AddComponentWith<ScrollbarHandle>([&](ScrollbarHandle& h) {
        h.scrollbar = scrollbar;
        h.handle = handle->rectTransform();
    });
    auto* scrollRect = scroll->AddComponentWith<engine::ScrollRect>([&](engine::ScrollRect& s) {
        s.content = content->rectTransform();
        s.verticalScrollbar = scrollbar;
    });
    scroll->AddComponentWith<ScrollKeys>([&](ScrollKeys& k) {
        k.scrollRect = scrollRect;
        k.viewport = scroll->rectTransform();
        k.content = content->rectTransform();
    });

    // Over the story: the leaves, the prompt and the skip button.
    auto leaves = [&](const char* name, int count, float speed) {
        // Each layer is a child of page 0 made after the scroll view, so it lies over the story
        // and is hidden along with the page.
        GameObject* go = GameObject::CreateUI(name, page0->transform());
        go->rectTransform()->Stretch();
        go->AddComponentWith<FallingLeaves>([&](FallingLeaves& f) {
            f.count = count;
            f.speed = speed;
            f.leafA = UiSprite::Load("leaf_a");
            f.leafB = UiSprite::Load("leaf_b");
        });
        return go;
    };
    GameObject* leaves1 = leaves("LeavesParticle", 6, 60.0f);
    GameObject* leaves2 = leaves("LeavesParticle2", 8, 85.0f);
    GameObject* prompt = MenuUi::Element("ScrollDownPlease", page0->transform(), MenuUi::kBottom, {0.0f, 120.0f},
                                        {96.0f, 96.0f});
    MenuUi::AddImage(prompt, "scroll_hint", kBerry, false);
    // Hangs from the safe area and not from page 0, so hiding page 0 doesn't take it away.
    GameObject* skip = MenuUi::Element("SkipButton", safe, MenuUi::kTopRight, {-96.0f, -56.0f}, {160.0f, 72.0f});
    MenuUi::AddButton(skip, "btn_skip_normal", "btn_skip_pressed", kRose)->onClick.Subscribe([buttons] {
        buttons->Skip();
    });

    // Pages 1 to 3: a picture, its text and the button on.
    std::array<GameObject*, IntroButtonController::PAGE_COUNT> pages{page0};
    for (int k = 1; k < IntroButtonController::PAGE_COUNT; ++k) {
        GameObject* page = GameObject::CreateUI("IntroPage" + std::to_string(k), safe);
        page->rectTransform()->Stretch();
        AddPicture(MenuUi::Element("PagePicture" + std::to_string(k), page->transform(), MenuUi::kCentre,
                                   {0.0f, 110.0f}, kPicture),
                   "Textures/Intro/Page/" + std::to_string(k));
        GameObject* text = MenuUi::Element("PageText" + std::to_string(k), page->transform(), MenuUi::kCentre,
                                           {0.0f, -130.0f}, {500.0f, 160.0f});
        engine::Text* caption = Caption(text, pageTexts[static_cast<std::size_t>(k)], 32);
        caption->SetBold(true);
        if (k == IntroButtonController::PAGE_COUNT - 1) text->AddComponent<IntroText>();
        // The page number is captured by value, since the handler runs after the loop variable is
        // gone.
        NextButton("PageButton" + std::to_string(k), page->transform(), MenuUi::kBottom, {0.0f, 150.0f})
            ->onClick.Subscribe([buttons, k] { buttons->Next(k); });
        page->SetActive(false);
        pages[static_cast<std::size_t>(k)] = page;
    }
    buttons->pages = pages;

    GameObject* intro = GameObject::Create("IntroAnimationController");
    auto* animation = intro->AddComponentWith<IntroAnimationController>([&](IntroAnimationController& a) {
        a.animator = animator;
        a.scrollbar = scrollbar;
        // Both arrays are in picture order: the same index in each belongs to the same picture.
        a.fadeImages = fades;
        a.startFadeValue = startValues;
        a.leavesPaticle = leaves1;
        a.leavesPaticle2 = leaves2;
        a.skipButton = skip;
        a.scrollDownPlease = prompt;
    });
    // The first report comes as the view settles at the top: only a move away
    // from the top is the player's scroll.
    scrollRect->onValueChanged.Subscribe([animation](float v) {
        // The value falls from 1 at the top to 0 at the end, so 1 is ignored and 0.98 counts.
        // Later reports below the top call DisableScrollDown again, so it has to bear repeated
        // calls.
        if (v < 1.0f) animation->DisableScrollDown();
    });
}

}  // namespace game
