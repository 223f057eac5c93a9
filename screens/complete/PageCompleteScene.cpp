/*
 * Builds the completion screen's objects in code and hands them to CompleteMapImage, which runs
 * the screen. Small helpers make images, texts and labelled buttons, with flat colours standing in
 * for pictures that do not load. Build lays out background, title, frame, picture, name, burst,
 * list button and review pop-up in that order, and adds CompleteMapImage near the end because it
 * takes pointers to several of them. The puzzle's picture and name are not set here; that
 * component fills them in when it wakes.
 */
#include "screens/complete/PageCompleteScene.h"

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
#include "screens/complete/CompleteMapImage.h"
#include "screens/complete/CompleteTexts.h"
#include "ui/BuildHelpers.h"
#include "ui/PopUp.h"
#include "screens/complete/ReviewTextSetter.h"
#include "ui/UiSprite.h"
#include "services/CafePalette.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Text;
using engine::Vector2;

using namespace cafe;  // the shared palette

// The frame (520 x 600) has a 400 x 400 picture window 60 units in from its
// top-left corner and a name plate 490 to 554 units down from its top.
constexpr Vector2 kFrameCentre{0.0f, 40.0f};
constexpr Vector2 kFrameSize{520.0f, 600.0f};
// The frame's top is 300 above its centre, the window starts 60 lower at 240, and half the picture
// is 200, which puts the picture's centre 40 above the frame's.
constexpr Vector2 kPictureCentre{0.0f, kFrameCentre.y + 40.0f};
constexpr Vector2 kPictureSize{400.0f, 400.0f};
// The plate's middle is (490 + 554) / 2 = 522 below the frame's top, and 300 - 522 = -222.
constexpr Vector2 kNameCentre{0.0f, kFrameCentre.y - 222.0f};
// The frame's top edge is at +300, so the burst's centre lies 4 units below it.
constexpr Vector2 kBurstCentre{0.0f, kFrameCentre.y + 296.0f};  // the stars sit on the frame's top edge
// The frame ends at 40 - 300 = -260 and the button's top is at -390 + 44 = -346, a gap of 86
// units. Unlike the positions above, this one does not follow kFrameCentre.
constexpr Vector2 kListCentre{0.0f, -390.0f};
constexpr Vector2 kWideButton{280.0f, 88.0f};
constexpr Vector2 kReviewPanel{500.0f, 360.0f};
constexpr Vector2 kAnswerButton{210.0f, 80.0f};

GameObject* Element(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, position, size);
    return go;
}

// A null name asks for a flat area in the fallback colour and loads nothing.
Image* AddImage(GameObject* go, const char* spriteName, Color fallback, bool raycast) {
    Image* image = go->AddComponent<Image>();
    image->sprite = spriteName != nullptr ? UiSprite::Load(spriteName) : nullptr;
    // White leaves the picture's own colours untinted; the fallback colour is used when there is
    // no picture.
    image->color = image->sprite ? Color::white() : fallback;
    image->raycastTarget = raycast;
    return image;
}

// The face is chosen from the language at the moment of building, so a text made here does not
// change its face afterwards.
Text* AddText(GameObject* go, int size, Color color) {
    return build::AddText(go, size, color, engine::TextAnchor::MiddleCenter,
                          SettingMgr::LANGUAGE() == 0 ? Text::Face::Korean : Text::Face::Default);
}

// A button with a picture (pressed picture swapped in) and a text label.
engine::Button* AddLabelledButton(GameObject* go, const char* normal, const char* pressed, Color fallback,
                                  Color labelColor, Text** label) {
    AddImage(go, normal, fallback, true);
    auto* button = go->AddComponent<engine::Button>();
    // The swap is set up only when the pressed picture loads; otherwise the button keeps its
    // default transition.
    if (auto pressedSprite = UiSprite::Load(pressed)) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressedSprite;
    }
    GameObject* labelObject = GameObject::CreateUI("Label", go->transform());
    // The label fills the button, whatever size the caller gave it. The text is handed back
    // through `label` without words, which the caller or a component must set.
    labelObject->rectTransform()->Stretch();
    *label = AddText(labelObject, 26, labelColor);
    return button;
}

// Builds the window with its question and two answers, and returns the PopUp for CompleteMapImage
// to open. Neither the words nor the answers' actions are set here: the texts, buttons and pop-up
// are passed to ReviewTextSetter.
PopUp* BuildReviewPopUp(engine::Transform* ui) {
    GameObject* holder = GameObject::CreateUI("ReviewPopUpHolder", ui);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI("ReviewPopUp", holder->transform());
    window->rectTransform()->Stretch();
    // Covers the whole screen and catches touches, so the list button behind it cannot be pressed
    // through the window.
    AddImage(window, nullptr, kDim, true);
    GameObject* panel = Element("Panel", window->transform(), {}, kReviewPanel);
    // The small panel's header band stays empty: the question is the body text.
    AddImage(panel, "popup_panel_plain", kFoam, true);

    GameObject* main = Element("MainText", panel->transform(), {0.0f, 50.0f}, {440.0f, 170.0f});
    Text* mainText = AddText(main, 28, kCocoa);
    Text* label1 = nullptr;
    Text* label2 = nullptr;
    // With centres at -118 and 118 and a width of 210, the inner edges are at -13 and 13, a gap of
    // 26. The outer edges at 223 stay inside the panel's half width of 250.
    GameObject* b1 = Element("Button1", panel->transform(), {-118.0f, -105.0f}, kAnswerButton);
    engine::Button* button1 =
        AddLabelledButton(b1, "btn_wide_light_normal", "btn_wide_light_pressed", kFoam, kCocoa, &label1);
    GameObject* b2 = Element("Button2", panel->transform(), {118.0f, -105.0f}, kAnswerButton);
    engine::Button* button2 = AddLabelledButton(b2, "btn_wide_normal", "btn_wide_pressed", kRose, Color::white(), &label2);

    // Must come before the ReviewTextSetter below, which is given this pointer.
    auto* popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    panel->AddComponentWith<ReviewTextSetter>([&](ReviewTextSetter& r) {
        r.mainText = mainText;
        r.buttonText1 = label1;
        r.buttonText2 = label2;
        r.button1 = button1;
        r.button2 = button2;
        r.popUp = popUp;
    });
    return popUp;
}

}  // namespace

void PageCompleteScene::Build() {
    const int language = SettingMgr::LANGUAGE();
    GameObject* canvasObject = GameObject::CreateUI("CompleteCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
    engine::Transform* ui = canvasObject->transform();

    GameObject* background = GameObject::CreateUI("Background", ui);
    background->rectTransform()->Stretch();
    AddImage(background, "bg_complete", kCream, false);

    GameObject* title = GameObject::CreateUI("Title", ui);
    title->rectTransform()->Place({0.5f, 1.0f}, {0.0f, -70.0f}, {480.0f, 80.0f});
    Text* titleText = AddText(title, 50, kBerry);
    titleText->SetBold(true);
    titleText->SetText(std::string(CompleteTexts::Get(CompleteTexts::Id::Title, language)));

    GameObject* frame = Element("Frame", ui, kFrameCentre, kFrameSize);
    AddImage(frame, "complete_frame", kFoam, false);

    GameObject* picture = Element("CompleteMapImage", ui, kPictureCentre, kPictureSize);
    // Added before CompleteMapImage on the same object, because that component's Awake fetches it
    // with GetComponent; without it no picture would be shown or faded. It has no sprite until
    // then.
    Image* pictureImage = picture->AddComponent<Image>();
    // A puzzle that is not square is fitted into the 400 x 400 window without being stretched.
    pictureImage->preserveAspect = true;
    pictureImage->raycastTarget = false;

    GameObject* name = Element("NameText", ui, kNameCentre, {420.0f, 60.0f});
    Text* nameText = AddText(name, 30, kCocoa);

    GameObject* burst = Element("CompleteAni", ui, kBurstCentre, {360.0f, 140.0f});
    // Built visible; CompleteMapImage hides it in Awake and shows it when the fade is over. The
    // list button below is treated the same way but comes back later.
    AddImage(burst, "complete_burst", kCaramel, false);

    GameObject* list = Element("ListButton", ui, kListCentre, kWideButton);
    Text* listLabel = nullptr;
    engine::Button* listButton =
        AddLabelledButton(list, "btn_wide_normal", "btn_wide_pressed", kRose, Color::white(), &listLabel);
    // Raises the helper's size of 26, which suits the smaller answer buttons, for this wider one.
    listLabel->SetFontSize(30);
    listLabel->SetText(std::string(CompleteTexts::Get(CompleteTexts::Id::List, language)));

    PopUp* review = BuildReviewPopUp(ui);

    // The name, burst, list button and review pop-up must all exist by now, as their pointers are
    // stored here. CompleteMapImage skips the ones that are null, so a part forgotten here would
    // go missing without an error.
    auto* complete = picture->AddComponentWith<CompleteMapImage>([&](CompleteMapImage& c) {
        c.completeAni = burst;
        c.listButton = list;
        c.nameText = nameText;
        c.reviewPopUp = review;
    });
    // Subscribed last because it needs the component; the button and the back key then share one
    // way out.
    listButton->onClick.Subscribe([complete] { complete->ListButton(); });
}

}  // namespace game
