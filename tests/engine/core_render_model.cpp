// The rendering model as data: camera conversions, screen fitting, textures,
// lines, colliders, animation and video.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/ScreenFit.h"
#include "engine/Texture2D.h"
#include "engine/VideoPlayer.h"

namespace engine {
namespace {

// Thirty of these steps make the half second that the animator clip and the video below last, so
// their frame counts follow from it.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets its own fixture object and so a fresh engine. The screen set here is behind the
// pixel numbers below: 1080 x 1920 has its centre at (540, 960), and a camera showing 1024 units
// over 1920 px gives 1.875 px per unit.
class RenderModel : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        engine.SetScreenSize(1080, 1920);
    }
    Engine engine;
};

TEST_F(RenderModel, ConversionsWithACameraThatIsNotCentred) {
    GameObject* go = GameObject::Create("cam");
    go->transform()->SetPosition({100, -50, -10});
    auto* cam = go->AddComponent<Camera>();  // orthographic size 512: 1024 units over 1920 px
    EXPECT_EQ(Camera::main(), cam);
    // The middle of the screen must give the camera's own position. The z passed in is a distance
    // from the camera, so 0 comes back as world depth -10, not 0.
    Vector3 centre = cam->ScreenToWorldPoint({540, 960, 0});
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, -50, 1e-3);
    EXPECT_NEAR(centre.z, -10, 1e-3) << "depth is measured from the camera";
    // Half the screen height is 512 units and half the width is 540 / 1.875 = 288, so pixel (0, 0)
    // lies that far left of and below the camera.
    Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(corner.x, 100 - 288, 1e-2);
    EXPECT_NEAR(corner.y, -50 - 512, 1e-2);
    // A round trip through both conversions: x is 200 units left of the camera, so 540 - 200 *
    // 1.875 = 165 px, and y is 250 above it, so 960 + 250 * 1.875 = 1428.75 px. Depth is dropped
    // on the way back, which leaves x and y to compare.
    Vector3 back = cam->WorldToScreenPoint({-100, 200, 0});
    Vector3 again = cam->ScreenToWorldPoint({back.x, back.y, 0});
    EXPECT_NEAR(again.x, -100, 1e-2);
    EXPECT_NEAR(again.y, 200, 1e-2);

    // A fitted viewport: the same world point lands inside the viewport.
    cam->viewport = Rect(100, 0, 880, 1920);
    Vector3 v = cam->WorldToScreenPoint({100, -50, 0});
    // The viewport's middle is 100 + 880 / 2 = 540, the same as the full screen's. The aspect
    // check is what shows that the viewport, not the screen, is measured.
    EXPECT_NEAR(v.x, 540, 1e-3);
    EXPECT_NEAR(cam->aspect(), 880.0f / 1920.0f, 1e-6);
}

TEST(ScreenFitting, TheDesignSpaceIsBoxedIntoAnyScreen) {
    struct Case {
        float w, h;
        Rect expected;
    };
    // The fitted box keeps the ratio 1080:1920 and is centred. In landscape the height limits it:
    // 1080 * 9 / 16 = 607.5 wide, and the remaining 1312.5 is split into 656.25 per side. On the
    // tall phone the width limits it, and 2340 - 1920 = 420 leaves 210 below and above.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},    // 9:16 exactly
        {1920, 1080, {656.25f, 0, 607.5f, 1080}},  // landscape: bars left and right
        {1080, 2340, {0, 210, 1080, 1920}},  // tall phone: bars above and below
    };
    for (const Case& c : cases) {
        Rect r = ScreenFit::Fit(c.w, c.h);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    }
    Rect landscape = ScreenFit::Fit(1920, 1080);
    // The fitted box's offset is taken off first, then the rest is scaled to design units: 303.75
    // * 1080 / 607.5 = 540. Without the offset a pointer in landscape would land far to the right.
    Vector2 p = ScreenFit::WindowToFitted({656.25f + 607.5f / 2, 540}, landscape, 1080, 1920);
    EXPECT_NEAR(p.x, 540, 1e-3);
    EXPECT_NEAR(p.y, 960, 1e-3);
}

TEST(CanvasScaling, MatchingWidthOrHeight) {
    CanvasScaler scaler;  // reference 576 x 1024
    // At 1 the height alone decides: 1920 / 1024 = 1.875. At 0 the width does: 1080 / 576 = 1.875,
    // and the taller 2340 screen changes nothing.
    scaler.matchWidthOrHeight = 1;
    EXPECT_NEAR(scaler.ScaleFactor({1080, 1920}), 1.875f, 1e-5);
    scaler.matchWidthOrHeight = 0;
    EXPECT_NEAR(scaler.ScaleFactor({1080, 2340}), 1.875f, 1e-5);
    scaler.matchWidthOrHeight = 0.5f;
    // The width ratio is 1 and the height ratio 4. Halfway between their logarithms is 2, where a
    // plain average would give 2.5.
    EXPECT_NEAR(scaler.ScaleFactor({576, 4096}), 2.0f, 1e-5) << "blended in log space";
}

// Pixel writes change the texture's own copy and can be read back at once, while the upload count
// moves with Apply. Four writes and one Apply therefore count as one upload.
TEST(Textures, PixelWritesUploadOncePerApply) {
    Texture2D t(4, 3);
    EXPECT_EQ(t.filterMode, FilterMode::Point);
    EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
    for (int x = 0; x < 4; ++x) t.SetPixel(x, 2, Color(0.5f, 0.5f, 0.5f, 1));
    t.SetPixel(9, 9, Color::red());  // outside: ignored
    EXPECT_EQ(t.uploadCount(), 0);
    t.Apply();
    EXPECT_EQ(t.uploadCount(), 1);
    // Channels are stored as bytes and rounded: 0.5 * 255 = 127.5 becomes 128. Reading back as
    // floats below gives 128 / 255, not the 0.5 that was written.
    EXPECT_EQ(t.GetPixel32(3, 2), (Color32{128, 128, 128, 255}));
    t.SetPixel(0, 0, Color(1, 0, 0, 1.0f / 255.0f));
    EXPECT_EQ(t.GetPixel32(0, 0).a, 1) << "the faintest alpha survives";
    // The arguments are x, y, width and height, so this reads the first two pixels of the row
    // filled above.
    auto block = t.GetPixels(0, 2, 2, 1);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_NEAR(block[1].r, 128 / 255.0f, 1e-6);
    // Three colours cannot fill 4 x 3 = 12 pixels. The whole call is dropped rather than applied
    // in part, so a pixel not written before stays clear.
    t.SetPixels(std::vector<Color>(3, Color::white()));  // wrong count: refused
    EXPECT_EQ(t.GetPixel(1, 1), Color::clear());
}

TEST_F(RenderModel, LinesCollidersAndGradients) {
    GameObject* go = GameObject::Create("board");
    go->transform()->SetPosition({10, 20, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {100, 50};
    // Bounds include the object's scale: 100 x 50 doubled is 200 x 100, centred on (10, 20), so x
    // runs from -90 to 110 and y from -30 to 70.
    Rect b = box->bounds();
    EXPECT_NEAR(b.xMin(), -90, 1e-3);
    EXPECT_NEAR(b.yMax(), 70, 1e-3);
    // The edges belong to the box: its exact top-left corner counts as a hit, a tenth of a unit
    // further left does not.
    EXPECT_TRUE(box->OverlapPoint({-90, 70}));
    EXPECT_FALSE(box->OverlapPoint({-90.1f, 0}));

    auto* line = go->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {5, 0, 0}});
    // With local positions the object's transform applies: 5 * 2 + 10 = 20.
    EXPECT_NEAR(line->WorldPosition(1).x, 20, 1e-4);
    line->SetColors(Color::black(), Color::white());
    EXPECT_NEAR(line->colorGradient.Evaluate(0.25f).r, 0.25f, 1e-5);
}

// Layers keep their own state. Play without a layer number acts on layer 0, so "Idle" there and
// "NoteAni" on layer 1 run side by side.
TEST_F(RenderModel, AnimatorStatesAdvanceWithGameTime) {
    auto* anim = GameObject::Create("a")->AddComponent<Animator>();
    anim->AddClip("NoteAni", 0.5f);
    anim->AddClip("Idle", 1.0f, true);
    anim->Play("Idle");
    anim->Play("NoteAni", 1);
    engine.RunFrames(15, kFrame);
    // Fifteen frames are 0.25 s, half of the 0.5 s clip.
    EXPECT_NEAR(anim->normalizedTime(1), 0.5f, 1e-4);
    EXPECT_TRUE(anim->IsPlaying(1));
    engine.RunFrames(15, kFrame);
    EXPECT_FALSE(anim->IsPlaying(1));
    EXPECT_TRUE(anim->IsPlaying(0));
    // A clip that has run out stops counting as playing, but its layer still names it as the
    // current state. Code that waits for an end must ask IsPlaying.
    EXPECT_EQ(anim->currentState(1), "NoteAni");
    // An unknown state name leaves the layer as it was.
    anim->Play("Missing");
    EXPECT_EQ(anim->currentState(0), "Idle");
}

TEST_F(RenderModel, AVideoPlaysItsFramesAndReportsItsEnd) {
    auto* video = GameObject::Create("v")->AddComponent<VideoPlayer>();
    for (int i = 0; i < 6; ++i) video->frames.push_back(Sprite::Create(Texture2D::Create(2, 2), Rect(0, 0, 2, 2)));
    // Six pictures at 12 per second last 0.5 s, or 30 engine frames. Nothing calls Play here: the
    // first engine frame prepares and starts the video.
    video->frameRate = 12;  // half a second
    int ends = 0;
    video->loopPointReached.Subscribe([&](VideoPlayer*) { ++ends; });
    engine.Frame(kFrame);
    EXPECT_TRUE(video->isPrepared());
    EXPECT_TRUE(video->isPlaying());
    // This makes 29 frames in all: 29 / 60 * 12 = 5.8, so the last picture, index 5, is showing
    // and the end is still one frame away.
    engine.RunFrames(28, kFrame);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(video->frame(), 5);
    engine.Frame(kFrame);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video->isPlaying());

    // A clip whose source gives nothing is never prepared and never plays.
    auto* broken = GameObject::Create("w")->AddComponent<VideoPlayer>();
    int asked = 0;
    // An empty result is remembered as a failure: neither the three frames nor the later Play asks
    // the source again.
    broken->source = [&] {
        ++asked;
        return std::vector<std::shared_ptr<Sprite>>{};
    };
    engine.RunFrames(3, kFrame);
    broken->Play();
    EXPECT_FALSE(broken->isPrepared());
    EXPECT_FALSE(broken->isPlaying());
    EXPECT_EQ(asked, 1) << "the decoder is asked once";
}

TEST_F(RenderModel, WorldThingsAreListedPerCameraWithTheirScreenPlaces) {
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>();
    GameObject* go = GameObject::Create("sprite");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(Texture2D::Create(100, 50), Rect(0, 0, 100, 50), {0.5f, 0.5f}, 1.0f);
    sr->sortingOrder = 2;
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-288, 0, 0}, {288, 0, 0}});
    line->startWidth = line->endWidth = 2;

    // The line was created after the sprite but comes before it, because the list goes by sorting
    // order within a camera. The camera's clear has to come first or it would wipe what was drawn.
    auto items = DrawList::Build();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::ClearCamera);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Line) << "lower sorting order first";
    EXPECT_EQ(items[2].kind, DrawItem::Kind::Sprite);
    auto quad = DrawList::ScreenQuad(items[2]);
    // At one pixel per unit and a centred pivot the sprite reaches 50 units sideways and 25 up.
    // Corner 0 is the lower left and corner 2 the upper right, at x = 446.25 and y = 1006.875.
    EXPECT_NEAR(quad[0].x, 540 - 50 * 1.875f, 1e-2);
    EXPECT_NEAR(quad[2].y, 960 + 25 * 1.875f, 1e-2);
    auto pts = DrawList::ScreenLinePoints(items[1]);
    ASSERT_EQ(pts.points.size(), 2u);
    // 288 units are half the screen width, so the line ends at the right edge. Its width is scaled
    // in the same way: 2 * 1.875 = 3.75 px.
    EXPECT_NEAR(pts.points[1].x, 1080, 1e-2);
    EXPECT_NEAR(pts.startWidth, 3.75f, 1e-4);
}

TEST(FilledImages, TheShownPartAsAPolygon) {
    // Points are compared in order, so a polygon with the right shape but another starting corner
    // or winding fails.
    auto near = [](const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
        if (got.size() != want.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (Vector2::Distance(got[i], want[i]) > 1e-4f) return false;
        }
        return true;
    };
    Image image;
    EXPECT_EQ(DrawList::FillPolygon(image).size(), 4u) << "simple: the whole square";
    image.type = Image::Type::Filled;
    image.fillAmount = 0.25f;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = 1;  // from the right
    EXPECT_TRUE(near(DrawList::FillPolygon(image), {{0.75f, 0}, {0.75f, 1}, {1, 1}, {1, 0}}));
    image.fillMethod = Image::FillMethod::Vertical;
    image.fillOrigin = 0;  // from the bottom
    EXPECT_TRUE(near(DrawList::FillPolygon(image), {{0, 0}, {0, 0.25f}, {1, 0.25f}, {1, 0}}));
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = 2;  // from the top, clockwise: a quarter to the right
    // A radial fill is a fan: the centre, the point where the sweep starts, the corners it passes,
    // then the point where it ends.
    EXPECT_TRUE(near(DrawList::FillPolygon(image), {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}));
    image.fillClockwise = false;
    // 0.375 of a turn is 135 degrees: 45 to the top-left corner and 90 more to the lower left. The
    // sweep ends exactly on that corner, which must appear once and not twice.
    image.fillAmount = 0.375f;  // from the top, anticlockwise, past the top-left and down to the left-bottom corner
    EXPECT_TRUE(near(DrawList::FillPolygon(image), {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0}}));
    image.fillAmount = 0;
    EXPECT_TRUE(DrawList::FillPolygon(image).empty());
}

TEST_F(RenderModel, APictureThatKeepsItsShapeSitsCentredInItsRectangle) {
    GameObject* canvasGo = GameObject::CreateUI("c");
    canvasGo->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateUI("img", canvasGo->transform());
    go->rectTransform()->SetSizeDelta({200, 100});
    auto* image = go->AddComponent<Image>();
    image->sprite = Sprite::Create(Texture2D::Create(10, 10), Rect(0, 0, 10, 10));
    image->preserveAspect = true;
    // There is no camera here, so the image is the one item and no clear precedes it.
    auto items = DrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    auto quad = DrawList::ScreenQuad(items[0]);
    // A square picture in a 200 x 100 rectangle is limited by the height and becomes 100 x 100.
    // The spare width is shared equally, which puts its left edge 50 px left of the screen's
    // middle.
    EXPECT_NEAR(quad[2].x - quad[0].x, 100, 1e-3);
    EXPECT_NEAR(quad[0].x, 540 - 50, 1e-3);
}

}  // namespace
}  // namespace engine
