// Drawing through the software renderer, checked by probing pixels of small
// scenes built in the test: textures, fills, lines, texts, masks, blending and
// the caches that keep a frame cheap.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/RectMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Builds small scenes under a camera and a canvas, draws them offscreen and compares single pixels
// with colours worked out by hand. AddUI places elements by their bottom-left corner in pixels,
// and Draw renders a whole frame before reading one pixel, with y counted upwards. World objects
// use other units: 1024 of them fill the 960 pixels of height, so one unit is 0.9375 pixels. The
// cache tests depend on the number of frames drawn, as they compare the renderer's upload and
// rasterisation counters.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const Color32 kBackground{40, 40, 40, 255};

// A 5 x 5 board picture: cell (x, y) coloured by its index so every cell differs.
std::shared_ptr<Texture2D> BoardTexture() {
    auto tex = Texture2D::Create(5, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Red follows the column and green the row, from 20 to 180, so a swapped axis or a
            // flipped picture gives a wrong colour.
            tex->SetPixel32(x, y, {static_cast<std::uint8_t>(40 * x + 20), static_cast<std::uint8_t>(40 * y + 20), 200, 255});
        }
    }
    tex->Apply();
    return tex;
}

::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 2) {
    // A channel may differ by the tolerance itself: with 2, a difference of 2 passes and 3 fails.
    // Alpha is not compared.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b)) {
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << ") want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

class RenderPixels : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The device is shared by the process, so a safe area set by an earlier test must not
        // remain.
        Device::Main().Reset();
        // The engine's screen has the target's size, so that layout positions and probed pixels
        // agree.
        engine.SetScreenSize(kWidth, kHeight);
        GameObject* camObject = GameObject::Create("Main Camera");
        camera = camObject->AddComponent<Camera>();
        camera->backgroundColor = kBackground.ToColor();
        GameObject* canvasObject = GameObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A UI element with its bottom-left corner at (x, y) screen pixels.
    template <class T>
    T* AddUI(const std::string& name, Vector2 corner, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent != nullptr ? parent : canvas->transform());
        // Zero anchors and a zero pivot measure the corner from the parent's bottom-left, so for a
        // child it is relative to the parent, not the screen.
        go->rectTransform()->Place({0, 0}, corner, size, {0, 0});
        return go->AddComponent<T>();
    }

    // Each call draws a new frame, even where the returned pixel is ignored; the cache tests use
    // it just to let a frame pass.
    Color32 Draw(int x, int y) {
        target.DrawFrame();
        return target.Pixel(x, y);
    }

    Engine engine;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    OffscreenTarget target{kWidth, kHeight};
};

// The scene a screenshot must get right: a board texture, a line with a
// gradient, an image half filled, a Japanese and a Korean text; then the PNG
// is read back and probed.
TEST_F(RenderPixels, ScreenshotOfASmallSceneHasTheExpectedPixels) {
    ASSERT_TRUE(target.ok());
    auto board = BoardTexture();
    GameObject* boardObject = GameObject::Create("Board");
    auto* sprite = boardObject->AddComponent<SpriteRenderer>();
    // The last argument is texture pixels per unit: 5 pixels divided by 5/480 make 480 units.
    sprite->sprite = Sprite::Create(board, {0, 0, 5, 5}, {0.5f, 0.5f}, 5.0f / 480.0f);  // 480 units wide

    GameObject* lineObject = GameObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    // 256 units are 240 pixels, so the line runs from x = 30 to x = 510 on the screen.
    line->SetPositions({{-256, -400, 0}, {256, -400, 0}});
    line->startWidth = line->endWidth = 16.0f;
    line->SetColors(Color::red(), Color(0, 0, 1, 1));

    auto* fill = AddUI<Image>("Fill", {20, 880}, {200, 40});
    fill->color = Color(0, 1, 0, 1);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.5f;

    auto* ja = AddUI<Text>("Ja", {20, 20}, {240, 60});
    ja->SetText("日本語");
    ja->SetFace(Text::Face::Japanese);
    ja->SetFontSize(40);
    ja->color = Color::white();
    auto* ko = AddUI<Text>("Ko", {280, 20}, {240, 60});
    ko->SetText("한국어");
    ko->SetFace(Text::Face::Korean);
    ko->SetFontSize(40);
    ko->color = Color::white();

    std::filesystem::path file = std::filesystem::path(NONOGRAM_BINARY_DIR) / "render_pixels_scene.png";
    // A picture from an earlier run must not stand in for one that was not written.
    std::filesystem::remove(file);
    ASSERT_TRUE(SaveScreenshot(engine, file.string(), kWidth, kHeight));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, the order
    // in which the bytes are read below.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(png->w, kWidth);
    ASSERT_EQ(png->h, kHeight);
    auto at = [&](int x, int y) {  // origin bottom-left
        // PNG rows run from the top, so y is turned over: y = 0 reads row 959.
        const auto* p = static_cast<const std::uint8_t*>(png->pixels) + (kHeight - 1 - y) * png->pitch + x * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    };

    // 480 units at 960 / 1024 pixels per unit: 450 pixels, 90 to a cell, centred.
    const int left = (kWidth - 450) / 2, bottom = (kHeight - 450) / 2;
    // The board starts at x = 45 and y = 255; the centre of cell (2, 3), for example, is probed at
    // (270, 570).
    for (int cy = 0; cy < 5; ++cy) {
        for (int cx = 0; cx < 5; ++cx) {
            Color32 want = board->GetPixel32(cx, cy);
            // The centre and both pixels just inside the cell's corners: no blur at the edges.
            for (auto [dx, dy] : {std::pair{45, 45}, std::pair{1, 1}, std::pair{88, 88}}) {
                EXPECT_TRUE(Near(at(left + cx * 90 + dx, bottom + cy * 90 + dy), want, 0)) << cx << "," << cy;
            }
        }
    }
    // One pixel left of the board is still background, so the picture doesn't spill over its edge.
    EXPECT_TRUE(Near(at(left - 1, bottom + 10), kBackground, 0));

    // The line: 16 units thick at y = -400 units (a centre 375 pixels below the screen's middle).
    const int lineY = kHeight / 2 - 375;
    // The line's centre is at y = 105, and these probes stand 10 pixels inside its ends, where one
    // colour still dominates.
    EXPECT_GT(at(kWidth / 2 - 230, lineY).r, 200);
    EXPECT_LT(at(kWidth / 2 - 230, lineY).b, 50);
    EXPECT_GT(at(kWidth / 2 + 230, lineY).b, 200);
    EXPECT_LT(at(kWidth / 2 + 230, lineY).r, 50);
    EXPECT_TRUE(Near(at(kWidth / 2, lineY), {128, 0, 127, 255}, 3));  // the gradient's middle
    // 16 units are 15 pixels, 7.5 to each side of the centre, so 12 pixels above is clear of the
    // line.
    EXPECT_TRUE(Near(at(kWidth / 2, lineY + 12), kBackground, 0));

    // Half of the image is filled, from the left.
    EXPECT_TRUE(Near(at(30, 900), {0, 255, 0, 255}, 0));
    // The image spans x = 20 to 220, so its fill ends at 120; the probes stand 5 pixels to either
    // side.
    EXPECT_TRUE(Near(at(115, 900), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(at(125, 900), kBackground, 0));

    // Both texts put light glyph pixels inside their boxes and none far outside.
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += at(x, y).r > 160 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(lit(20, 20, 260, 80), 200);
    EXPECT_GT(lit(280, 20, 520, 80), 200);
    // This strip lies between the text boxes, which end at y = 80, and the line, which begins near
    // 97, so a lit pixel here would be a glyph leaving its box.
    EXPECT_EQ(lit(0, 82, kWidth, 95), 0);
    SDL_FreeSurface(png);
}

TEST_F(RenderPixels, EveryFillMethodCoversItsPart) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside;   // offsets from the centre of a 100 x 100 image
        Vector2 outside;
    };
    // The probes stand near the fill's border. In the last case 0.6 of a turn is 216 degrees
    // clockwise from the top, 36 past the bottom; (-20, -30) lies about 34 past it and is filled,
    // while (-30, 20) is not reached.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 1, true, 0.3f, {40, 0}, {10, 0}},       // from the right
        {Image::FillMethod::Vertical, 0, true, 0.3f, {0, -40}, {0, -10}},       // from the bottom
        {Image::FillMethod::Vertical, 1, true, 0.3f, {0, 40}, {0, 10}},         // from the top
        {Image::FillMethod::Radial360, 0, true, 0.25f, {-25, -25}, {25, -25}},  // bottom, towards the left
        {Image::FillMethod::Radial360, 0, false, 0.25f, {25, -25}, {-25, -25}}, // bottom, towards the right
        {Image::FillMethod::Radial360, 2, true, 0.6f, {-20, -30}, {-30, 20}},   // top, round past the bottom
    };
    auto* image = AddUI<Image>("Fill", {220, 430}, {100, 100});
    image->type = Image::Type::Filled;
    image->color = Color(1, 1, 0, 1);
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        // Names the failing case by its method and origin; the two bottom radial cases share a
        // number, since the direction is not part of it.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        // (270, 480) is the centre of the image, which starts at (220, 430) and is 100 pixels each
        // way.
        EXPECT_TRUE(Near(Draw(270 + int(c.inside.x), 480 + int(c.inside.y)), {255, 255, 0, 255}));
        EXPECT_TRUE(Near(Draw(270 + int(c.outside.x), 480 + int(c.outside.y)), kBackground));
    }
    // With nothing filled, even the centre shows the background.
    image->fillAmount = 0.0f;
    EXPECT_TRUE(Near(Draw(270, 480), kBackground));
}

TEST_F(RenderPixels, ThinLinesNeverVanishWhereverTheyStand) {
    // 1 unit is 0.9375 pixels here; a grid line between two pixel centres must still show.
    const float offsets[] = {0.0f, 0.25f, 0.5f, 0.53f, 0.75f};
    auto* line = GameObject::Create("Grid")->AddComponent<LineRenderer>();
    // 0.6 units are about 0.56 pixels, so the line can fit between two pixel centres. At offset
    // 0.53 it covers roughly x = 279.6 to 280.2 and misses both 279.5 and 280.5.
    line->startWidth = line->endWidth = 0.6f;
    line->SetColors(Color::white(), Color::white());
    for (float off : offsets) {
        float x = 10.0f + off;  // world units
        line->SetPositions({{x, -100, 0}, {x, 100, 0}});
        target.DrawFrame();
        int lit = 0;
        // Just full white counts, so a line smeared faintly over two columns fails as surely as a
        // missing one or one two pixels wide.
        for (int px = 270; px < 290; ++px) lit += target.Pixel(px, 480).r == 255 ? 1 : 0;
        EXPECT_EQ(lit, 1) << "offset " << off;
    }
}

TEST_F(RenderPixels, TranslucentColoursBlendAndTintsMultiply) {
    auto* white = AddUI<Image>("White", {0, 0}, {200, 200});
    white->color = Color::white();
    auto* red = AddUI<Image>("Red", {50, 50}, {100, 100});
    red->color = Color(1, 0, 0, 0.5f);
    // Half red over white keeps red at 255 and halves green and blue to about 128.
    EXPECT_TRUE(Near(Draw(100, 100), {255, 128, 128, 255}));
    red->tint = Color(0.5f, 0.5f, 0.5f, 1.0f);  // a pressed button's tint
    // The tint halves the red before blending: half of 128 plus half of 255 is about 191. Green
    // and blue were already zero in the image, so they stay.
    EXPECT_TRUE(Near(Draw(100, 100), {191, 128, 128, 255}));
    red->color.a = 0.0f;
    EXPECT_TRUE(Near(Draw(100, 100), {255, 255, 255, 255}));
}

TEST_F(RenderPixels, AMaskClipsWhatLiesBelowIt) {
    GameObject* view = GameObject::CreateUI("View", canvas->transform());
    view->rectTransform()->Place({0, 0}, {100, 100}, {100, 100}, {0, 0});
    view->AddComponent<RectMask>();
    // The corner is relative to the view, so the image covers 50 to 350 on the screen and would
    // reach both outside probes if it were not clipped to 100 to 200.
    auto* content = AddUI<Image>("Content", {-50, -50}, {300, 300}, view->transform());
    content->color = Color(0, 0, 1, 1);
    EXPECT_TRUE(Near(Draw(150, 150), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Draw(99, 150), kBackground));
    EXPECT_TRUE(Near(Draw(150, 201), kBackground));
}

TEST_F(RenderPixels, TexturesUploadOncePerApply) {
    auto tex = Texture2D::Create(2, 2);
    tex->SetPixels(std::vector<Color>(4, Color::white()));
    tex->Apply();
    auto* image = AddUI<Image>("Picture", {0, 0}, {100, 100});
    image->sprite = Sprite::Create(tex, {0, 0, 2, 2});
    Draw(0, 0);
    // The second frame finds the texture unchanged, so the upload count below stays at 1.
    Draw(0, 0);
    EXPECT_EQ(target.renderer().textureUploads(), 1);
    tex->SetPixel(0, 0, Color::black());
    EXPECT_TRUE(Near(Draw(25, 25), {255, 255, 255, 255})) << "a write shows only after Apply";
    tex->Apply();
    // Pixel (0, 0) fills the lower-left quarter of the image, up to x = 50 and y = 50; (75, 75)
    // shows a pixel that was not written.
    EXPECT_TRUE(Near(Draw(25, 25), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Draw(75, 75), {255, 255, 255, 255}));
    EXPECT_EQ(target.renderer().textureUploads(), 2);
}

// The window's renderer lets a picture that can be read again give its pixels
// up once uploaded; it still draws, reads still see its pixels (read again,
// once), and a picture written to, or one with no source, keeps its own.
TEST_F(RenderPixels, AnUploadedPictureThatCanBeReadAgainGivesItsPixelsUp) {
    target.renderer().SetReleaseUploadedPictures(true);
    int reads = 0;
    auto fromFile = Texture2D::Create(2, 2);
    fromFile->SetPixels(std::vector<Color>(4, Color::white()));
    fromFile->Apply();
    fromFile->SetPixelSource([&reads] {
        ++reads;
        return std::vector<Color32>(4, Color32{255, 255, 255, 255});
    });
    auto made = Texture2D::Create(2, 2);
    made->SetPixels(std::vector<Color>(4, Color::black()));
    made->Apply();
    AddUI<Image>("FromFile", {0, 0}, {100, 100})->sprite = Sprite::Create(fromFile, {0, 0, 2, 2});
    AddUI<Image>("Made", {100, 0}, {100, 100})->sprite = Sprite::Create(made, {0, 0, 2, 2});

    EXPECT_TRUE(Near(Draw(50, 50), {255, 255, 255, 255}));
    EXPECT_TRUE(fromFile->pixelsReleased());
    EXPECT_FALSE(made->pixelsReleased()) << "nowhere to read it again from";
    EXPECT_TRUE(Near(Draw(50, 50), {255, 255, 255, 255})) << "the renderer's copy still draws";
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(fromFile->GetPixel32(1, 1).r, 255);
    EXPECT_EQ(fromFile->GetPixel32(0, 0).r, 255);
    EXPECT_EQ(reads, 1) << "read again once, then held";

    // A write makes the pixels the texture's own: never given up again.
    fromFile->SetPixel(0, 0, Color::black());
    fromFile->Apply();
    EXPECT_TRUE(Near(Draw(25, 25), {0, 0, 0, 255}));
    EXPECT_FALSE(fromFile->pixelsReleased());
    EXPECT_FALSE(fromFile->ReleasePixels());
    EXPECT_EQ(target.renderer().textureUploads(), 3);

    // A source that can no longer read gives a clear picture of the size, with one line.
    auto gone = Texture2D::Create(2, 2);
    gone->name = "Textures/UI/gone";
    gone->SetPixelSource([] { return std::vector<Color32>{}; });
    ASSERT_TRUE(gone->ReleasePixels());
    Log::Clear();
    EXPECT_EQ(gone->GetPixel32(1, 1).a, 0);
    EXPECT_EQ(gone->pixels32().size(), 4u);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].text.find("Textures/UI/gone"), std::string::npos) << Log::Lines()[0].text;
}

TEST_F(RenderPixels, ABlendedPictureDrawnLargerFollowsItsUploads) {
    // Translucent and scaled: drawn through a scaled copy, which must not go stale.
    auto tex = Texture2D::Create(2, 1);
    // The left pixel is translucent and the right one opaque, so blending with the white below is
    // checked beside a plain colour.
    tex->SetPixels({Color(1, 0, 0, 0.5f), Color(0, 0, 1, 1)});
    tex->Apply();
    auto* white = AddUI<Image>("White", {0, 0}, {200, 100});
    white->color = Color::white();
    auto* image = AddUI<Image>("Picture", {0, 0}, {200, 100});
    image->sprite = Sprite::Create(tex, {0, 0, 2, 1});
    EXPECT_TRUE(Near(Draw(50, 50), {255, 128, 128, 255}));
    EXPECT_TRUE(Near(Draw(150, 50), {0, 0, 255, 255}));
    image->color = Color(1, 1, 1, 0.5f);  // the same copy, another opacity
    // Half of the blue and half of the white give (128, 128, 255).
    EXPECT_TRUE(Near(Draw(150, 50), {128, 128, 255, 255}));
    tex->SetPixel(1, 0, Color(0, 1, 0, 1));
    tex->Apply();
    // The new green must appear although neither the size nor the opacity has changed since the
    // last frame.
    EXPECT_TRUE(Near(Draw(150, 50), {128, 255, 128, 255}));
    image->rectTransform()->SetSizeDelta({100, 100});  // another size
    // At 100 pixels wide the right pixel covers x = 50 to 100, and x = 150 shows the white image
    // again.
    EXPECT_TRUE(Near(Draw(75, 50), {128, 255, 128, 255}));
    EXPECT_TRUE(Near(Draw(150, 50), {255, 255, 255, 255}));
}

TEST_F(RenderPixels, ATextIsRasterisedAgainOnlyWhenItChanges) {
    auto* text = AddUI<Text>("Label", {0, 0}, {300, 100});
    text->SetText("Stage 1");
    Draw(0, 0);
    Draw(0, 0);
    // Two frames, one rasterisation: the second reuses the first one's picture.
    EXPECT_EQ(target.renderer().textRasterisations(), 1);
    text->color = Color(1, 0, 0, 0.5f);  // a fade: drawn with the cached picture
    Draw(0, 0);
    EXPECT_EQ(target.renderer().textRasterisations(), 1);
    text->SetText("Stage 2");
    Draw(0, 0);
    EXPECT_EQ(target.renderer().textRasterisations(), 2);
}

TEST_F(RenderPixels, ATextGrowingIsScaledUntilItsSizeHolds) {
    auto* text = AddUI<Text>("Label", {100, 400}, {300, 100});
    text->SetText("Pop-up");
    text->SetFontSize(40);
    // Rasterises the text once at full size, the picture that the scaled frames below are drawn
    // from.
    Draw(0, 0);
    for (float scale : {0.2f, 0.4f, 0.6f, 0.8f, 0.9f}) {  // a pop-up opening, one size per frame
        text->transform()->SetLocalScale({scale, scale, 1});
        Draw(0, 0);
    }
    EXPECT_EQ(target.renderer().textRasterisations(), 1) << "no new picture while the size keeps changing";
    // The last frame of the loop was already at 0.9, so these two repeat its size and let it count
    // as settled; the second must not add another picture.
    Draw(0, 0);
    Draw(0, 0);
    EXPECT_EQ(target.renderer().textRasterisations(), 2) << "one new picture once the size holds";
    int lit = 0;
    for (int y = 430; y < 470; ++y) {
        for (int x = 100; x < 400; ++x) lit += target.Pixel(x, y).r > 128 ? 1 : 0;
    }
    // Guards against a count that is right while the text itself is no longer drawn.
    EXPECT_GT(lit, 100);
}

TEST_F(RenderPixels, TextsAlignInTheirBoxAndWrapAtItsWidth) {
    auto* text = AddUI<Text>("Label", {100, 100}, {300, 200});
    text->SetText("Hi");
    text->SetFontSize(40);
    auto litColumns = [&](int y0, int y1) {  // the lit pixels' horizontal extent
        // Where no pixel is lit the pair stays (kWidth, -1), so a second value of -1 means an
        // empty strip.
        int lo = kWidth, hi = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (target.Pixel(x, y).r > 128) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        return std::pair{lo, hi};
    };
    text->SetAlignment(TextAnchor::UpperLeft);
    target.DrawFrame();
    auto [l0, h0] = litColumns(240, 300);
    // The box begins at x = 100; the 10 pixels of leeway allow for the blank margin before the
    // first glyph.
    EXPECT_GE(l0, 100);
    EXPECT_LT(l0, 110);
    EXPECT_EQ(litColumns(100, 200).second, -1) << "an upper text stays at the top of its box";
    text->SetAlignment(TextAnchor::LowerRight);
    target.DrawFrame();
    auto [l1, h1] = litColumns(100, 160);
    // The box ends at x = 400, so the last lit column must lie within 10 pixels of it without
    // passing it.
    EXPECT_LE(h1, 400);
    EXPECT_GT(h1, 390);

    // Line breaking is asked for directly, so no frame need be drawn and no glyph probed.
    TextRasterizer& raster = target.renderer().textRasterizer();
    TextLayout layout;
    layout.pixelSize = 30;
    layout.wrapWidth = 200;
    layout.text = "The quick brown fox jumps over the lazy dog";
    EXPECT_GT(raster.BreakLines(layout).size(), 1u);
    layout.text = "このパズルは、数字をヒントにマスを塗りつぶして絵を完成させるゲームです。";
    auto lines = raster.BreakLines(layout);
    EXPECT_GT(lines.size(), 2u) << "Japanese breaks without spaces";
    // rfind with position 0 can match just at the start, so a result of 0 would mean that the line
    // begins with the comma.
    for (const std::string& l : lines) EXPECT_NE(l.rfind("、", 0), 0u) << "no line starts with a comma";
    layout.text = "one\ntwo";
    // A width of 0 turns wrapping off, which leaves the newline as the one break.
    layout.wrapWidth = 0;
    EXPECT_EQ(raster.BreakLines(layout).size(), 2u);
}

TEST_F(RenderPixels, SafeAreaBandsCoverTheNotch) {
    auto* white = AddUI<Image>("White", {0, 0}, {float(kWidth), float(kHeight)});
    white->color = Color::white();
    // The area spans y = 30 to 900, leaving bands of 30 pixels at the bottom and 60 at the top,
    // which must be black even over a white image filling the screen.
    Device::Main().SetSafeArea({0, 30, float(kWidth), float(kHeight - 90)});
    EXPECT_TRUE(Near(Draw(270, kHeight - 30), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Draw(270, 10), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Draw(270, 480), {255, 255, 255, 255}));
    Device::Main().Reset();
}

}  // namespace
}  // namespace engine
