/*
 * Builds the play screen in code: camera and canvases, the board in its clipping window, the clue
 * strips, header, pad and pop-ups, and then the components that run them. Build keeps the pointers
 * of what it makes and passes them on through AddComponentWith, whose callback fills the new
 * component's fields. Where two components need each other, the missing pointer is set once both
 * exist. Repeated parts such as clue numbers, hearts and grid lines are templates registered under
 * a name, and the components that use them hold their addresses.
 */
#include "screens/play/PagePlayScene.h"

#include <memory>
#include <string>

#include "board/ClueStripFollower.h"
#include "board/CrossMaker.h"
#include "board/GraduationController.h"
#include "board/AutoModeApplier.h"
#include "board/CellContrast.h"
#include "board/HintButtonController.h"
#include "board/LifeController.h"
#include "board/LineMaker.h"
#include "board/LogicHint.h"
#include "board/LogicHintGroup.h"
#include "board/LogicHintGroupController.h"
#include "board/LogicHintGroupLayout.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "board/UndoController.h"
#include "catalogue/SettingChangeController.h"
#include "catalogue/SettingMgr.h"
#include "controls/BoardLineClip.h"
#include "controls/ButtonPressChecker.h"
#include "controls/DesktopControls.h"
#include "controls/HandModeChanger.h"
#include "controls/MapController.h"
#include "controls/MovePadEvent.h"
#include "controls/PadController.h"
#include "controls/PadLayout.h"
#include "controls/SelectCellsCount.h"
#include "controls/SelectedCellLine.h"
#include "controls/SpriteSwap.h"
#include "controls/TouchController.h"
#include "controls/ZoomController.h"
#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/play/PlayBackdrop.h"
#include "screens/play/PlayPuzzleSwitcher.h"
#include "screens/play/PlayTexts.h"
#include "screens/play/ScreenShapeFollower.h"
#include "ui/PopUp.h"
#include "ui/UiSprite.h"
#include "services/PoolableObject.h"
#include "services/CafePalette.h"
#include "ui/BuildHelpers.h"
#include "services/SafeAreaFitter.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

using namespace cafe;  // the shared palette
constexpr Color kHeart = Color::FromBytes(0xE0, 0x67, 0x5C);
constexpr Color kCross = Color::FromBytes(0x8C, 0x82, 0x7C);
// At 35 percent opacity the ordinary grid lines stay fainter than the thick ones, which Build
// gives the full kCocoa.
constexpr Color kGrid = Color(0x6B / 255.0f, 0x44 / 255.0f, 0x38 / 255.0f, 0.35f);
constexpr Color kStrokeHighlight = Color(182 / 255.0f, 101 / 255.0f, 90 / 255.0f, 0.35f);

// The board's side in canvas units. The window, paper, touch box, strip windows and line clip are
// all sized from it; a cell is this divided by the cells per side, so 96 for 5 cells and 48 for
// 10.
constexpr float kMapSize = 480.0f;
constexpr float kHalf = kMapSize * 0.5f;
// A clue number in a group's own units: a 5-cell board's cell is 96 across.
constexpr Vector2 kHintSize{34.0f, 96.0f};
constexpr int kHintFont = 40;

// Pad area (two-hand places first, then one-hand).
constexpr Vector2 kPadCentreTwo{-140.0f, -368.0f};
// The one-hand centre lies 260 units to the right of the two-hand one at the same height, and the
// pad's base and direction buttons move by that difference.
constexpr Vector2 kPadCentreOne{120.0f, -368.0f};
// Equal to the direction buttons' size of 88, so left covers -132 to -44 and right 44 to 132 from
// the pad's centre. A smaller step would make the buttons overlap the middle square.
constexpr float kPadStep = 88.0f;
// In the two-hand places O covers x 66 to 170 and X 172 to 276, so the 104-unit buttons clear each
// other by 2. In the one-hand places they stand one above the other, 120 apart, which leaves 16
// between them.
constexpr Vector2 kOTwo{118.0f, -318.0f};
constexpr Vector2 kXTwo{224.0f, -408.0f};
constexpr Vector2 kOOne{-210.0f, -310.0f};
constexpr Vector2 kXOne{-210.0f, -430.0f};
constexpr float kLayoutSeconds = 0.3f;

using build::Element;
using build::AddImage;
using build::FaceFor;

// The font face follows the language set when the text is made. Template builders run for each new
// instance, so their texts read the language at that later time.
Text* AddText(GameObject* go, int size, Color color, engine::TextAnchor alignment) {
    return build::AddText(go, size, color, alignment, FaceFor(SettingMgr::LANGUAGE()));
}

// Only buttons that the rules switch off have an inactive picture.
enum class Inactive { Never, Shown };

// An icon button: its picture, a pressed look, and a label for a missing picture.
engine::Button* IconButton(const char* name, Transform* parent, Vector2 position, float size, const std::string& art,
                           const char* fallbackLabel, Inactive inactive = Inactive::Shown) {
    GameObject* go = Element(name, parent, position, {size, size});
    auto normal = UiSprite::Load(art + "_normal");
    AddImage(go, normal, kRose, true);
    auto* button = go->AddComponent<engine::Button>();
    // The pressed picture decides the whole set: without it the button keeps its default
    // transition and the inactive picture is not loaded either.
    if (auto pressed = UiSprite::Load(art + "_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
        if (inactive == Inactive::Shown) button->disabledSprite = UiSprite::Load(art + "_inactive");
    }
    // Without the normal picture nothing tells one icon from another, so the label stands in for
    // it.
    if (!normal) {
        GameObject* label = Element("Label", go->transform(), {}, {size, size});
        AddText(label, 20, Color::white(), engine::TextAnchor::MiddleCenter)->SetText(fallbackLabel);
    }
    return button;
}

engine::Button* TextButton(const char* name, Transform* parent, Vector2 position, const std::string& label) {
    GameObject* go = Element(name, parent, position, {200.0f, 76.0f});
    AddImage(go, UiSprite::Load("btn_wide_normal"), kRose, true);
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load("btn_wide_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
        button->disabledSprite = UiSprite::Load("btn_wide_inactive");
    }
    GameObject* text = Element("Label", go->transform(), {0.0f, 2.0f}, {190.0f, 70.0f});
    AddText(text, 26, Color::white(), engine::TextAnchor::MiddleCenter)->SetText(label);
    return button;
}

// The fail pop-up's reward button: a light wide button with the video mark,
// "Get lives" and the lives a watched video gives ("+2"), which it returns.
Text* RewardButton(Transform* panel, Vector2 position) {
    // Measured from the middle of the 300-unit button, the mark covers x -134 to -90, the label
    // -84 to 76 and the lives 76 to 136. A wider label would run into its neighbours.
    GameObject* go = Element("RewardButton", panel, position, {300.0f, 60.0f});
    AddImage(go, UiSprite::Load("btn_wide_light_normal"), kFoam, true);
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load("btn_wide_light_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    }
    GameObject* mark = Element("VideoMark", go->transform(), {-112.0f, 2.0f}, {44.0f, 44.0f});
    AddImage(mark, UiSprite::Load("btn_reward_normal"), kRose, false);
    AddText(Element("Label", go->transform(), {-4.0f, 2.0f}, {160.0f, 60.0f}), 24, kCocoa,
            engine::TextAnchor::MiddleCenter)
        ->SetText(PlayTexts::Get(PlayTexts::Id::Reward));
    // Left without a text here. Build writes the number from the LifeController's rewardLife and
    // gives that controller the pointer too.
    Text* lives = AddText(Element("RewardLives", go->transform(), {106.0f, 2.0f}, {60.0f, 60.0f}), 28, kBerry,
                          engine::TextAnchor::MiddleCenter);
    lives->SetBold(true);
    return lives;
}

// A small pop-up: the holder carries the PopUp, the window dims the screen and
// holds the panel with its title, its message and the buttons.
struct PopUpParts {
    PopUp* popUp = nullptr;
    Transform* panel = nullptr;
};

// The window gets the plain name and the holder the name with "Holder" added;
// PagePlayButtonController finds the pop-up by the window's name. The caller adds the buttons to
// the returned panel.
PopUpParts SmallPopUp(const char* name, Transform* parent, PlayTexts::Id title, PlayTexts::Id body) {
    GameObject* holder = GameObject::CreateUI(std::string(name) + "Holder", parent);
    holder->rectTransform()->Stretch();
    GameObject* window = GameObject::CreateUI(name, holder->transform());
    window->rectTransform()->Stretch();
    AddImage(window, nullptr, kDim, true);
    GameObject* panel = Element("Panel", window->transform(), {}, {500.0f, 360.0f});
    auto panelSprite = UiSprite::Load("popup_panel_small");
    AddImage(panel, panelSprite, kFoam, true);
    GameObject* header = Element("Header", panel->transform(), {0.0f, 136.0f}, {500.0f, 88.0f});
    // Only without the panel picture does the white title need a coloured band of its own behind
    // it.
    if (!panelSprite) AddImage(header, nullptr, kRose, false);
    AddText(Element("Title", header->transform(), {}, {420.0f, 80.0f}), 34, Color::white(),
            engine::TextAnchor::MiddleCenter)
        ->SetText(PlayTexts::Get(title));
    AddText(Element("Message", panel->transform(), {0.0f, 22.0f}, {440.0f, 120.0f}), 26, kCocoa,
            engine::TextAnchor::MiddleCenter)
        ->SetText(PlayTexts::Get(body));
    PopUpParts parts;
    parts.panel = panel->transform();
    parts.popUp = holder->AddComponentWith<PopUp>([&](PopUp& p) { p._popUp = window; });
    return parts;
}

// Templates are kept by the engine under their name, so a later Build finds the first one again
// and the builder passed then is not used. Two different builders must therefore not share a name.
// Components store the address of the returned template.
const engine::Template& RegisterOnce(const char* name, engine::Template::Builder builder) {
    engine::Engine& engine = engine::Engine::Current();
    if (engine::Template* found = engine.FindTemplate(name)) return *found;
    return engine.RegisterTemplate(name, std::move(builder));
}

// The clue number, the two group strips and the position mark.
const engine::Template& HintTemplate() {
    return RegisterOnce("pf_logicHint", [](Transform* parent) {
        GameObject* go = GameObject::CreateUI("pf_logicHint", parent);
        go->rectTransform()->Place({0.5f, 0.5f}, {}, kHintSize);
        Text* number = AddText(go, kHintFont, LogicHint::ONE_DIGIT_COLOR, engine::TextAnchor::MiddleCenter);
        number->SetBold(true);
        number->SetWrap(false);  // a number is one line, whatever its box
        go->AddComponent<LogicHint>();
        return go;
    });
}

const engine::Template& GroupTemplate(bool isRow) {
    const char* name = isRow ? "pf_rowLogicHintGroup" : "pf_colLogicHintGroup";
    return RegisterOnce(name, [isRow, name](Transform* parent) {
        GameObject* go = GameObject::CreateUI(name, parent);
        // The pivot is the point that stays put when a strip changes size: a row strip extends
        // left and down from its top right corner, a column strip up and right from its bottom
        // left. The edge next to the board therefore does not move.
        const Vector2 pivot = isRow ? Vector2{1.0f, 1.0f} : Vector2{0.0f, 0.0f};
        go->rectTransform()->Place({0.5f, 0.5f}, {}, {96.0f, 96.0f}, pivot);
        auto pill = UiSprite::Load("clue_backing");
        // Stretched along the strip: smooth edges rather than stair steps.
        if (pill) pill->texture->filterMode = engine::FilterMode::Bilinear;
        Image* backing = AddImage(go, pill, LogicHintGroup::BASIC_COLOR, false);
        // Set again after AddImage so that the strip starts in BASIC_COLOR whether or not its
        // picture was loaded.
        backing->color = LogicHintGroup::BASIC_COLOR;
        go->AddComponentWith<LogicHintGroup>([](LogicHintGroup& g) { g.pf_logicHint = &HintTemplate(); });
        go->AddComponentWith<LogicHintGroupLayout>([isRow](LogicHintGroupLayout& l) {
            l.stripDepth = isRow ? PagePlayScene::kRowStripDepth : PagePlayScene::kColStripDepth;
        });
        return go;
    });
}

const engine::Template& GraduationTemplate() {
    return RegisterOnce("pf_graduation", [](Transform* parent) {
        GameObject* go = GameObject::CreateUI("pf_graduation", parent);
        go->rectTransform()->Place({0.5f, 0.5f}, {}, {26.0f, 20.0f});
        Text* text = AddText(go, 14, kBerry, engine::TextAnchor::MiddleCenter);
        text->SetBold(true);
        return go;
    });
}

// The hearts stand in a row from the left, one slot per icon of their kind.
int HeartSlot(Transform* parent, const char* name) {
    int index = 0;
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        // Only icons of the same name count, so full and empty hearts are numbered apart, and the
        // LostLives holder, itself a child of Lives, does not shift the row.
        index += parent->GetChild(i)->gameObject()->name() == name ? 1 : 0;
    }
    return index;
}

GameObject* Heart(const char* name, Transform* parent, const char* art, Color fallback) {
    // Counted before the new heart joins the parent; afterwards it would count itself and stand
    // one slot too far to the right.
    const int index = HeartSlot(parent, name);
    GameObject* go = GameObject::CreateUI(name, parent);
    // Slots 0, 1 and 2 are placed at x 18, 56 and 94: a step of 38 for a 36-unit heart leaves 2
    // units between neighbours.
    go->rectTransform()->Place({0.0f, 0.5f}, {18.0f + 38.0f * static_cast<float>(index), 0.0f}, {36.0f, 33.0f});
    AddImage(go, UiSprite::Load(art), fallback, false);
    return go;
}

const engine::Template& LifeTemplate() {
    return RegisterOnce("pf_life", [](Transform* parent) { return Heart("pf_life", parent, "life_heart", kHeart); });
}

// A life lost: the empty heart left in its place.
const engine::Template& LostLifeTemplate() {
    return RegisterOnce("pf_lostLife", [](Transform* parent) {
        return Heart("pf_lostLife", parent, "life_heart_empty", kLatte);
    });
}

const engine::Template& LineTemplate() {
    return RegisterOnce("pf_line", [](Transform* parent) {
        // A plain object with a line renderer, not a UI picture, so the board window's RectMask
        // does not cut it. Build adds BoardLineClip for that.
        GameObject* go = GameObject::Create("pf_line", parent);
        auto* line = go->AddComponent<engine::LineRenderer>();
        // Points are relative to the line's own object, which lets the lines follow the board when
        // it is moved or scaled.
        line->useWorldSpace = false;
        line->startWidth = 1.0f;
        line->endWidth = 1.0f;
        line->SetColors(kGrid, kGrid);
        line->sortingOrder = 1;
        return go;
    });
}

// A pad button with its two pictures.
GameObject* PadButton(const char* name, Transform* parent, Vector2 position, float size, const std::string& art,
                      SpriteSwap** swap) {
    GameObject* go = Element(name, parent, position, {size, size});
    auto off = UiSprite::Load(art + "_off");
    Image* image = AddImage(go, off, kRose, true);
    *swap = go->AddComponentWith<SpriteSwap>([&](SpriteSwap& s) {
        // The swap and the image share the picture loaded above, so the button starts in its
        // inactive look. The caller gets the SpriteSwap through the out parameter, which must not
        // be null.
        s.inactiveSprite = off;
        s.activeSprite = UiSprite::Load(art + "_on");
        s.image = image;
    });
    if (!off) {
        static constexpr const char* kArrows[] = {"<", ">", "v", "^"};
        // The last branch takes whatever art name is left, which among the buttons built below is
        // "pad_up" alone.
        const std::string label = art == "pad_o" ? "O" : art == "pad_x" ? "X" : art == "pad_center" ? "." :
                                  art == "pad_left" ? kArrows[0] : art == "pad_right" ? kArrows[1] :
                                  art == "pad_down" ? kArrows[2] : kArrows[3];
        AddText(Element("Label", go->transform(), {}, {size, size}), 40, Color::white(),
                engine::TextAnchor::MiddleCenter)
            ->SetText(label);
    }
    return go;
}

}  // namespace

// Returns the scaler because ScreenShapeFollower needs it later; Build reaches the canvas from its
// object and the camera from the canvas's worldCamera.
engine::CanvasScaler* PagePlayScene::BuildBoardView(const char* canvasName) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = camObject->AddComponentWith<engine::Camera>([](engine::Camera& c) {
        // Only a screen narrower than 9:16 widens the view; the canvas matches the
        // height otherwise, so one canvas unit stays one world unit either way
        // (ScreenShapeFollower keeps it so when a window is resized).
        if (SettingMgr::CANVAS_SCALE_MATCH() == 0.0f) c.orthographicSize = SettingMgr::CAMERA_ORTHOGRAPHIC_SIZE();
        c.backgroundColor = kCream;
    });
    GameObject* canvasObject = GameObject::CreateUI(canvasName);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    // Drawn through the camera and not as an overlay, so UI pictures and plain world objects such
    // as the grid lines share one space and can be placed with the same numbers.
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    return canvasObject->AddComponentWith<engine::CanvasScaler>(
        [](engine::CanvasScaler& s) { s.matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH(); });
}

const engine::Template* PagePlayScene::CrossTemplate() {
    return &RegisterOnce("pf_cross", [](Transform* parent) {
        // A UI picture, so the board's window clips it while zoomed; one 5-cell
        // board's cell across (the board scales it to its own cells).
        GameObject* go = GameObject::CreateUI("pf_cross", parent);
        // 88 in a 96-unit cell leaves 4 units free on each side.
        go->rectTransform()->Place({0.5f, 0.5f}, {}, {88.0f, 88.0f});
        AddImage(go, UiSprite::Load("cell_cross"), kCross, false);
        go->AddComponent<PoolableObject>();
        return go;
    });
}

// These three give code outside this source access to templates whose builders are local to it.
// The first call for a name registers the template.
const engine::Template* PagePlayScene::LogicHintGroupTemplate(bool isRow) { return &GroupTemplate(isRow); }
const engine::Template* PagePlayScene::GraduationMarkTemplate() { return &GraduationTemplate(); }
const engine::Template* PagePlayScene::GridLineTemplate() { return &LineTemplate(); }

// The order of the steps matters. An object has to exist before its pointer can be handed on, the
// zoom mode comes before the strip followers, the rules come after the parts they build into, and
// the arbiter after the modes it is given. Pointers back to something made later are filled in
// afterwards, so a component must not rely on them while it is being created.
void PagePlayScene::Build() {
    const int language = SettingMgr::LANGUAGE();
    (void)language;

    // Camera and the screen's canvas in world units.
    engine::CanvasScaler* playScaler = BuildBoardView("PlayCanvas");
    GameObject* canvasObject = playScaler->gameObject();
    engine::Camera* camera = canvasObject->GetComponent<engine::Canvas>()->worldCamera;
    Transform* ui = canvasObject->transform();

    // The backdrop fills the whole screen: the background picture in the middle,
    // its header band and its pad panel carried on to the screen's top and bottom
    // edges in their own colours, and on a screen wider than 9:16 copies of the
    // picture side by side (its scallops and dots repeat across its width).
    auto backdrop = UiSprite::Load("bg_play");
    Color topColour = kLatte;
    Color bottomColour = kLatte;
    if (backdrop) {
        const engine::Texture2D& picture = *backdrop->texture;
        // Rows count from the bottom, so height - 1 is the top row and 0 the lowest. Taking the
        // colours from the picture's left corners makes the bands match whichever picture is
        // loaded; without one both stay kLatte.
        topColour = picture.GetPixel(0, picture.height() - 1);
        bottomColour = picture.GetPixel(0, 0);
    }
    for (const bool top : {true, false}) {
        GameObject* band = GameObject::CreateUI(top ? "BackdropTop" : "BackdropBottom", ui);
        // Each band is tied to one half of the canvas with zero offsets, so together they cover
        // any screen height. They meet in the middle, where the picture made after them is drawn
        // over the seam.
        band->rectTransform()->SetAnchors({0.0f, top ? 0.5f : 0.0f}, {1.0f, top ? 1.0f : 0.5f});
        band->rectTransform()->SetOffsetMin({});
        band->rectTransform()->SetOffsetMax({});
        AddImage(band, nullptr, top ? topColour : bottomColour, false);
    }
    GameObject* background = GameObject::CreateUI("Background", ui);
    background->rectTransform()->Place({0.5f, 0.5f}, {}, {576.0f, 1024.0f});
    AddImage(background, backdrop, kCream, false);
    auto* tiles = background->AddComponent<PlayBackdrop>();
    // One tile goes to each side per step: for k = 2 they stand at x -1152 and 1152. The step
    // number is stored with the tile so that PlayBackdrop knows how far out it is. Without a
    // picture no tiles are made.
    for (int k = 1; k <= PlayBackdrop::kMaxTilesEachSide && backdrop; ++k) {
        for (const float side : {-1.0f, 1.0f}) {
            GameObject* tile = GameObject::CreateUI("BackgroundTile", ui);
            tile->rectTransform()->Place({0.5f, 0.5f}, {side * 576.0f * static_cast<float>(k), 0.0f}, {576.0f, 1024.0f});
            AddImage(tile, backdrop, kCream, false);
            tiles->tiles.push_back({tile, k});
        }
    }

    // The board's visible window (touch area and clip), the board inside it.
    GameObject* window = Element("BoardWindow", ui, kBoardCentre, {kMapSize, kMapSize});
    window->AddComponent<engine::RectMask>();
    // The touch box belongs to the window and not to the board, so it keeps its size and place
    // while the zoom moves and scales the board inside.
    auto* area = window->AddComponentWith<engine::BoxCollider2D>(
        [](engine::BoxCollider2D& c) { c.size = {kMapSize, kMapSize}; });
    // Lies behind the board as its sibling, not its child, so zooming leaves it where it is.
    GameObject* paper = Element("BoardPaper", window->transform(), {}, {kMapSize, kMapSize});
    AddImage(paper, nullptr, CellContrast::EMPTY_CELL_COLOR, false);
    GameObject* board = Element("Board", window->transform(), {}, {kMapSize, kMapSize});
    Image* boardImage = AddImage(board, nullptr, Color::white(), false);
    boardImage->color = Color::white();
    Transform* boardT = board->transform();

    // Puts the lines' origin on the board's top left corner: from there the opposite corner is at
    // (480, -480).
    GameObject* linesObject = Element("Lines", boardT, {-kHalf, kHalf}, {0.0f, 0.0f});
    auto* lineMaker = linesObject->AddComponentWith<LineMaker>([](LineMaker& l) {
        l.pf_line = &LineTemplate();
        l.thickColor = kCocoa;
    });
    auto* crossMaker =
        Element("Crosses", boardT, {}, {0.0f, 0.0f})->AddComponentWith<CrossMaker>([](CrossMaker& c) {
            c.pf_cross = PagePlayScene::CrossTemplate();
            c.crossSprite = UiSprite::Load("cell_cross");
            c.wrongSprite = UiSprite::Load("cell_wrong");
        });
    // Starts hidden and without a size, and MapRenderer receives its rectangle below. With the
    // pivot in the lower left corner a size given to it extends right and up from its position.
    GameObject* highlight = Element("StrokeHighlight", boardT, {}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddImage(highlight, nullptr, kStrokeHighlight, false);
    highlight->SetActive(false);

    GameObject* cursor = GameObject::Create("CellCursor", boardT);
    // Order 3 draws this line above the grid lines, which use 1.
    auto* cursorLine = cursor->AddComponentWith<engine::LineRenderer>([](engine::LineRenderer& l) { l.sortingOrder = 3; });
    (void)cursorLine;
    GameObject* cursorSide = GameObject::Create("CellCursorSide", cursor->transform());
    // The cell cursor is drawn with two line renderers, its own and this one on a child, which
    // SelectedCellLine receives as closingLine.
    auto* closing = cursorSide->AddComponent<engine::LineRenderer>();
    auto* cellLine = cursor->AddComponentWith<SelectedCellLine>([&](SelectedCellLine& s) { s.closingLine = closing; });

    auto* mapRenderer = board->AddComponentWith<MapRenderer>([&](MapRenderer& r) {
        r.lineMaker = lineMaker;
        r._mapArea = area;
        r.highlightCellImage = highlight->rectTransform();
    });

    // The zoom mode first: the strip followers subscribe to it when they are made.
    GameObject* controls = GameObject::Create("BoardControls");
    auto* zoom = controls->AddComponentWith<ZoomController>([&](ZoomController& z) {
        z._target = boardT;
        // Taken from the camera's scale at this moment, so the camera has to be set up before the
        // zoom mode is made.
        z.moveSpeed = camera->unitsPerPixel();
    });
    linesObject->AddComponentWith<BoardLineClip>([&](BoardLineClip& c) {
        c.lineMaker = lineMaker;
        c.zoomController = zoom;
        // The same square as BoardWindow, given by its lower left corner: the board's centre less
        // 240 each way, then 480 by 480. If the window moves or changes size, this has to follow.
        c.window = engine::Rect(kBoardCentre.x - kHalf, kBoardCentre.y - kHalf, kMapSize, kMapSize);
    });

    // Clue strips: each under a clip window of its own, following the board.
    const Vector2 corner{kBoardCentre.x - kHalf, kBoardCentre.y + kHalf};
    // Reaches from x -288, the left edge of the 576-unit design, to the board's right edge, so the
    // window lies over the board's width as well as the space left of it.
    const float rowWindowWidth = kBoardCentre.x + kHalf + 288.0f;
    GameObject* rowWindow = Element("RowStripWindow", ui, {-288.0f, kBoardCentre.y - kHalf},
                                    {rowWindowWidth, kMapSize}, {0.0f, 0.0f});
    rowWindow->AddComponent<engine::RectMask>();
    // Starts at the board's bottom edge and ends above the column strips. They begin 2 units above
    // the board, so the strip depth plus 4 leaves 2 units to spare at the top.
    GameObject* colWindow = Element("ColStripWindow", ui, {corner.x, kBoardCentre.y - kHalf},
                                    {kMapSize, kMapSize + kColStripDepth + 4.0f}, {0.0f, 0.0f});
    colWindow->AddComponent<engine::RectMask>();
    auto follower = [&](const char* name, Transform* parent) {
        GameObject* go = GameObject::CreateUI(name, parent);
        go->rectTransform()->Place({0.5f, 0.5f}, {}, {kMapSize, kMapSize});
        go->AddComponentWith<ClueStripFollower>([&](ClueStripFollower& f) {
            f.target = boardT;
            f.zoomController = zoom;
        });
        // Set as a world position because the two strip windows have different origins; this way
        // the follower starts exactly on the board whichever window holds it.
        go->transform()->SetPosition(boardT->position());
        return go->transform();
    };
    Transform* rowFollow = follower("RowStripFollow", rowWindow->transform());
    Transform* colFollow = follower("ColStripFollow", colWindow->transform());
    // The holder makes the gap, 2 units outside the board's left edge, and the canvas and marks
    // inside it move the origin up to the board's top edge at y 240. The column side does the
    // same, with its origin at the left edge, x -240.
    GameObject* rowHolder = Element("RowHolder", rowFollow, {-kHalf - 2.0f, 0.0f}, {0.0f, 0.0f});
    GameObject* rowCanvas = Element("RowLogicCanvas", rowHolder->transform(), {0.0f, kHalf}, {0.0f, 0.0f});
    GameObject* rowMarks = Element("RowGraduation", rowHolder->transform(), {0.0f, kHalf}, {0.0f, 0.0f});
    GameObject* colHolder = Element("ColHolder", colFollow, {0.0f, kHalf + 2.0f}, {0.0f, 0.0f});
    GameObject* colCanvas = Element("ColLogicCanvas", colHolder->transform(), {-kHalf, 0.0f}, {0.0f, 0.0f});
    GameObject* colMarks = Element("ColGraduation", colHolder->transform(), {-kHalf, 0.0f}, {0.0f, 0.0f});
    auto* rowGraduation = rowMarks->AddComponentWith<GraduationController>(
        [](GraduationController& g) { g.pf_graduation = &GraduationTemplate(); });
    auto* colGraduation = colMarks->AddComponentWith<GraduationController>(
        [](GraduationController& g) { g.pf_graduation = &GraduationTemplate(); });
    // The position marks show only while the board is zoomed in.
    rowMarks->SetActive(false);
    colMarks->SetActive(false);

    // The clue lines' controller stands at the board's top-left corner; the
    // strips keep 2 units off the board's edges, as the holders are placed above.
    GameObject* logicObject = Element("LogicHints", ui, corner, {0.0f, 0.0f});
    auto* logic = logicObject->AddComponentWith<LogicHintGroupController>([&](LogicHintGroupController& l) {
        l.mapRenderer = mapRenderer;
        l.pf_rowLogicHintGroup = &GroupTemplate(true);
        l.pf_colLogicHintGroup = &GroupTemplate(false);
        l.rowHolder = rowHolder->transform();
        l.colHolder = colHolder->transform();
        l.rowLogicCanvas = rowCanvas->transform();
        l.colLogicCanvas = colCanvas->transform();
        l.zoomController = zoom;
        l.rowGraduationController = rowGraduation;
        l.colGraduationController = colGraduation;
    });

    // The header hangs from the top of the safe area and the pad stands on its
    // bottom: on a taller screen they move apart round the board, clear of a
    // notch and of the home bar. Both are laid out in a 576 x 1024 frame whose
    // top (or bottom) edge is the safe area's, so on a 9:16 screen they stand
    // where the design space puts them.
    GameObject* safeArea = GameObject::CreateUI("SafeArea", ui);
    safeArea->rectTransform()->Stretch();
    safeArea->AddComponent<SafeAreaFitter>();
    GameObject* header = GameObject::CreateUI("Header", safeArea->transform());
    header->rectTransform()->Place({0.5f, 1.0f}, {}, {576.0f, 1024.0f}, {0.5f, 1.0f});
    Transform* top = header->transform();

    // Header: back, undo, redo, lives; the hint button in the corner left of the column clues.
    IconButton("BackButton", top, {-236.0f, 462.0f}, 80.0f, "btn_back", "<", Inactive::Never);
    // Positions in this frame count from its centre, so y 462 is 50 units below the top edge at
    // 512 and a 72-unit button ends 14 units short of it.
    engine::Button* undoButton = IconButton("UndoButton", top, {-140.0f, 462.0f}, 72.0f, "btn_undo", "Undo");
    engine::Button* redoButton = IconButton("RedoButton", top, {-62.0f, 462.0f}, 72.0f, "btn_redo", "Redo");
    GameObject* lives = Element("Lives", top, {84.0f, 462.0f}, {200.0f, 40.0f});
    // The empty hearts first, so that the full ones cover them.
    GameObject* lostLives = GameObject::CreateUI("LostLives", lives->transform());
    // Stretched over the whole Lives box, so that slot 1 of the empty hearts falls on the same
    // spot as slot 1 of the full ones.
    lostLives->rectTransform()->Stretch();
    auto* life = lives->AddComponentWith<LifeController>([&](LifeController& l) {
        l.pf_life = &LifeTemplate();
        l.pf_lostLife = &LostLifeTemplate();
        l.lostLifeHolder = lostLives->transform();
    });
    // A child of the canvas and not of the header: it is placed from the board's corner and must
    // stay beside it when the safe area moves the header.
    engine::Button* hintButton =
        IconButton("HintButton", ui, {-242.0f, corner.y + 62.0f}, 80.0f, "btn_hint", "Hint");
    GameObject* badge = Element("HintBadge", hintButton->transform(), {30.0f, 30.0f}, {36.0f, 36.0f});
    AddImage(badge, UiSprite::Load("hint_badge"), kCaramel, false);
    Text* hintText = AddText(Element("HintCount", badge->transform(), {}, {36.0f, 36.0f}), 22, Color::white(),
                             engine::TextAnchor::MiddleCenter);
    auto* hints = hintButton->gameObject()->AddComponentWith<HintButtonController>([&](HintButtonController& h) {
        h.mapRenderer = mapRenderer;
        h.hintButton = hintButton;
        h.hintText = hintText;
    });

    // The pad: base and four directions, O, X and the one-hand centre button.
    GameObject* padRoot = GameObject::CreateUI("Pad", safeArea->transform());
    padRoot->rectTransform()->Place({0.5f, 0.0f}, {}, {576.0f, 1024.0f}, {0.5f, 0.0f});
    // Made before the pad's buttons, so they are drawn over it.
    GameObject* padBase = Element("PadBase", padRoot->transform(), kPadCentreTwo, {272.0f, 272.0f});
    AddImage(padBase, UiSprite::Load("pad_base"), kLatte, false);
    // Index 0 is left, 1 right, 2 down and 3 up; dirButtons further down uses the same order to
    // pair each button with its pictures.
    SpriteSwap* swaps[4] = {};
    GameObject* left = PadButton("PadLeft", padRoot->transform(), kPadCentreTwo + Vector2{-kPadStep, 0}, 88.0f,
                                 "pad_left", &swaps[0]);
    GameObject* right = PadButton("PadRight", padRoot->transform(), kPadCentreTwo + Vector2{kPadStep, 0}, 88.0f,
                                  "pad_right", &swaps[1]);
    GameObject* down = PadButton("PadDown", padRoot->transform(), kPadCentreTwo + Vector2{0, -kPadStep}, 88.0f,
                                 "pad_down", &swaps[2]);
    GameObject* up =
        PadButton("PadUp", padRoot->transform(), kPadCentreTwo + Vector2{0, kPadStep}, 88.0f, "pad_up", &swaps[3]);
    SpriteSwap* centerSwap = nullptr;
    // This button has a one-hand place only. It is therefore missing from the list of places below
    // and goes to PadLayout as centerButton instead.
    GameObject* center = PadButton("CenterButton", padRoot->transform(), kPadCentreOne, 96.0f, "pad_center", &centerSwap);
    SpriteSwap* oSwap = nullptr;
    SpriteSwap* xSwap = nullptr;
    GameObject* oButton = PadButton("OButton", padRoot->transform(), kOTwo, 104.0f, "pad_o", &oSwap);
    GameObject* xButton = PadButton("XButton", padRoot->transform(), kXTwo, 104.0f, "pad_x", &xSwap);
    auto* oPress = oButton->AddComponent<ButtonPressChecker>();
    auto* xPress = xButton->AddComponent<ButtonPressChecker>();
    auto* centerPress = center->AddComponent<ButtonPressChecker>();
    // The centre button's picture follows the finger, while the pictures of O and X show the
    // marking mode and are changed by the checker's showMarkingMode.
    centerPress->OnPointDownEvent.Subscribe([centerSwap] { centerSwap->ChangeSprite(true); });
    centerPress->OnPointUpEvent.Subscribe([centerSwap] { centerSwap->ChangeSprite(false); });

    auto* animator = padRoot->AddComponent<engine::Animator>();
    // The clips carry only a name and a length of 0.3 s; the start and end places are held by
    // PadLayout.
    animator->AddClip(HandModeChanger::TO_ONE_HAND, kLayoutSeconds);
    animator->AddClip(HandModeChanger::TO_TWO_HAND, kLayoutSeconds);
    // At rest in the two-hand pose: the end of the way back.
    animator->Play(HandModeChanger::TO_TWO_HAND, 0, 1.0f);
    auto* handMode = padRoot->AddComponent<HandModeChanger>();
    padRoot->AddComponentWith<PadLayout>([&](PadLayout& l) {
        l.changer = handMode;
        l.centerButton = center;
        // The shift is (260, 0), so the left button, for example, goes from x -228 to 32. The base
        // and the four directions keep their arrangement, as they all take the same shift.
        const Vector2 shift = kPadCentreOne - kPadCentreTwo;
        for (GameObject* go : {padBase, left, right, down, up}) {
            const Vector2 p = go->rectTransform()->anchoredPosition();
            l.places.push_back({go->rectTransform(), p, p + shift});
        }
        // O and X have explicit places for both layouts because they cross to the other side and
        // change from a diagonal to a column, which no common shift gives.
        l.places.push_back({oButton->rectTransform(), kOTwo, kOOne});
        l.places.push_back({xButton->rectTransform(), kXTwo, kXOne});
    });

    // The stroke's length label, in screen pixels over everything of the board.
    GameObject* overlay = GameObject::CreateUI("StrokeOverlay");
    auto* overlayCanvas = overlay->AddComponent<engine::Canvas>();
    overlayCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    overlayCanvas->sortingOrder = 10;
    GameObject* countObject = GameObject::CreateUI("SelectCellsCount", overlay->transform());
    // This canvas gets no CanvasScaler, so one unit is one screen pixel, and with the anchor in
    // the lower left corner the label's position can be a screen position.
    countObject->rectTransform()->Place({0.0f, 0.0f}, {}, {120.0f, 90.0f});
    GameObject* countBack = Element("Back", countObject->transform(), {}, {110.0f, 84.0f});
    AddImage(countBack, nullptr, Color(kBerry.r, kBerry.g, kBerry.b, 0.85f), false);
    Text* countText = AddText(Element("Count", countObject->transform(), {}, {110.0f, 84.0f}), 56, Color::white(),
                              engine::TextAnchor::MiddleCenter);
    auto* selectCount = countObject->AddComponentWith<SelectCellsCount>([&](SelectCellsCount& s) { s.text = countText; });
    countObject->SetActive(false);

    // Pop-ups the board opens (their buttons' work is wired by the play shell).
    GameObject* popCanvasObject = GameObject::CreateUI("PlayPopUpCanvas");
    auto* popCanvas = popCanvasObject->AddComponent<engine::Canvas>();
    popCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    // Higher than the stroke overlay's 10, so an open pop-up covers the length label.
    popCanvas->sortingOrder = 20;
    auto* popScaler = popCanvasObject->AddComponentWith<engine::CanvasScaler>(
        [](engine::CanvasScaler& s) { s.matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH(); });
    camera->gameObject()->AddComponentWith<ScreenShapeFollower>([&](ScreenShapeFollower& f) {
        f.camera = camera;
        // Both scalers use the same match value, and the follower gets them together so that the
        // board's canvas and the pop-ups keep the same scale after a resize.
        f.scalers = {playScaler, popScaler};
    });
    using Id = PlayTexts::Id;
    PopUpParts fail = SmallPopUp("FailPopUp", popCanvasObject->transform(), Id::FailTitle, Id::FailBody);
    // Inside the panel: the message, replay and list, and under them the reward
    // button with its video mark, its label and the lives it gives.
    engine::RectTransform* message = fail.panel->Find("Message")->gameObject()->rectTransform();
    // The default message, 120 high at y 22, would reach down to -38 and overlap the two buttons,
    // whose tops are at -14. At y 26 and 76 high it ends at -12. The lookup above depends on the
    // name SmallPopUp gives the text.
    message->SetAnchoredPosition({0.0f, 26.0f});
    message->SetSizeDelta({440.0f, 76.0f});
    TextButton("ReplayButton", fail.panel, {-118.0f, -52.0f}, PlayTexts::Get(Id::Replay));
    TextButton("ListButton", fail.panel, {118.0f, -52.0f}, PlayTexts::Get(Id::List));
    // At y -128 and 60 high the button covers -158 to -98, between the bottoms of the upper two at
    // -90 and the panel's edge at -180.
    Text* rewardLives = RewardButton(fail.panel, {0.0f, -128.0f});
    // Built from the controller's own value, so the label agrees with rewardLife as set there: 2
    // reads "+2".
    rewardLives->SetText("+" + std::to_string(life->rewardLife));
    life->rewardLifeText = rewardLives;
    PopUpParts back = SmallPopUp("BackPopUp", popCanvasObject->transform(), Id::BackTitle, Id::BackBody);
    // PagePlayButtonController finds these buttons by name inside their window, so a renamed one
    // would lose its action. With no reward button below, they can sit lower than in the fail
    // pop-up.
    TextButton("ResetButton", back.panel, {-118.0f, -110.0f}, PlayTexts::Get(Id::Reset));
    TextButton("ListButton", back.panel, {118.0f, -110.0f}, PlayTexts::Get(Id::List));
    // Marks the pop-up as one that may not simply be closed: the player leaves it through its
    // buttons, or the lives close it after a reward.
    fail.popUp->CanClose = false;

    // The board rules, after everything they build into.
    GameObject* rules = GameObject::Create("MapChecker");
    auto* undo = rules->AddComponentWith<UndoController>([&](UndoController& u) {
        u.undoButton = undoButton;
        u.redoButton = redoButton;
        u.logicController = logic;
        u.mapRenderer = mapRenderer;
    });
    auto* checker = rules->AddComponentWith<MapChecker>([&](MapChecker& c) {
        c.mapRenderer = mapRenderer;
        c.crossMaker = crossMaker;
        c.logicController = logic;
        c.lifeController = life;
        c.undoController = undo;
        c.hintButtonController = hints;
        // The pointer is copied into the function because fail is a local of Build, while the
        // checker keeps the function after Build has returned.
        c.FailPopUp = [popUp = fail.popUp] { popUp->OpenPopUp(); };
        // Exactly one of the two pictures is lit at a time: true lights O and darkens X, false
        // does the reverse.
        c.showMarkingMode = [oSwap, xSwap](bool isColorMark) {
            oSwap->ChangeSprite(isColorMark);
            xSwap->ChangeSprite(!isColorMark);
        };
    });
    // These four were made before the checker, which itself, directly or through the undo
    // controller, needs them; the circle can be closed only now that both sides exist.
    logic->mapChecker = checker;
    life->mapChecker = checker;
    undo->mapChecker = checker;
    hints->mapChecker = checker;
    hints->logicController = logic;
    // Sets the same look as showMarkingMode(true), so one of the buttons is lit from the start.
    oSwap->ChangeSprite(true);
    xSwap->ChangeSprite(false);
    // O and X act when the finger goes down, not when it is lifted.
    oPress->OnPointDownEvent.Subscribe([checker] { checker->OnOButtonDown(); });
    xPress->OnPointDownEvent.Subscribe([checker] { checker->OnXButtonDown(); });

    // The control modes; the arbiter last, after the board's start step.
    auto* touch = controls->AddComponentWith<TouchController>([&](TouchController& t) {
        t.mapRenderer = mapRenderer;
        t.mapChecker = checker;
        t.zoomController = zoom;
        t.logicController = logic;
        t.selectCellsCount = selectCount;
    });
    auto* pad = controls->AddComponentWith<PadController>([&](PadController& p) {
        p.mapRenderer = mapRenderer;
        p.mapChecker = checker;
        p.zoomController = zoom;
        p.selectedCellLine = cellLine;
        p.oButtonPressChecker = oPress;
        p.xButtonPressChecker = xPress;
        p.logicController = logic;
        p.centerButtonPressChecker = centerPress;
    });
    // The O and X presses arrive at the checker, which was made before the pad controller; this
    // hook gives it a way to pass them on.
    checker->padOxButtonDown = [pad] { pad->OnOxButtonDown(); };
    MovePadEvent* moves[4] = {};
    GameObject* dirButtons[4] = {left, right, down, up};
    for (int i = 0; i < 4; ++i) {
        moves[i] = dirButtons[i]->AddComponentWith<MovePadEvent>([&](MovePadEvent& m) {
            m.controller = pad;
            m.spriteSwap = swaps[i];
            // The loop index becomes the direction, so the values of PadDir must run left, right,
            // down, up like dirButtons. Changing one order alone would make a button move the
            // wrong way.
            m.dir = static_cast<PadController::PadDir>(i);
        });
    }
    auto* desktop = controls->AddComponentWith<DesktopControls>([&](DesktopControls& d) {
        d.mapRenderer = mapRenderer;
        d.mapChecker = checker;
        d.zoomController = zoom;
        d.padButtons = {moves[0], moves[1], moves[2], moves[3]};
        d.oButton = oPress;
        d.xButton = xPress;
        d.centerButton = centerPress;
        d.undoButton = undoButton;
        d.redoButton = redoButton;
    });
    auto* arbiter = controls->AddComponentWith<MapController>([&](MapController& m) {
        // The arbiter manages three modes: touch, pad and zoom. The desktop controls are not among
        // them, but receive the arbiter's pointer below just as the modes do.
        m._controllers = {touch, pad, zoom};
        m.mapRenderer = mapRenderer;
    });
    // Set afterwards because the arbiter's list needs the modes first.
    zoom->mapController = arbiter;
    touch->mapController = arbiter;
    pad->mapController = arbiter;
    desktop->mapController = arbiter;

    // Option changes made in the settings pop-up reach the board when it closes.
    auto* settingChange = rules->AddComponent<SettingChangeController>();
    rules->AddComponentWith<AutoModeApplier>([&](AutoModeApplier& a) {
        a.mapChecker = checker;
        a.undoController = undo;
        a.settingChangeController = settingChange;
    });
    settingChange->OnChangeZoom.Subscribe([pad, zoom](bool useZoom) {
        // Only switching the zoom off needs work here: the board returns to its basic size in a
        // coroutine, which runs on the pad controller. Switching it on changes nothing at this
        // point.
        if (!useZoom) pad->StartCoroutine(zoom->ChangeBasicZoomSize());
    });
    settingChange->OnChangeOneHandMode.Subscribe([handMode](bool value) { handMode->ChangeMode(value); });
    // Shows the shared settings button on this screen. PagePlayButtonController hides it again if
    // it finds a separate "SettingButton"; Build makes none.
    if (SettingMgr* settings = SettingMgr::Existing()) settings->ButtonSetActive(true);

    controls->AddComponent<PlayPuzzleSwitcher>();
}

}  // namespace game
