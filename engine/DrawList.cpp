/*
 * Turns the active hierarchy into an ordered list of draw items and works out where each lands on
 * the screen. Build gathers cameras, renderers and root canvases into a Scene, sorts them into
 * layers for each camera, and expands each canvas in place through CollectCanvas; overlays follow
 * at the end. Items hold plain pointers to components, so a list must be used before the objects
 * behind it are destroyed. ScreenQuad, ScreenLinePoints and FillPolygon read those components when
 * called, not when the list was built. Digest uses the first two to fold the visible state of a
 * list into one number.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Mathf.h"
#include "engine/RectMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

// A canvas's elements in hierarchy order, with the clip of the masks above them.
void CollectCanvas(GameObject* go, Canvas* canvas, Camera* camera, std::optional<Rect> clip,
                   std::vector<DrawItem>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!go->activeInHierarchy()) return;
    const RectMask* mask = nullptr;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        switch (c->role()) {
            case Component::Role::Image: out.push_back({DrawItem::Kind::Image, c.get(), camera, canvas, clip}); break;
            case Component::Role::Text: out.push_back({DrawItem::Kind::Text, c.get(), camera, canvas, clip}); break;
            // The mask is only remembered here and applied after the loop, so an Image or Text on
            // the same object keeps the clip from above, whichever component comes first.
            case Component::Role::RectMask: mask = static_cast<const RectMask*>(c.get()); break;
            default: break;
        }
    }
    const auto& children = go->transform()->children();
    if (children.empty()) return;
    if (mask != nullptr) {
        Rect r = mask->ScreenClipRect();
        // Nested masks can only narrow the area: each level intersects with what it was handed.
        // The clip is passed by value, so siblings of this object are unaffected.
        clip = clip ? clip->Intersect(r) : r;
    }
    for (Transform* child : children) CollectCanvas(child->gameObject(), canvas, camera, clip, out);
}

// One entry in a camera's sort. A canvas takes a single place and is expanded only after sorting,
// so its elements stay together and no sprite or line can fall between them.
struct Layer {
    int order;
    std::size_t sequence;  // hierarchy order breaks ties
    Canvas* canvas;        // a canvas, or
    DrawItem item;         // one world renderer
};

// Everything drawable, gathered in one walk over the hierarchy (active objects only).
struct Scene {
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;  // root canvases
    std::vector<SpriteRenderer*> sprites;
    std::vector<LineRenderer*> lines;
};

void Gather(GameObject* go, bool underCanvas, Scene& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        switch (comp->role()) {
            case Component::Role::Camera: out.cameras.push_back(static_cast<Camera*>(comp)); break;
            case Component::Role::Canvas:
                // A canvas below another enabled canvas is not listed. Its elements still appear,
                // because CollectCanvas walks through it as part of the outer canvas's tree.
                if (!underCanvas) out.canvases.push_back(static_cast<Canvas*>(comp));
                // The flag is this call's own copy, so it reaches the children below but not the
                // siblings of this object.
                underCanvas = true;
                break;
            case Component::Role::SpriteRenderer: out.sprites.push_back(static_cast<SpriteRenderer*>(comp)); break;
            case Component::Role::LineRenderer: out.lines.push_back(static_cast<LineRenderer*>(comp)); break;
            default: break;
        }
    }
    for (Transform* child : go->transform()->children()) Gather(child->gameObject(), underCanvas, out);
}

}  // namespace

std::array<Vector2, 4> DrawList::ScreenQuad(const DrawItem& item) {
    std::array<Vector2, 4> quad{};
    if (item.kind == DrawItem::Kind::Sprite) {
        auto* s = static_cast<SpriteRenderer*>(item.component);
        // Without a sprite or a camera there is nowhere to land, and the quad keeps its four
        // default corners.
        if (s == nullptr || !s->sprite || item.camera == nullptr) return quad;
        Vector2 size = s->sprite->worldSize();
        // The pivot is a fraction of the size and sits at the object's origin: size 2 x 4 with
        // pivot (0.5, 0.5) puts the bottom-left corner at (-1, -2).
        Vector2 lo = Vector2{-s->sprite->pivot.x * size.x, -s->sprite->pivot.y * size.y};
        const Vector2 local[4] = {lo, {lo.x, lo.y + size.y}, {lo.x + size.x, lo.y + size.y}, {lo.x + size.x, lo.y}};
        for (int i = 0; i < 4; ++i) {
            Vector3 w = s->transform()->TransformPoint({local[i].x, local[i].y, 0.0f});
            quad[static_cast<std::size_t>(i)] = item.camera->WorldToScreenPoint(w).xy();
        }
        return quad;
    }
    RectTransform* rt = item.component != nullptr ? item.component->gameObject()->rectTransform() : nullptr;
    if (rt == nullptr) return quad;
    Rect r = rt->rect();
    // A picture that keeps its shape sits centred in its rectangle.
    auto* image = item.kind == DrawItem::Kind::Image ? static_cast<Image*>(item.component) : nullptr;
    // The height tests come before the two divisions below, which would otherwise divide by zero
    // for a flat sprite or rectangle.
    if (image != nullptr && image->preserveAspect && image->activeSprite() &&
        image->activeSprite()->rect.height > 0.0f && r.height > 0.0f) {
        float spriteAspect = image->activeSprite()->rect.width / image->activeSprite()->rect.height;
        // The rectangle is wider than the picture, so the height decides. A square sprite in a 200
        // x 100 rectangle becomes 100 wide and moves right by 50.
        if (r.width / r.height > spriteAspect) {
            float w = r.height * spriteAspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            // Here the width decides: a square sprite in a 100 x 200 rectangle becomes 100 high
            // and moves up by 50.
            float h = r.width / spriteAspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    const Vector3 local[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        Vector3 w = rt->TransformPoint(local[i]);
        // WorldToScreen handles both canvas kinds: through the camera, or unchanged for an
        // overlay. Each corner is converted by itself, so rotation survives.
        quad[i] = item.canvas != nullptr ? item.canvas->WorldToScreen(w) : w.xy();
    }
    return quad;
}

DrawList::ScreenLine DrawList::ScreenLinePoints(const DrawItem& item) {
    ScreenLine out;
    auto* line = item.kind == DrawItem::Kind::Line ? static_cast<LineRenderer*>(item.component) : nullptr;
    if (line == nullptr || item.camera == nullptr) return out;
    for (int i = 0; i < line->positionCount(); ++i) {
        out.points.push_back(item.camera->WorldToScreenPoint(line->WorldPosition(i)).xy());
    }
    float perUnit = 1.0f / item.camera->unitsPerPixel();
    out.startWidth = line->startWidth * perUnit;
    out.endWidth = line->endWidth * perUnit;
    return out;
}

namespace {

// Where a ray from the square's centre at this angle (degrees) leaves the unit square.
Vector2 SquareEdge(float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    // The larger component reaches its side first, at distance 0.5 from the centre. At 0 degrees
    // this gives (1, 0.5); at 45 degrees both are about 0.707 and the ray ends in the corner (1,
    // 1). Cosine and sine are never both zero, so the division holds.
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

std::vector<Vector2> DrawList::FillPolygon(const Image& image) {
    const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (image.type != Image::Type::Filled) return whole;
    float a = Mathf::Clamp01(image.fillAmount);
    if (a <= 0.0f) return {};
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 anchors the strip at the far side: a fill of 0.25 then spans x from 0.75 to
            // 1. Any other origin starts at 0.
            float x0 = image.fillOrigin == 1 ? 1.0f - a : 0.0f;
            return {{x0, 0}, {x0, 1}, {x0 + a, 1}, {x0 + a, 0}};
        }
        case Image::FillMethod::Vertical: {
            float y0 = image.fillOrigin == 1 ? 1.0f - a : 0.0f;
            return {{0, y0}, {0, y0 + a}, {1, y0 + a}, {1, y0}};
        }
        case Image::FillMethod::Radial360: break;
    }
    // A full turn would start and end on the same edge point, so the plain square is returned
    // instead.
    if (a >= 1.0f) return whole;
    // Origins: 0 bottom, 1 right, 2 top, 3 left; the slice grows clockwise or not.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Origins outside 0 to 3 are clamped to the nearest valid one, which keeps the table index in
    // range.
    float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    // Angles grow anticlockwise, so a clockwise fill has a negative sweep.
    float sweep = a * 360.0f * (image.fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // The square's corners passed on the way (at 45 + 90 k degrees), in sweep order.
    for (int k = -12; k <= 12; ++k) {
        float corner = 45.0f + 90.0f * static_cast<float>(k);
        float d = corner - start;
        // Both comparisons are strict, so a sweep that ends exactly on a corner does not add it
        // twice; the end angle is appended below. The loop's range of k covers a full turn either
        // way from each of the four starts.
        if ((sweep > 0.0f && d > 0.0f && d < sweep) || (sweep < 0.0f && d < 0.0f && d > sweep)) angles.push_back(corner);
    }
    // The start angle stays first; only the corners after it are put in the direction of travel.
    std::sort(angles.begin() + 1, angles.end(), [sweep](float x, float y) { return sweep > 0.0f ? x < y : x > y; });
    angles.push_back(start + sweep);
    // The centre comes first, so the points form a pie slice. A clockwise quarter from the top has
    // angles 90, 45 and 0, giving (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
    std::vector<Vector2> polygon{{0.5f, 0.5f}};
    for (float deg : angles) polygon.push_back(SquareEdge(deg));
    return polygon;
}

std::vector<DrawItem> DrawList::Build() {
    std::vector<DrawItem> out;
    // Only a starting size: world renderers are listed once per camera, so the list may outgrow
    // the object count.
    out.reserve(Engine::Current().objectCount());
    Scene scene;
    for (GameObject* root : Engine::Current().roots()) Gather(root, false, scene);
    // Stable, so cameras of equal depth keep their hierarchy order.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Camera* mainCam = Camera::main();  // the first in hierarchy order, not by depth

    for (Camera* cam : scene.cameras) {
        // The clear comes before everything this camera shows, and its clip limits it to the
        // camera's own rectangle.
        out.push_back({DrawItem::Kind::ClearCamera, cam, cam, nullptr, cam->pixelRect()});
        std::vector<Layer> layers;
        std::size_t seq = 0;
        for (SpriteRenderer* s : scene.sprites) {
            if (s->sprite) {
                layers.push_back({s->sortingOrder, seq++, nullptr, {DrawItem::Kind::Sprite, s, cam, nullptr, cam->pixelRect()}});
            }
        }
        for (LineRenderer* l : scene.lines) {
            // A line needs two points to have a segment to draw.
            if (l->positionCount() >= 2) {
                layers.push_back({l->sortingOrder, seq++, nullptr, {DrawItem::Kind::Line, l, cam, nullptr, cam->pixelRect()}});
            }
        }
        for (Canvas* c : scene.canvases) {
            if (c->renderMode != Canvas::RenderMode::ScreenSpaceCamera) continue;
            Camera* through = c->worldCamera != nullptr ? c->worldCamera : mainCam;
            // A canvas whose camera is not among the gathered ones matches no pass of this loop,
            // so it is not listed. The same holds when there is no main camera to fall back on.
            if (through == cam) layers.push_back({c->sortingOrder, seq++, c, {}});
        }
        // The sequence number runs through sprites, then lines, then canvases. At equal sorting
        // order the kinds therefore draw in that order, each in hierarchy order.
        std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        for (const Layer& layer : layers) {
            if (layer.canvas != nullptr) {
                // The camera's rectangle is the starting clip, which masks inside the canvas
                // narrow further.
                CollectCanvas(layer.canvas->gameObject(), layer.canvas, cam, cam->pixelRect(), out);
            } else {
                out.push_back(layer.item);
            }
        }
    }

    std::vector<Canvas*> overlays;
    for (Canvas* c : scene.canvases) {
        if (c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) overlays.push_back(c);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Overlays have no camera and start without a clip, so an element has one only if a mask lies
    // above it.
    for (Canvas* c : overlays) CollectCanvas(c->gameObject(), c, nullptr, std::nullopt, out);
    return out;
}

namespace {

// FNV-1a over the values' bytes, one value at a time.
class Digester {
public:
    void Add(std::uint64_t v) {
        // Takes the low byte first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((v >> (i * 8)) & 0xffu)) * 0x100000001b3ull;
        }
    }
    void Add(float v) {
        std::uint32_t bits = 0;
        // Hashes the exact bit pattern. 0.0 and -0.0 compare equal but count as different here.
        std::memcpy(&bits, &v, sizeof bits);
        Add(std::uint64_t{bits});
    }
    // An address stands for identity within this run, so digests are not comparable between runs.
    void Add(const void* p) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Rect& r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const std::string& text) {
        // The length goes in first to mark where a text ends: "ab" then "c" differs from "a" then
        // "bc".
        Add(std::uint64_t{text.size()});
        for (unsigned char ch : text) hash_ = (hash_ ^ ch) * 0x100000001b3ull;
    }
    void AddSprite(const Sprite* sprite) {
        Add(sprite);
        if (sprite == nullptr) return;
        Add(sprite->rect);
        Add(sprite->pivot);
        const Texture2D* texture = sprite->texture.get();
        Add(texture);
        if (texture == nullptr) return;
        // The texture's address stays the same when its pixels are uploaded again, so the version
        // has to record that change.
        Add(texture->uploadVersion());
        Add(std::uint64_t{texture->filterMode == FilterMode::Point});
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t DrawList::Digest(const std::vector<DrawItem>& items) {
    Digester d;
    d.Add(std::uint64_t{items.size()});
    for (const DrawItem& item : items) {
        d.Add(static_cast<std::uint64_t>(item.kind));
        d.Add(item.component);
        d.Add(item.camera);
        // The flag keeps an item without a clip distinct from one with a clip before any rectangle
        // values follow.
        d.Add(std::uint64_t{item.clip.has_value()});
        if (item.clip) d.Add(*item.clip);
        switch (item.kind) {
            case DrawItem::Kind::ClearCamera: {
                auto* cam = static_cast<const Camera*>(item.component);
                d.Add(cam->backgroundColor);
                d.Add(cam->pixelRect());
                break;
            }
            case DrawItem::Kind::Image: {
                auto* image = static_cast<const Image*>(item.component);
                // The corners carry every change of position, scale, rotation, canvas or preserved
                // shape that moves the picture on the screen.
                for (Vector2 p : ScreenQuad(item)) d.Add(p);
                d.Add(image->drawColor());
                d.AddSprite(image->activeSprite().get());
                // Packs the small fields into separate bit ranges of one value: type from bit 0,
                // method from 8, direction from 16 and origin from 32.
                d.Add(static_cast<std::uint64_t>(image->type) | static_cast<std::uint64_t>(image->fillMethod) << 8 |
                      static_cast<std::uint64_t>(image->fillClockwise) << 16 |
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(image->fillOrigin)) << 32);
                d.Add(image->fillAmount);
                break;
            }
            case DrawItem::Kind::Text: {
                auto* text = static_cast<const Text*>(item.component);
                for (Vector2 p : ScreenQuad(item)) d.Add(p);
                // A small rectangle scaled up can cover the same pixels as a large one, yet leave
                // different room for the text, so the unscaled size counts too.
                if (const RectTransform* rt = text->rectTransform()) d.Add(rt->rect().size());
                d.Add(text->drawColor());
                d.Add(text->text());
                // The 32-bit cast keeps the font size in the low half, clear of the fields packed
                // above it.
                d.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(text->fontSize())) |
                      static_cast<std::uint64_t>(text->alignment()) << 32 | static_cast<std::uint64_t>(text->face()) << 40 |
                      static_cast<std::uint64_t>(text->wrap()) << 48 | static_cast<std::uint64_t>(text->bold()) << 56);
                d.Add(text->lineSpacing());
                break;
            }
            case DrawItem::Kind::Sprite: {
                auto* sprite = static_cast<const SpriteRenderer*>(item.component);
                for (Vector2 p : ScreenQuad(item)) d.Add(p);
                d.Add(sprite->color);
                d.AddSprite(sprite->sprite.get());
                break;
            }
            case DrawItem::Kind::Line: {
                auto* line = static_cast<const LineRenderer*>(item.component);
                // Uses screen points and pixel widths, so a camera move or zoom changes the digest
                // even when the line itself stays the same.
                ScreenLine screen = ScreenLinePoints(item);
                d.Add(std::uint64_t{screen.points.size()});
                for (Vector2 p : screen.points) d.Add(p);
                d.Add(screen.startWidth);
                d.Add(screen.endWidth);
                for (const GradientKey& key : line->colorGradient.keys) {
                    d.Add(key.color);
                    d.Add(key.time);
                }
                break;
            }
        }
    }
    return d.value();
}

std::vector<DrawItem> DrawList::BuildUI() {
    std::vector<DrawItem> all = Build();
    std::vector<DrawItem> ui;
    for (const auto& item : all) {
        // Filtering keeps the draw order, so elements drawn later, on top, come later in the
        // result.
        if (item.kind == DrawItem::Kind::Image || item.kind == DrawItem::Kind::Text) ui.push_back(item);
    }
    return ui;
}

}  // namespace engine
