#pragma once
// Small builders the menu and item screens share: an overlay canvas scaled for
// the screen, a background that covers it, pictures, texts, buttons with a
// pressed picture, and a pop-up with a dimmed backdrop and a panel.

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>

namespace game {

class PageController;
class PopUp;

class MenuUi {
public:
    // An overlay canvas laid out in design units (576 wide or 1024 high, as the
    // screen's shape asks); returns its transform.
    static engine::Transform* Canvas(const char* name);
    // A full-canvas panel under `canvas` that keeps clear of a notch: the parent
    // of everything but the background.
    static engine::Transform* SafeArea(engine::Transform* canvas);
    // The canvas size in design units for the current screen.
    [[nodiscard]] static engine::Vector2 CanvasSize();
    // The size of the SafeArea panel: the canvas less what a notch takes.
    [[nodiscard]] static engine::Vector2 SafeSize();
    // A picture resource ("Textures/Cafe/0") as a whole-picture sprite, or null.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Picture(const std::string& path);
    // A 576 x 1024 background scaled to cover the safe area, its top edge on the
    // safe area's top edge (the awnings stay in view under a notch, the bottom
    // is cropped on wide screens), over a flat `fallback` fill of the whole
    // canvas. Drawn behind everything already under `safe`.
    static engine::Image* Background(engine::Transform* canvas, engine::Transform* safe, const char* sprite,
                                     engine::Color fallback);
    // The same on the whole canvas (its top edge on the canvas's top edge, under a notch too).
    static engine::Image* Background(engine::Transform* canvas, const char* sprite, engine::Color fallback);
    // The flat fill of the whole canvas behind a background: its upper half in
    // the colour of the picture's top edge, its lower half in that of its
    // bottom edge (`fallback` without the picture).
    static engine::GameObject* Backdrop(engine::Transform* canvas, const char* sprite, engine::Color fallback);
    // How much Background enlarges its picture on this screen (1 on 9:16, more
    // on wider screens): things placed under the awnings move down by it.
    [[nodiscard]] static float BackgroundScale();

    static engine::GameObject* Element(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    static engine::GameObject* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 position, engine::Vector2 size);
    // The picture of that name, or the flat colour when it is missing.
    static engine::Image* AddImage(engine::GameObject* go, const char* sprite, engine::Color fallback, bool raycast);
    // A text in the player's language's face (the Korean face for Korean).
    static engine::Text* AddText(engine::GameObject* go, int size, engine::Color color,
                                 engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
    // A button on the picture `normal`, swapping to `pressed` while held.
    static engine::Button* AddButton(engine::GameObject* go, const char* normal, const char* pressed,
                                     engine::Color fallback);
    // A text over the whole of `go`.
    static engine::Text* AddLabel(engine::GameObject* go, int size, engine::Color color);
    // The header row at the safe area's top: its back button ("BackButton", on
    // the left) and the screen's title ("Title", in the middle), between which
    // and the shared settings button the row stands however tall the header grows.
    static engine::Button* AddBackButton(engine::Transform* ui);
    static engine::Text* AddTitle(engine::Transform* ui, const std::string& text);

    // A pop-up named `name` (the window; its holder is `name` + "Holder") under
    // `parent`, its panel of `panelSize` returned through `panel`.
    static PopUp* AddPopUp(const char* name, engine::Transform* parent, engine::Vector2 panelSize,
                           engine::GameObject** panel, const char* panelSprite = "popup_panel_plain");

    // One dot per page of `pager` (already set up), centred at `position` from
    // the bottom of `parent`; the dot of the page shown is lit.
    static void AddPageDots(engine::Transform* parent, PageController* pager, engine::Vector2 position);

    static constexpr engine::Vector2 kCentre{0.5f, 0.5f};
    static constexpr engine::Vector2 kTop{0.5f, 1.0f};
    static constexpr engine::Vector2 kBottom{0.5f, 0.0f};
    static constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
    static constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
};

}  // namespace game
