// Drawing the busiest screen in the software renderer: a 20 x 20 board with a
// cross on every other cell, its 42 grid lines and all 40 clue lines with their
// numbers, over a background and a few buttons. Run at 540 x 960 and 1080 x 1920.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/render/OffscreenTarget.h"

namespace {

using namespace engine;

constexpr int kCells = 20;
constexpr float kBoard = 480.0f;
// 480 / 20 gives 24 units for the side of a cell.
constexpr float kCell = kBoard / kCells;

std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = Texture2D::Create(w, h);
    // Both sides are widened before the multiplication, so the pixel count is not computed in int.
    t->SetPixels(std::vector<Color>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), c));
    t->Apply();
    return t;
}

void BuildPlayScreen() {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(250, 240, 230);

    // The board picture, one pixel per cell, half of it filled.
    auto board = Texture2D::Create(kCells, kCells);
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // Cells whose x + y is a multiple of 3 are dark, which makes diagonal stripes: 133 of
            // the 400 cells.
            board->SetPixel(x, y, (x + y) % 3 == 0 ? Color::FromBytes(60, 50, 40) : Color::white());
        }
    }
    board->Apply();
    GameObject* boardObject = GameObject::Create("Board");
    boardObject->transform()->SetPosition({0, -80, 0});
    // The last argument is pixels per unit: 20 / 480 stretches the 20-pixel picture over 480
    // units, so one pixel covers one 24-unit cell.
    boardObject->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(board, {0, 0, float(kCells), float(kCells)}, {0.5f, 0.5f}, kCells / kBoard);

    // Crosses on every other cell: a small cross picture per cell.
    auto crossTexture = Texture2D::Create(16, 16);
    for (int i = 0; i < 16; ++i) {
        // The two diagonals never meet on a pixel because 16 is even, so 32 pixels are set.
        crossTexture->SetPixel(i, i, Color::gray());
        crossTexture->SetPixel(15 - i, i, Color::gray());
    }
    crossTexture->Apply();
    auto cross = Sprite::Create(crossTexture, {0, 0, 16, 16}, {0.5f, 0.5f}, 16.0f / kCell);
    for (int y = 0; y < kCells; ++y) {
        // Starting at 0 on even rows and at 1 on odd ones gives a checkerboard: 10 crosses a row,
        // 200 in all.
        for (int x = (y % 2); x < kCells; x += 2) {
            GameObject* c = GameObject::Create("pf_cross", boardObject->transform());
            // Positions are relative to the board's centre, hence the half board taken off: cell 0
            // is centred at 12 - 240 = -228 and cell 19 at 468 - 240 = 228.
            c->transform()->SetLocalPosition({(x + 0.5f) * kCell - kBoard / 2, (y + 0.5f) * kCell - kBoard / 2, 0});
            auto* r = c->AddComponent<SpriteRenderer>();
            r->sprite = cross;
            r->sortingOrder = 1;
        }
    }

    // Grid lines, every fifth one thicker.
    for (int i = 0; i <= kCells; ++i) {
        // The index runs to 20 inclusive, so the lines go from -240 to 240 and both outer edges
        // are drawn.
        float at = i * kCell - kBoard / 2;
        float width = i % 5 == 0 ? 3.0f : 1.0f;
        for (bool vertical : {false, true}) {
            auto* line = GameObject::Create("pf_line", boardObject->transform())->AddComponent<LineRenderer>();
            // The end points are relative to the board object, which sits 80 units below the
            // origin; read as world positions they would leave the grid 80 units too high.
            line->useWorldSpace = false;
            line->SetPositions(vertical ? std::vector<Vector3>{{at, -kBoard / 2, 0}, {at, kBoard / 2, 0}}
                                        : std::vector<Vector3>{{-kBoard / 2, at, 0}, {kBoard / 2, at, 0}});
            line->startWidth = line->endWidth = width;
            line->SetColors(Color::FromBytes(120, 100, 90), Color::FromBytes(120, 100, 90));
            line->sortingOrder = 2;
        }
    }

    // The canvas: background frame, 40 clue lines with up to five numbers, buttons.
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = 3;
    canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    // One white sprite serves the clue strips and the buttons, and each image's own colour tints
    // it.
    auto backing = Sprite::Create(Solid(8, 8, Color::white()), {0, 0, 8, 8});
    for (int i = 0; i < kCells; ++i) {
        for (bool column : {false, true}) {
            GameObject* hint = GameObject::CreateUI("pf_logicHint", canvasObject->transform());
            // A strip is 22 units across in a 24-unit cell, which leaves a gap of 2 between
            // neighbours.
            Vector2 size = column ? Vector2{kCell - 2, 150} : Vector2{150, kCell - 2};
            // The strips hang from the canvas, not the board, so the board's offset of -80 is
            // repeated here. A column strip is centred at -80 + 240 + 77 = 237 and reaches down 75
            // to 162, 2 units above the board's top edge at 160.
            Vector2 pos = column ? Vector2{-kBoard / 2 + (i + 0.5f) * kCell, -80 + kBoard / 2 + 77}
                                 : Vector2{-kBoard / 2 - 77, -80 - kBoard / 2 + (i + 0.5f) * kCell};
            hint->rectTransform()->Place({0.5f, 0.5f}, pos, size);
            auto* image = hint->AddComponent<Image>();
            image->sprite = backing;
            image->color = i % 2 == 0 ? Color::FromBytes(211, 149, 139) : Color::FromBytes(182, 101, 90);
            // Lines carry 1 to 5 numbers in turn, which makes 60 texts for the columns and 60 for
            // the rows.
            for (int k = 0; k < 1 + (i % 5); ++k) {
                GameObject* number = GameObject::CreateUI("Number", hint->transform());
                // Numbers start near one end of the strip and step 26 units along it; the fifth
                // lands at 60 - 104 = -44, still inside the strip's half length of 75.
                Vector2 at = column ? Vector2{0, 60 - k * 26.0f} : Vector2{60 - k * 26.0f, 0};
                number->rectTransform()->Place({0.5f, 0.5f}, at, {24, 24});
                auto* text = number->AddComponent<Text>();
                // The values are made up from the indices, not counted from the board picture, and
                // stay within 1 to 12: i = 3, k = 2 gives 1 + 27 % 12 = 4.
                text->SetText(std::to_string(1 + (i * 7 + k * 3) % 12));
                text->SetFontSize(20);
                text->color = Color::white();
            }
        }
    }
    for (int b = 0; b < 6; ++b) {
        GameObject* button = GameObject::CreateUI("Button", canvasObject->transform());
        // Centres run from -225 to 225 in steps of 90, so the 80-unit buttons are 10 apart and
        // centred on the bottom edge.
        button->rectTransform()->Place({0.5f, 0.0f}, {-225 + b * 90.0f, 60}, {80, 80});
        auto* image = button->AddComponent<Image>();
        image->sprite = backing;
        image->color = Color::FromBytes(182, 101, 90);
    }
}

void BM_PlayScreen(benchmark::State& state) {
    Log::SetEcho(false);
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Engine engine;
    engine.SetScreenSize(w, h);
    BuildPlayScreen();
    // The engine advances once here and not in the timed loop, so the benchmark measures drawing
    // an unchanging scene without the cost of updates.
    engine.Frame(1.0f / 60.0f);
    OffscreenTarget target(w, h);
    target.DrawFrame();  // uploads and rasterises once, as the first frame of the screen does
    for (auto _ : state) {
        target.DrawFrame();
        benchmark::DoNotOptimize(target.surface()->pixels);
    }
}
BENCHMARK(BM_PlayScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
