/*
 * Builds the tutorial screen and wires its parts together. The puzzle and the board view come
 * first, then an overlay canvas with the script's layer and the controls, and last the script, the
 * rules and the touch mode. Each component is given pointers to parts made earlier, so the order
 * of the blocks follows what each one needs. The map renderer, the clue controller and the
 * animation controller are shared by the rules and the touch mode, which keeps both on the same
 * board and the same script page.
 */
#include "tutorial/PageHowToScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/CrossMaker.h"
#include "board/LineMaker.h"
#include "board/MapRenderer.h"
#include "catalogue/SettingMgr.h"
#include "controls/ButtonPressChecker.h"
#include "controls/SpriteSwap.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLoader.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/play/PagePlayScene.h"
#include "services/CafePalette.h"
#include "tutorial/HowToAnimationController.h"
#include "tutorial/HowToButtonController.h"
#include "tutorial/HowToLogicHintGroupController.h"
#include "tutorial/HowToMap.h"
#include "tutorial/HowToMapChecker.h"
#include "tutorial/HowToTouchController.h"
#include "ui/BuildHelpers.h"
#include "ui/UiSprite.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Text;
using engine::Transform;
using engine::Vector2;

using namespace cafe;  // the shared palette

// Side of the square board; with 5 cells a side, each cell is 96 units.
constexpr float kMapSize = 480.0f;
// Distance from the board's centre to an edge, used to place whatever hangs from a corner.
constexpr float kHalf = kMapSize * 0.5f;
// Mostly transparent, so that the cells under a running stroke stay readable.
constexpr Color kStrokeHighlight = Color(182 / 255.0f, 101 / 255.0f, 90 / 255.0f, 0.35f);
// The blocking areas: cocoa dimming, light enough to read the clues through.
constexpr Color kMask = Color(0x6B / 255.0f, 0x44 / 255.0f, 0x38 / 255.0f, 0.55f);
// Nearly opaque, so that text on the card is readable over the board and the dimming.
constexpr Color kCard = Color(0xFF / 255.0f, 0xFA / 255.0f, 0xF4 / 255.0f, 0.96f);
constexpr Color kFilled = Color::FromBytes(0xA8, 0x70, 0x3C);

using build::Element;
using build::AddImage;
using build::FaceFor;

// Text on this screen is centred and takes its font face from the player's language.
Text* AddText(GameObject* go, int size, Color color) {
    return build::AddText(go, size, color, engine::TextAnchor::MiddleCenter, FaceFor(SettingMgr::LANGUAGE()));
}

// Makes a square button from a pair of pictures. Either picture may be absent: without the pressed
// one the button keeps its default transition, and without the normal one a text label stands in.
engine::Button* IconButton(const char* name, Transform* parent, Vector2 position, float size, const std::string& art,
                           const char* fallbackLabel) {
    GameObject* go = Element(name, parent, position, {size, size});
    auto normal = UiSprite::Load(art + "_normal");
    AddImage(go, normal, kRose, true);
    auto* button = go->AddComponent<engine::Button>();
    if (auto pressed = UiSprite::Load(art + "_pressed")) {
        button->transition = engine::Button::Transition::SpriteSwap;
        button->pressedSprite = pressed;
    }
    // The label depends on the normal picture alone, so a button that has its art never shows
    // both.
    if (!normal) AddText(Element("Label", go->transform(), {}, {size, size}), 22, Color::white())->SetText(fallbackLabel);
    return button;
}

// A mode button with its chosen and not-chosen pictures.
GameObject* ModeButton(const char* name, Transform* parent, Vector2 position, const std::string& art,
                       const char* fallbackLabel, SpriteSwap** swap) {
    GameObject* go = Element(name, parent, position, {104.0f, 104.0f});
    // The same picture serves as the first image and as the swap's inactive sprite, so the button
    // starts out looking not chosen.
    auto off = UiSprite::Load(art + "_off");
    Image* image = AddImage(go, off, kRose, true);
    *swap = go->AddComponentWith<SpriteSwap>([&](SpriteSwap& s) {
        s.inactiveSprite = off;
        s.activeSprite = UiSprite::Load(art + "_on");
        s.image = image;
    });
    // Only a missing "off" picture brings the label in; a missing "on" picture does not.
    if (!off) AddText(Element("Label", go->transform(), {}, {104.0f, 104.0f}), 40, Color::white())->SetText(fallbackLabel);
    return go;
}

// An illustration: a card with example lines, each its clue beside five cells.
GameObject* Illustration(const char* name, Transform* parent, const std::vector<std::pair<const char*, const char*>>& lines) {
    const float cell = 48.0f;
    // Each line adds 70 to a base of 60: one line makes a card 130 high, two make 200.
    const float height = 60.0f + 70.0f * static_cast<float>(lines.size());
    GameObject* card = Element(name, parent, {PageHowToScene::kBoardCentre.x, 40.0f}, {420.0f, height});
    AddImage(card, nullptr, kCard, false);
    // Centres the lines on the card: with two lines the first is at 100 - 65 = 35 and the second
    // at -35; a single line is at 0.
    float y = height * 0.5f - 65.0f;
    for (const auto& [clue, cells] : lines) {
        GameObject* backing = Element("Clue", card->transform(), {-130.0f, y}, {110.0f, cell});
        AddImage(backing, UiSprite::Load("clue_backing"), kRose, false)->color = kRose;
        Text* label = AddText(Element("Label", backing->transform(), {}, {110.0f, cell}), 30, Color::white());
        label->SetBold(true);
        label->SetText(clue);
        // Exactly five characters are read without a length check, so each pattern must have at
        // least five; '#' is a filled cell and anything else an empty one.
        for (int i = 0; i < 5; ++i) {
            const bool filled = cells[i] == '#';
            // Cells are 52 apart, a 48 cell and a gap of 4, which puts them at x = -46, 6, 58, 110
            // and 162.
            GameObject* box = Element("Cell", card->transform(), {-46.0f + (cell + 4.0f) * static_cast<float>(i), y},
                                      {cell, cell});
            AddImage(box, nullptr, filled ? kFilled : Color::white(), false);
            if (!filled) {
                // An empty cell is a white box with a 44-unit latte square on it, which leaves a
                // thin white rim as its outline.
                GameObject* edge = Element("Edge", box->transform(), {}, {cell - 4.0f, cell - 4.0f});
                AddImage(edge, nullptr, kLatte, false);
            }
        }
        y -= 70.0f;
    }
    // Illustrations start hidden; the animation controller receives both of them below.
    card->SetActive(false);
    return card;
}

}  // namespace

void PageHowToScene::Build() {
    // The puzzle first: the board's start step takes the current one.
    GameObject* mapObject = GameObject::Create("HowToMap");
    mapObject->AddComponentWith<HowToMap>([](HowToMap& m) {
        m.howToMapTexture = engine::PictureLoader::Load(HowToMap::TEXTURE_PATH);
    });

    // The same camera and world-unit canvas as the play board.
    GameObject* canvasObject = PagePlayScene::BuildBoardView("HowToCanvas")->gameObject();
    // The overlay canvas further down uses this camera too, so both canvases are seen through the
    // same view.
    engine::Camera* camera = canvasObject->GetComponent<engine::Canvas>()->worldCamera;
    Transform* ui = canvasObject->transform();

    GameObject* background = Element("Background", ui, {}, {576.0f, 1024.0f});
    AddImage(background, UiSprite::Load("bg_play"), kCream, false);

    // The board: its touch area, paper, picture, grid, crosses and stroke highlight.
    GameObject* window = Element("BoardWindow", ui, kBoardCentre, {kMapSize, kMapSize});
    // This collider has the board's exact size and is handed to the MapRenderer as its map area.
    auto* area = window->AddComponentWith<engine::BoxCollider2D>(
        [](engine::BoxCollider2D& c) { c.size = {kMapSize, kMapSize}; });
    AddImage(Element("BoardPaper", window->transform(), {}, {kMapSize, kMapSize}), nullptr, Color::white(), false);
    GameObject* board = Element("Board", window->transform(), {}, {kMapSize, kMapSize});
    AddImage(board, nullptr, Color::white(), false);
    Transform* boardT = board->transform();
    // Placed at the board's top left corner, (-240, 240) from its centre, with no size of its own.
    GameObject* linesObject = Element("Lines", boardT, {-kHalf, kHalf}, {0.0f, 0.0f});
    auto* lineMaker = linesObject->AddComponentWith<LineMaker>([](LineMaker& l) {
        l.pf_line = PagePlayScene::GridLineTemplate();
        l.thickColor = kCocoa;
    });
    auto* crossMaker = Element("Crosses", boardT, {}, {0.0f, 0.0f})->AddComponentWith<CrossMaker>(
        [](CrossMaker& c) { c.pf_cross = PagePlayScene::CrossTemplate(); });
    // Has no size yet and stays hidden; the touch mode switches it on when a stroke starts and
    // places it over the run.
    GameObject* highlight = Element("StrokeHighlight", boardT, {}, {0.0f, 0.0f}, {0.0f, 0.0f});
    AddImage(highlight, nullptr, kStrokeHighlight, false);
    highlight->SetActive(false);
    // Added to the board only after the line maker, the touch area and the highlight exist, since
    // it takes pointers to all three.
    auto* mapRenderer = board->AddComponentWith<MapRenderer>([&](MapRenderer& r) {
        r.lineMaker = lineMaker;
        r._mapArea = area;
        r.highlightCellImage = highlight->rectTransform();
    });

    // Clue strips: rows to the left of the board, columns above it, 2 units off its edges.
    GameObject* rowCanvas = Element("RowLogicCanvas", ui, {kBoardCentre.x - kHalf - 2.0f, kBoardCentre.y + kHalf},
                                    {0.0f, 0.0f});
    // Both strips start from the board's top left corner, each moved 2 units outwards on its own
    // axis: the rows to the left, the columns upwards.
    GameObject* colCanvas = Element("ColLogicCanvas", ui, {kBoardCentre.x - kHalf, kBoardCentre.y + kHalf + 2.0f},
                                    {0.0f, 0.0f});
    // Takes the row and column templates separately, and the renderer built above, so it must come
    // after the board.
    auto* logic = Element("LogicHints", ui, {}, {0.0f, 0.0f})
                      ->AddComponentWith<HowToLogicHintGroupController>([&](HowToLogicHintGroupController& l) {
                          l.pf_rowLogicHintGroup = PagePlayScene::LogicHintGroupTemplate(true);
                          l.pf_colLogicHintGroup = PagePlayScene::LogicHintGroupTemplate(false);
                          l.rowLogicCanvas = rowCanvas->transform();
                          l.colLogicCanvas = colCanvas->transform();
                          l.mapRenderer = mapRenderer;
                      });

    // Over the board and its grid lines: a canvas for the script's layer (the
    // blocking areas, the card and the illustrations) and the controls.
    GameObject* overlayObject = GameObject::CreateUI("HowToOverlayCanvas");
    auto* overlay = overlayObject->AddComponent<engine::Canvas>();
    overlay->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    overlay->worldCamera = camera;
    // The order of 5 is what puts this canvas above the board's; with a lower order than the
    // board's canvas, the dimming and the card would be covered.
    overlay->sortingOrder = 5;
    overlayObject->AddComponentWith<engine::CanvasScaler>(
        [](engine::CanvasScaler& s) { s.matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH(); });
    Transform* top = overlayObject->transform();
    // The blocking areas, the card and its text are placed relative to this offset layer. The
    // illustrations and the buttons hang from the canvas itself, so changing the offset does not
    // move them.
    Transform* layer = Element("ScriptLayer", top, kLayerOffset, {0.0f, 0.0f})->transform();

    std::array<engine::BoxCollider2D*, HowToAnimationController::AREA_COUNT> masks{};
    for (int k = 0; k < HowToAnimationController::AREA_COUNT; ++k) {
        const std::string name = "MaskArea" + std::to_string(k);
        GameObject* mask = Element(name.c_str(), layer, {}, kAreaSize);
        AddImage(mask, nullptr, kMask, false);
        // Picture and collider share one size, so the dimmed part and the blocked part match. The
        // array keeps the areas in the order of their numbers.
        masks[static_cast<std::size_t>(k)] =
            mask->AddComponentWith<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.size = kAreaSize; });
        // All areas start inactive; the two needed for the opening page are switched on after the
        // loop.
        mask->SetActive(false);
    }
    // Only areas 0 and 1 are placed here; the others stay at the layer's origin, inactive.
    // AREA_COUNT must therefore be at least 2.
    masks[0]->transform()->SetLocalPosition({kFirstAreaPos.x, kFirstAreaPos.y, 0.0f});
    masks[0]->gameObject()->SetActive(true);
    masks[1]->transform()->SetLocalPosition({kFirstArea1Pos.x, kFirstArea1Pos.y, 0.0f});
    masks[1]->gameObject()->SetActive(true);

    // The explanation card, its text and the two illustrations.
    GameObject* card = Element("InfoCard", layer, kFirstTextPos, kFirstTextSize);
    AddImage(card, nullptr, kCard, false);
    // The text is a sibling of the card and not its child, so moving or resizing one does not
    // carry the other along; the script gets both.
    GameObject* textObject = Element("InfoText", layer, kFirstTextPos, kFirstTextSize);
    Text* infoText = AddText(textObject, 28, kCocoa);
    // Both clues fill a line of five completely: 5 is the whole line, and 2 2 needs 2 + 1 + 2 = 5
    // with the gap.
    GameObject* howTo1 = Illustration("HowTo1", top, {{"5", "#####"}, {"2 2", "##.##"}});
    // Again an exact fit: 3 + 1 + 1 = 5 with the gap between the groups.
    GameObject* howTo2 = Illustration("HowTo2", top, {{"3 1", "###.#"}});

    // Controls: the O and X buttons, cancel and Next.
    SpriteSwap* oSwap = nullptr;
    // ModeButton fills both swap pointers through its last argument, so the buttons must be made
    // before the checker copies the pointers.
    SpriteSwap* xSwap = nullptr;
    // The two buttons are 104 wide with centres 128 apart, which leaves 24 units between them.
    GameObject* oButton = ModeButton("OButton", top, {-64.0f, -436.0f}, "pad_o", "O", &oSwap);
    GameObject* xButton = ModeButton("XButton", top, {64.0f, -436.0f}, "pad_x", "X", &xSwap);
    auto* oPress = oButton->AddComponent<ButtonPressChecker>();
    auto* xPress = xButton->AddComponent<ButtonPressChecker>();
    engine::Button* cancel = IconButton("CancelButton", top, {-240.0f, 454.0f}, 80.0f, "btn_close", "X");
    engine::Button* next = IconButton("NextButton", top, {226.0f, -436.0f}, 88.0f, "btn_next", ">");

    // The script, then the rules and the touch mode that ask it.
    GameObject* script = GameObject::Create("HowToAnimationController");
    // The script gets the areas, the card, the illustrations and the Next button as an object, so
    // it can show or hide each of them as the pages change.
    auto* animation = script->AddComponentWith<HowToAnimationController>([&](HowToAnimationController& a) {
        a.maskCollider2Ds = masks;
        a.infoText = infoText;
        a.infoCard = card->rectTransform();
        a.howTo1 = howTo1;
        a.howTo2 = howTo2;
        a.nextButton = next->gameObject();
    });
    // Subscribed only now because the lambda copies the script's pointer, which did not exist when
    // the button was made.
    next->onClick.Subscribe([animation] { animation->NextButton(); });
    auto* buttons = script->AddComponent<HowToButtonController>();
    cancel->onClick.Subscribe([buttons] { buttons->CancelButton(); });

    GameObject* rules = GameObject::Create("HowToMapChecker");
    // The rules get both sides of each mode button: the press checker for input and the sprite
    // swap for showing which mode is chosen.
    auto* checker = rules->AddComponentWith<HowToMapChecker>([&](HowToMapChecker& c) {
        c.mapRenderer = mapRenderer;
        c.crossMaker = crossMaker;
        c.logicController = logic;
        c.oButtonPressChecker = oPress;
        c.xButtonPressChecker = xPress;
        c.oButtonSpriteSwap = oSwap;
        c.xButtonSpriteSwap = xSwap;
        c.animationController = animation;
    });
    // Sits on the same object as the checker and takes its pointer, so the checker is made first.
    // Leaving animationController unset would lift the script's limits, as the touch mode then
    // tests only the board's area.
    rules->AddComponentWith<HowToTouchController>([&](HowToTouchController& t) {
        t.mapRenderer = mapRenderer;
        t.mapChecker = checker;
        t.logicController = logic;
        t.animationController = animation;
    });
}

}  // namespace game
