// UI layout and pointer routing: rect transforms on canvases, the topmost
// raycast target under each touch, clicks, masks and scroll views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PointerHandlers.h"
#include "engine/RectMask.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"

namespace engine {
namespace {

// One 60 Hz step in seconds; each test advances time only by calling engine.Frame with it.
constexpr float kFrame = 1.0f / 60.0f;

// Records the pointer events it receives, tagged with its object's name.
class Pad : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Borrowed, not owned. It must be set before the first event arrives, because Add dereferences
    // it without a check; WithPad does this.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Add("click", d); }

private:
    void Add(const char* what, const PointerEventData& d) {
        // Builds entries such as "left down 0": object name, event, pointer id. The tests compare
        // these strings exactly, so a change of format breaks their expectations.
        log->push_back(name() + " " + what + " " + std::to_string(d.pointerId));
    }
};

class Ui : public ::testing::Test {
protected:
    // The canvas gets no CanvasScaler here, which keeps one unit equal to one pixel. Tests that
    // need another scale add a scaler themselves.
    void SetUp() override {
        engine.SetScreenSize(1080, 1920);
        canvasGo = GameObject::CreateUI("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
    }
    // A raycast image at (x, y) screen pixels, w x h, on the overlay canvas (1 unit = 1 pixel).
    GameObject* Element(const std::string& name, float x, float y, float w, float h, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent != nullptr ? parent : canvasGo->transform());
        // With both anchors and the pivot at the bottom-left corner, the size delta is the
        // element's full size and its position is its lower-left corner. Element("right", 800, 0,
        // 200, 200) thus covers x 800 to 1000 and y 0 to 200.
        go->rectTransform()->SetAnchors({0, 0}, {0, 0});
        go->rectTransform()->SetPivot({0, 0});
        go->rectTransform()->SetSizeDelta({w, h});
        go->transform()->SetPosition({x, y, 0});
        // The image makes the element something a pointer can hit; tests clear its raycastTarget
        // to let pointers through.
        go->AddComponent<Image>();
        return go;
    }
    Pad* WithPad(GameObject* go) {
        Pad* p = go->AddComponent<Pad>();
        p->log = &log;
        return p;
    }
    Engine engine;
    // Filled in by SetUp and used by Element as the default parent, so Element cannot be called
    // before SetUp has run.
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

// Pushed input is only queued; handlers run inside engine.Frame, which is why each check follows a
// frame. Every pointer id keeps its own pressed element, so lifting finger 1 first leaves finger 0
// pressed.
TEST_F(Ui, TwoTouchesAtOnceReachTwoElements) {
    WithPad(Element("left", 0, 0, 200, 200));
    WithPad(Element("right", 800, 0, 200, 200));
    Input::PushTouchDown(0, {50, 50});
    Input::PushTouchDown(1, {900, 100});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"left down 0", "right down 1"}));
    log.clear();
    Input::PushTouchUp(1, {900, 100});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"right up 1", "right click 1"}));
    log.clear();
    Input::PushTouchUp(0, {50, 50});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"left up 0", "left click 0"}));
}

// The third argument of PushTouchUp marks the touch as cancelled. The pad still gets its "up", so
// it can undo its pressed state, but no click follows even though the finger never left it.
TEST_F(Ui, ACanceledTouchReleasesWithoutAClick) {
    WithPad(Element("pad", 0, 0, 200, 200));
    Input::PushTouchDown(4, {50, 50});
    engine.Frame(kFrame);
    Input::PushTouchUp(4, {50, 50}, true);
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 4", "pad up 4"}));
}

TEST_F(Ui, TheTopmostRaycastTargetWinsAndHandlersAreFoundUpTheHierarchy) {
    GameObject* back = Element("back", 0, 0, 500, 500);
    WithPad(back);
    GameObject* front = Element("front", 0, 0, 500, 500);  // later sibling: drawn above
    WithPad(front);
    GameObject* label = Element("label", 100, 100, 50, 50, front->transform());  // no handler of its own
    (void)label;
    // The point lies inside the label, which covers 100 to 150 on both axes and is drawn on top.
    // The label has no Pad, so the event climbs to its parent "front"; "back" also covers the
    // point but hears nothing.
    Input::PushTouchDown(0, {120, 120});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"front down 0"}));
    log.clear();

    // The release is queued before the two images stop being targets, but it is routed during the
    // frame, when the flags are already off. "back" is then under the finger, which rules out a
    // click on "front".
    Input::PushTouchUp(0, {120, 120});
    front->GetComponent<Image>()->raycastTarget = false;
    label->GetComponent<Image>()->raycastTarget = false;
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"front up 0"})) << "up goes to the pressed element; no click: "
                                                                "the element under the finger changed";
    log.clear();
    Input::PushTouchDown(0, {120, 120});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"back down 0"})) << "non-targets let pointers through";
}

TEST_F(Ui, AButtonClicksWithTheMouseOnlyWhenReleasedOverIt) {
    GameObject* go = Element("button", 100, 100, 200, 100);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Input::PushMouseDown(0, {150, 150});
    engine.Frame(kFrame);
    EXPECT_TRUE(button->isPressed());
    // The tint shows the button's state on the Image of the same object, so the press and release
    // checks read it from there.
    EXPECT_EQ(go->GetComponent<Image>()->tint, button->pressedColor);
    Input::PushMouseUp(0, {150, 150});
    engine.Frame(kFrame);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(go->GetComponent<Image>()->tint, button->normalColor);

    Input::PushMouseDown(0, {150, 150});
    // The press and the move arrive in one frame. The button spans x 100 to 300 and y 100 to 200,
    // so the release at (600, 600) misses it and the count stays at 1.
    Input::PushMouseMove({600, 600});
    engine.Frame(kFrame);
    Input::PushMouseUp(0, {600, 600});
    engine.Frame(kFrame);
    EXPECT_EQ(clicks, 1) << "released elsewhere";

    button->SetInteractable(false);
    Input::PushMouseDown(0, {150, 150});
    engine.Frame(kFrame);
    Input::PushMouseUp(0, {150, 150});
    engine.Frame(kFrame);
    EXPECT_EQ(clicks, 1) << "not interactable";
}

TEST_F(Ui, AMaskClipsWhatCanBeHitAndWhatIsDrawn) {
    GameObject* view = Element("view", 0, 0, 300, 300);
    // The view's own image is no target, so only the masked child could answer these touches.
    view->GetComponent<Image>()->raycastTarget = false;
    view->AddComponent<RectMask>();
    WithPad(Element("inside", 200, 200, 300, 300, view->transform()));  // half outside the mask
    // The child covers 200 to 500 on both axes, so (400, 400) is inside its rect but outside the
    // 300 x 300 mask. The later touch at (250, 250) is inside both and gets through.
    Input::PushTouchDown(0, {400, 400});
    engine.Frame(kFrame);
    EXPECT_TRUE(log.empty());
    Input::PushTouchUp(0, {400, 400});
    Input::PushTouchDown(1, {250, 250});
    engine.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"inside down 1"}));
    auto items = DrawList::Build();
    // Item 0 is the view's own image and item 1 its child, as parents are drawn first. The child's
    // clip is the whole mask rect, not its overlap with the child.
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[1].clip.has_value());
    EXPECT_EQ(*items[1].clip, Rect(0, 0, 300, 300));
}

TEST_F(Ui, AnchorsStretchOffsetsAndCorners) {
    // A match of 1 scales by height alone: 1920 / 1024 = 1.875 pixels per unit. The width in units
    // follows from it, 1080 / 1.875 = 576.
    canvasGo->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;  // 1920 / 1024 px per unit
    GameObject* panel = GameObject::CreateUI("panel", canvasGo->transform());
    RectTransform* rt = panel->rectTransform();
    rt->Stretch();
    EXPECT_NEAR(rt->rect().width, 576, 1e-3);
    EXPECT_NEAR(rt->rect().height, 1024, 1e-3);
    // A notch inset of 54 units at the top and bottom, keeping the horizontal offsets.
    rt->SetOffsetMax({rt->offsetMax().x, -54});
    // Under full stretch the offsets are insets from the parent's edges, and the upper one is
    // negative because it points inwards. The height left is 1024 - 54 - 54 = 916 units.
    rt->SetOffsetMin({rt->offsetMin().x, 54});
    EXPECT_NEAR(rt->rect().height, 1024 - 108, 1e-3);
    EXPECT_NEAR(rt->ScreenRect().y, 54 * 1.875f, 1e-2);

    GameObject* child = GameObject::CreateUI("child", panel->transform());
    // Anchor and pivot are both the top-right corner, so (-10, -10) is the gap between the two
    // corners. The child's right edge lands at 1080 - 18.75 = 1061.25 pixels and its top at 1920 -
    // 64 * 1.875 = 1800.
    child->rectTransform()->Place({1, 1}, {-10, -10}, {100, 50}, {1, 1});  // top-right corner
    auto corners = child->rectTransform()->GetWorldCorners();
    Rect screen = child->rectTransform()->ScreenRect();
    EXPECT_NEAR(screen.xMax(), 1080 - 10 * 1.875f, 1e-2);
    EXPECT_NEAR(screen.yMax(), 1920 - (54 + 10) * 1.875f, 1e-2);
    EXPECT_NEAR(corners[2].x, screen.xMax(), 1e-2) << "overlay world space is screen pixels";
    EXPECT_NEAR(screen.width, 187.5f, 1e-2);
}

// The board is centred on the origin, so its corners lie at -240 and 240 world units. Its 480
// units cover 900 pixels, which means the 1920-pixel screen height shows 1024 world units.
TEST_F(Ui, ACameraCanvasWithTheDesignResolutionHasOneUnitPerWorldUnit) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    GameObject* worldCanvas = GameObject::CreateUI("World");
    auto* c = worldCanvas->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    worldCanvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    GameObject* board = GameObject::CreateUI("board", worldCanvas->transform());
    board->rectTransform()->SetSizeDelta({480, 480});
    // Corner 0 is the bottom left and corner 2 the top right.
    auto corners = board->rectTransform()->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -240, 1e-2);
    EXPECT_NEAR(corners[2].y, 240, 1e-2);
    Rect s = board->rectTransform()->ScreenRect();
    EXPECT_NEAR(s.width, 480 * 1.875f, 1e-2);
    EXPECT_NEAR(s.center().x, 540, 1e-2);
}

// Sorting order decides between canvases first, then parents come before children within one. "t"
// was created last but is listed first, since its canvas has order 5 against 10. Deactivating "b"
// removes it from the list and leaves two items.
TEST_F(Ui, DrawOrderFollowsCanvasSortingAndHierarchy) {
    GameObject* a = Element("a", 0, 0, 10, 10);
    GameObject* b = Element("b", 0, 0, 10, 10, a->transform());
    GameObject* top = GameObject::CreateUI("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* t = GameObject::CreateUI("t", top->transform());
    t->AddComponent<Text>()->SetText("hi");
    canvas->sortingOrder = 10;  // now above "Top"
    std::vector<std::string> names;
    for (const DrawItem& item : DrawList::Build()) names.push_back(item.component->name());
    EXPECT_EQ(names, (std::vector<std::string>{"t", "a", "b"}));
    b->SetActive(false);
    EXPECT_EQ(DrawList::Build().size(), 2u);
}

TEST_F(Ui, AScrollViewMovesWithItsBarOneAtTheTop) {
    GameObject* view = Element("view", 0, 0, 400, 400);
    view->AddComponent<RectMask>();
    GameObject* content = GameObject::CreateUI("content", view->transform());
    // The content hangs from the view's top edge and takes its width. It is 1200 high in a view of
    // 400, which leaves 800 units to scroll and gives the bar a handle size of 400 / 1200.
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({0, 1200});
    GameObject* bar = Element("bar", 400, 0, 20, 400);
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    auto* scroll = view->AddComponentWith<ScrollRect>([&](ScrollRect& s) {
        s.content = content->rectTransform();
        s.verticalScrollbar = scrollbar;
    });
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_NEAR(scrollbar->size, 1.0f / 3.0f, 1e-4);

    // Position 1 is the top and 0 the bottom. Setting the bar moves the content at once, without a
    // frame in between.
    scrollbar->SetValue(0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
    EXPECT_NEAR(content->rectTransform()->ScreenRect().y, 0.0f, 1e-2) << "bottom of the content in view";

    // Dragging the content down by 400 pixels from the bottom scrolls half way back up.
    Input::PushTouchDown(0, {200, 100});
    engine.Frame(kFrame);
    // The finger ends below the view and even off the screen, yet the drag stays with the view it
    // began on. It moved 400 of the 800 scrollable pixels, hence 0.5.
    Input::PushTouchMove(0, {200, -300});
    engine.Frame(kFrame);
    Input::PushTouchUp(0, {200, -300});
    engine.Frame(kFrame);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
    // The link works both ways: a drag of the content also moves the bar.
    EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-3);
}

}  // namespace
}  // namespace engine
