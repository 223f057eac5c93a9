/*
 * Turns names, sizes and fallback colours into ready objects for a screen. A screen starts with
 * Canvas, hangs SafeArea on it, passes both to Background and then puts its own elements under the
 * safe area. The sizes come from CanvasSize, which works them out from the screen instead of
 * asking a canvas, and SafeSize and BackgroundScale build on it. Element makes and places an
 * object, and AddImage and AddText give it something to draw; the larger builders are put together
 * from these. Nothing is remembered between calls, so callers keep the pointers they need.
 */
#include "screens/MenuUi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/SettingMgr.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Device.h"
#include "engine/PictureLoader.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "ui/BuildHelpers.h"
#include "ui/UiSprite.h"
#include "services/CafePalette.h"
#include "services/CanvasScaleSetter.h"
#include "services/SafeNotch.h"
#include "services/Utility.h"
#include "services/PageController.h"
#include "ui/PopUp.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// The 9:16 layout the screens are drawn for. CanvasSize divides the screen by it and both
// backgrounds multiply it, so picture and canvas share one unit.
constexpr Vector2 kDesign{576.0f, 1024.0f};
}  // namespace

// The scaler takes its match from the same setting that CanvasSize reads. The two have to stay in
// step, or sizes worked out there would no longer fit this canvas.
engine::Transform* MenuUi::Canvas(const char* name) {
    GameObject* canvasObject = GameObject::CreateUI(name);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
    canvasObject->AddComponent<CanvasScaleSetter>();
    return canvasObject->transform();
}

// Needs the transform of an object with a RectTransform, such as Canvas returns, because SafeNotch
// is given that rectangle to work against.
engine::Transform* MenuUi::SafeArea(engine::Transform* canvas) {
    GameObject* safe = GameObject::CreateUI("SafeArea", canvas);
    safe->rectTransform()->Stretch();
    auto* canvasRect = canvas->gameObject()->rectTransform();
    safe->AddComponentWith<SafeNotch>([canvasRect](SafeNotch& n) { n.canvas = canvasRect; });
    return safe->transform();
}

// With a match of 1, a 1536 x 2048 screen has scales 2.67 and 2, takes the factor 2 and gives 768
// x 1024. With a match of 0 it takes 2.67 and gives 576 x 768. A 1080 x 1920 screen has 1.875 both
// ways, so it gives 576 x 1024 whatever the match.
Vector2 MenuUi::CanvasSize() {
    const Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    // A screen without a size has no usable logarithm below, so the design size stands in for it.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return kDesign;
    // The canvas scaler's blend of the width and height scales, in log space.
    const float t = std::clamp(SettingMgr::CANVAS_SCALE_MATCH(), 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / kDesign.x);
    const float logHeight = std::log2(screen.y / kDesign.y);
    // Blending logarithms gives a geometric mean: scales of 1 and 4 at a match of 0.5 make 2, not
    // 2.5.
    const float factor = std::exp2(logWidth + (logHeight - logWidth) * t);
    return {screen.x / factor, screen.y / factor};
}

// Both objects go to the front of their parents' child lists, since later siblings are drawn over
// earlier ones. That lets this be called after the safe area has been filled.
engine::Image* MenuUi::Background(engine::Transform* canvas, engine::Transform* safe, const char* sprite,
                                  Color fallback) {
    GameObject* fill = Backdrop(canvas, sprite, fallback);
    fill->transform()->SetAsFirstSibling();
    const float k = BackgroundScale();
    // On a 768 x 1024 safe area k is 1.33 and the picture becomes 768 x 1365. With the pivot on
    // its top edge, the extra 341 units all hang below the bottom.
    GameObject* background = Element("Background", safe, kTop, {}, {kDesign.x * k, kDesign.y * k});
    background->rectTransform()->SetPivot({0.5f, 1.0f});
    background->transform()->SetAsFirstSibling();
    return AddImage(background, sprite, fallback, false);
}

// Unlike the version with a safe area, this one leaves both objects last among the canvas's
// children. Call it before adding whatever should be drawn over the picture.
engine::Image* MenuUi::Background(engine::Transform* canvas, const char* sprite, Color fallback) {
    Backdrop(canvas, sprite, fallback);
    const Vector2 size = CanvasSize();
    // Measured against the whole canvas; BackgroundScale would leave out the notch inset that this
    // picture has to cover as well.
    const float k = std::max(size.x / kDesign.x, size.y / kDesign.y);
    GameObject* background = Element("Background", canvas, kTop, {}, {kDesign.x * k, kDesign.y * k});
    background->rectTransform()->SetPivot({0.5f, 1.0f});
    return AddImage(background, sprite, fallback, false);
}

// Returns the fill with the two bands as its children, so a caller that moves it among its
// siblings moves all three together.
GameObject* MenuUi::Backdrop(engine::Transform* canvas, const char* sprite, Color fallback) {
    // The picture's own top and bottom colours carried to the screen's edges:
    // where a notch or a rounded corner leaves a band beside the picture, the
    // awnings or the counter seem to go on instead of a pale stripe.
    Color top = fallback;
    Color bottom = fallback;
    if (auto picture = sprite != nullptr ? UiSprite::Load(sprite) : nullptr; picture && picture->texture) {
        const engine::Texture2D& texture = *picture->texture;
        // Row 0 is the bottom of a texture, so the top edge is row height - 1. The leftmost pixel
        // of each row speaks for the whole edge.
        top = texture.GetPixel(0, texture.height() - 1);
        bottom = texture.GetPixel(0, 0);
    }
    GameObject* fill = GameObject::CreateUI("Backdrop", canvas);
    fill->rectTransform()->Stretch();
    AddImage(fill, nullptr, fallback, false);
    for (const bool upper : {true, false}) {
        GameObject* band = GameObject::CreateUI(upper ? "Top" : "Bottom", fill->transform());
        // The bands meet at half height, and zero offsets pin them to their anchors, so they
        // follow the canvas when it changes size.
        band->rectTransform()->SetAnchors({0.0f, upper ? 0.5f : 0.0f}, {1.0f, upper ? 1.0f : 0.5f});
        band->rectTransform()->SetOffsetMin({});
        band->rectTransform()->SetOffsetMax({});
        AddImage(band, nullptr, upper ? top : bottom, false);
    }
    return fill;
}

// The inset is taken off twice, at the top and at the bottom, and the width stays as it is: a 576
// x 1247 canvas with an inset of 40 leaves 576 x 1167. EdgeInset belongs to SafeNotch, which keeps
// this figure in line with the panel.
Vector2 MenuUi::SafeSize() {
    const Vector2 canvas = CanvasSize();
    const engine::Device& device = engine::Device::Main();
    const float inset = Utility::IsIOSNotchDesign()
                            ? SafeNotch::EdgeInset(static_cast<float>(device.screenHeight()), device.safeArea().height,
                                                   canvas.y)
                            : 0.0f;
    return {canvas.x, canvas.y - 2.0f * inset};
}

// Makes a new sprite on each call, so a screen that shows the picture repeatedly should hold on to
// the result.
std::shared_ptr<engine::Sprite> MenuUi::Picture(const std::string& path) {
    std::shared_ptr<engine::Texture2D> texture = engine::PictureLoader::Load(path);
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    sprite->name = path;
    return sprite;
}

// The larger ratio wins so that neither side is left bare: a 576 x 1152 safe area gives 1 across
// and 1.125 down, hence 1.125.
float MenuUi::BackgroundScale() {
    const Vector2 safe = SafeSize();
    return std::max(safe.x / kDesign.x, safe.y / kDesign.y);
}

// The position is counted from the anchor point with y upwards, so things hung from a top anchor
// take a negative y.
GameObject* MenuUi::Element(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place(anchor, position, size);
    return go;
}

GameObject* MenuUi::Element(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size) {
    return Element(name.c_str(), parent, anchor, position, size);
}

// An image's colour tints its sprite, so white keeps the picture's own colours. A null name and a
// picture that fails to load both end as the flat fallback.
engine::Image* MenuUi::AddImage(GameObject* go, const char* sprite, Color fallback, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite != nullptr ? UiSprite::Load(sprite) : nullptr;
    image->color = image->sprite ? Color::white() : fallback;
    image->raycastTarget = raycast;
    return image;
}

// The face is chosen when the text is made, from the language set at that moment.
engine::Text* MenuUi::AddText(GameObject* go, int size, Color color, engine::TextAnchor anchor) {
    return build::AddText(go, size, color, anchor,
                          SettingMgr::LANGUAGE() == 0 ? engine::Text::Face::Korean : engine::Text::Face::Default);
}

// The image must take raycasts or the button would never feel a tap. The swap is set up only when
// the pressed picture loads; otherwise the button keeps its default transition.
engine::Button* MenuUi::AddButton(GameObject* go, const char* normal, const char* pressed, Color fallback) {
    AddImage(go, normal, fallback, true);
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressedSprite = pressed != nullptr ? UiSprite::Load(pressed) : nullptr) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressedSprite;
    }
    return button;
}

// The text gets a child object of its own, which leaves `go` free to carry an image, as a button
// does.
engine::Text* MenuUi::AddLabel(GameObject* go, int size, Color color) {
    GameObject* label = GameObject::CreateUI("Label", go->transform());
    label->rectTransform()->Stretch();
    return AddText(label, size, color);
}

// The button does nothing until the caller subscribes to its onClick.
engine::Button* MenuUi::AddBackButton(engine::Transform* ui) {
    GameObject* back = Element("BackButton", ui, kTopLeft, {50.0f, -50.0f}, {72.0f, 72.0f});
    return AddButton(back, "btn_back_normal", "btn_back_pressed", cafe::kRose);
}

engine::Text* MenuUi::AddTitle(engine::Transform* ui, const std::string& text) {
    GameObject* title = Element("Title", ui, kTop, {0.0f, -56.0f}, {360.0f, 70.0f});
    engine::Text* titleText = AddText(title, 40, cafe::kCocoa);
    titleText->SetBold(true);
    titleText->SetText(text);
    return titleText;
}

// The page count is read once, so the pager must have its pages by now. Three pages make a row 102
// wide with dots at 17, 51 and 85 from its left end.
void MenuUi::AddPageDots(engine::Transform* parent, PageController* pager, Vector2 position) {
    if (pager == nullptr) return;
    constexpr float kStep = 34.0f;
    const int count = pager->maxPage();
    GameObject* row = Element("PageDots", parent, kBottom, position, {kStep * static_cast<float>(count), 24.0f});
    auto on = UiSprite::Load("page_dot_on");
    auto off = UiSprite::Load("page_dot_off");
    std::vector<engine::Image*> dots;
    for (int i = 0; i < count; ++i) {
        GameObject* dot = Element("Dot" + std::to_string(i), row->transform(), {0.0f, 0.5f},
                                  {kStep * (static_cast<float>(i) + 0.5f), 0.0f}, {20.0f, 20.0f});
        dots.push_back(AddImage(dot, nullptr, cafe::kRose, false));
    }
    // Copies the list and the sprites because it outlives this call inside the pager's event. The
    // image pointers are plain ones, so the dots must live as long as the pager can still report a
    // page.
    auto light = [dots, on, off](int page) {
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const bool lit = static_cast<int>(i) == page;
            dots[i]->sprite = lit ? on : off;
            dots[i]->color = dots[i]->sprite ? Color::white() : (lit ? cafe::kBerry : cafe::kLatte);
        }
    };
    // Subscribing lights nothing by itself, so the starting page is shown by hand. Pages count
    // from 0, and a page beyond the dots leaves them all unlit.
    light(pager->CurPage);
    pager->OnChangePage.Subscribe(light);
}

// Three levels: the holder carries the PopUp component, the window below it is what that component
// refers to, and the panel inside is where the caller puts the contents. `panel` may be null when
// the caller doesn't need it.
PopUp* MenuUi::AddPopUp(const char* name, engine::Transform* parent, Vector2 panelSize, GameObject** panel,
                        const char* panelSprite) {
    GameObject* holder = GameObject::CreateUI(std::string(name) + "Holder", parent);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI(name, holder->transform());
    window->rectTransform()->Stretch();
    // The dimmed sheet takes raycasts so that taps beside the panel stop here and don't reach the
    // screen behind.
    AddImage(window, nullptr, cafe::kDim, true);
    GameObject* box = Element("Panel", window->transform(), kCentre, {}, panelSize);
    AddImage(box, panelSprite, cafe::kFoam, true);
    if (panel != nullptr) *panel = box;
    return holder->AddComponentWith<PopUp>([window](PopUp& p) { p._popUp = window; });
}

}  // namespace game
