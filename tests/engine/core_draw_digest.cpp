// The draw list's digest, which decides whether the window draws a frame: any
// change a player could see changes it, and a frame with no change keeps it.
// Layout held still gives the same places as layout worked out on each read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

// Handles to what Build makes, so that each change in the table can reach the one thing it alters.
// The raw pointers own nothing and are of use only while the engine that was current during Build
// is alive; the texture is shared, because a change may cut another sprite from it or apply it
// again.
struct Scene {
    Camera* camera = nullptr;
    GameObject* panel = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    SpriteRenderer* sprite = nullptr;
    LineRenderer* line = nullptr;
    std::shared_ptr<Texture2D> texture;
};

// Needs a live Engine, so both tests construct one first. The result draws five items: the camera,
// picture, text, board and line. The canvas and the panel add none of their own, but the panel is
// the parent of picture and label, so moving, scaling, turning or hiding it has to show through
// them.
Scene Build() {
    Scene s;
    s.camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->AddComponent<CanvasScaler>();
    s.panel = GameObject::CreateUI("Panel", canvas->transform());
    s.panel->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {300, 200});
    s.texture = Texture2D::Create(4, 4);
    s.texture->Apply();
    GameObject* picture = GameObject::CreateUI("Picture", s.panel->transform());
    picture->rectTransform()->Stretch({10, 10}, {10, 10});
    s.image = picture->AddComponent<Image>();
    s.image->sprite = Sprite::Create(s.texture, {0, 0, 4, 4});
    // The "image filled less" case lowers fillAmount, which matters only for a filled image.
    s.image->type = Image::Type::Filled;
    GameObject* label = GameObject::CreateUI("Label", s.panel->transform());
    s.text = label->AddComponent<Text>();
    s.text->SetText("Stage 3");
    s.sprite = GameObject::Create("Board")->AddComponent<SpriteRenderer>();
    s.sprite->sprite = Sprite::Create(s.texture, {0, 0, 4, 4});
    s.line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // Two points at least: the "line bent" case writes to positions[1].
    s.line->SetPositions({{0, 0, 0}, {100, 0, 0}});
    return s;
}

// One Still covers both building the list and digesting it, and ends on return. It must not
// outlive the call, since the caller changes the scene between two digests and the next one has to
// work the layout out afresh.
std::uint64_t DigestNow() {
    Transform::Still still;
    return DrawList::Digest(DrawList::Build());
}

TEST(DrawDigest, EveryVisibleChangeChangesItAndNothingElseDoes) {
    Log::SetEcho(false);
    // Each entry makes a single change. Some are small on purpose, such as a panel moved by one
    // unit; the last halves both screen sides, 1080x1920 to 540x960, so the proportions stay and
    // only the size differs.
    const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
        {"camera colour", [](Scene& s) { s.camera->backgroundColor = Color::white(); }},
        {"panel moved",
         [](Scene& s) {
             s.panel->rectTransform()->SetAnchoredPosition({0, 1});
         }},
        {"panel scaled",
         [](Scene& s) {
             s.panel->transform()->SetLocalScale({0.9f, 0.9f, 1});
         }},
        {"panel turned", [](Scene& s) { s.panel->transform()->SetLocalRotationZ(5); }},
        {"panel hidden", [](Scene& s) { s.panel->SetActive(false); }},
        {"image tinted", [](Scene& s) { s.image->tint = Color(0.8f, 0.8f, 0.8f, 1); }},
        {"image filled less", [](Scene& s) { s.image->fillAmount = 0.5f; }},
        {"image switched off", [](Scene& s) { s.image->SetEnabled(false); }},
        {"sprite swapped",
         [](Scene& s) {
             // Same texture, smaller rectangle: the digest has to take in the region drawn, not
             // just the texture.
             s.image->overrideSprite = Sprite::Create(s.texture, {0, 0, 2, 2});
         }},
        {"pixels applied", [](Scene& s) { s.texture->Apply(); }},
        {"text changed", [](Scene& s) { s.text->SetText("Stage 4"); }},
        {"text coloured", [](Scene& s) { s.text->color = Color::black(); }},
        {"text resized", [](Scene& s) { s.text->SetFontSize(30); }},
        {"board moved",
         [](Scene& s) {
             s.sprite->transform()->SetPosition({0, 3, 0});
         }},
        {"board faded", [](Scene& s) { s.sprite->color.a = 0.5f; }},
        {"line bent", [](Scene& s) { s.line->positions[1].y = 4; }},
        {"line widened", [](Scene& s) { s.line->endWidth = 3; }},
        {"line recoloured", [](Scene& s) { s.line->SetColors(Color::white(), Color::black()); }},
        {"screen resized", [](Scene&) { Engine::Current().SetScreenSize(540, 960); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // A new engine and scene for every entry, so changes never add up and each is compared
        // with an untouched scene.
        Engine engine;
        engine.SetScreenSize(1080, 1920);
        Scene scene = Build();
        engine.Frame(1.0f / 60);
        const std::uint64_t before = DigestNow();
        // A whole frame passes between the two equal digests, so elapsed time or a frame count
        // must not leak into them.
        engine.Frame(1.0f / 60);
        EXPECT_EQ(DigestNow(), before) << "a frame with no change";
        // No frame runs after the change; the next digest has to pick it up from the objects'
        // state alone.
        change(scene);
        EXPECT_NE(DigestNow(), before);
    }
}

TEST(DrawDigest, LayoutHeldStillPlacesEveryElementWhereItsReadsDo) {
    Log::SetEcho(false);
    Engine engine;
    engine.SetScreenSize(540, 960);
    Scene scene = Build();
    // A turn together with uneven scaling makes the corners of the panel's children depend on the
    // full chain of parent transforms.
    scene.panel->transform()->SetLocalRotationZ(30);
    scene.panel->transform()->SetLocalScale({0.7f, 1.2f, 1});
    engine.Frame(1.0f / 60);
    const std::vector<DrawItem> items = DrawList::Build();
    ASSERT_EQ(items.size(), 5u) << "the camera, the picture, the text, the board, the line";
    std::vector<std::array<Vector2, 4>> free;
    // These reference corners must be worked out before the Still below exists, which then holds
    // to the end of the test.
    for (const DrawItem& item : items) free.push_back(DrawList::ScreenQuad(item));
    Transform::Still still;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Twice: the second read comes from what the first worked out.
        for (int read = 0; read < 2; ++read) {
            const std::array<Vector2, 4> held = DrawList::ScreenQuad(items[i]);
            for (std::size_t k = 0; k < 4; ++k) {
                // Exact equality, without a tolerance: held layout must give the very same floats.
                // Five items, two reads and four corners make 40 corners compared.
                EXPECT_EQ(held[k].x, free[i][k].x);
                EXPECT_EQ(held[k].y, free[i][k].y);
            }
        }
    }
}

}  // namespace
}  // namespace engine
