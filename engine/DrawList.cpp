#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/RectMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace engine {
namespace {

// A canvas's elements in hierarchy order, with the clip of the masks above them.
void CollectCanvas(GameObject* go, Canvas* canvas, Camera* camera, std::optional<Rect> clip,
                   std::vector<DrawItem>& out) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get())) {
            out.push_back({DrawItem::Kind::Image, image, camera, canvas, clip});
        } else if (auto* text = dynamic_cast<Text*>(c.get())) {
            out.push_back({DrawItem::Kind::Text, text, camera, canvas, clip});
        }
    }
    if (auto* mask = go->GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
        Rect r = mask->ScreenClipRect();
        clip = clip ? clip->Intersect(r) : r;
    }
    for (Transform* child : go->transform()->children()) {
        CollectCanvas(child->gameObject(), canvas, camera, clip, out);
    }
}

struct Layer {
    int order;
    std::size_t sequence;  // hierarchy order breaks ties
    Canvas* canvas;        // a canvas, or
    DrawItem item;         // one world renderer
};

std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> result;
    for (Canvas* c : Object::FindObjectsOfType<Canvas>()) {
        if (c->enabled() && c->isRootCanvas()) result.push_back(c);
    }
    return result;
}

std::vector<Camera*> CamerasByDepth() {
    std::vector<Camera*> cams;
    for (Camera* cam : Object::FindObjectsOfType<Camera>()) {
        if (cam->enabled()) cams.push_back(cam);
    }
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

}  // namespace

std::array<Vector2, 4> DrawList::ScreenQuad(const DrawItem& item) {
    std::array<Vector2, 4> quad{};
    if (item.kind == DrawItem::Kind::Sprite) {
        auto* s = dynamic_cast<SpriteRenderer*>(item.component);
        if (s == nullptr || !s->sprite || item.camera == nullptr) return quad;
        Vector2 size = s->sprite->worldSize();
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
    auto corners = rt->GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = item.canvas != nullptr ? item.canvas->WorldToScreen(corners[i]) : corners[i].xy();
    }
    return quad;
}

DrawList::ScreenLine DrawList::ScreenLinePoints(const DrawItem& item) {
    ScreenLine out;
    auto* line = dynamic_cast<LineRenderer*>(item.component);
    if (line == nullptr || item.camera == nullptr) return out;
    for (int i = 0; i < line->positionCount(); ++i) {
        out.points.push_back(item.camera->WorldToScreenPoint(line->WorldPosition(i)).xy());
    }
    float perUnit = 1.0f / item.camera->unitsPerPixel();
    out.startWidth = line->startWidth * perUnit;
    out.endWidth = line->endWidth * perUnit;
    return out;
}

std::vector<DrawItem> DrawList::Build() {
    std::vector<DrawItem> out;
    std::vector<Canvas*> canvases = RootCanvases();
    std::vector<Camera*> cameras = CamerasByDepth();
    Camera* mainCam = Camera::main();

    for (Camera* cam : cameras) {
        out.push_back({DrawItem::Kind::ClearCamera, cam, cam, nullptr, cam->pixelRect()});
        std::vector<Layer> layers;
        std::size_t seq = 0;
        for (SpriteRenderer* s : Object::FindObjectsOfType<SpriteRenderer>()) {
            if (s->enabled() && s->sprite) {
                layers.push_back({s->sortingOrder, seq++, nullptr, {DrawItem::Kind::Sprite, s, cam, nullptr, cam->pixelRect()}});
            }
        }
        for (LineRenderer* l : Object::FindObjectsOfType<LineRenderer>()) {
            if (l->enabled() && l->positionCount() >= 2) {
                layers.push_back({l->sortingOrder, seq++, nullptr, {DrawItem::Kind::Line, l, cam, nullptr, cam->pixelRect()}});
            }
        }
        for (Canvas* c : canvases) {
            if (c->renderMode != Canvas::RenderMode::ScreenSpaceCamera) continue;
            Camera* through = c->worldCamera != nullptr ? c->worldCamera : mainCam;
            if (through == cam) layers.push_back({c->sortingOrder, seq++, c, {}});
        }
        std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        for (const Layer& layer : layers) {
            if (layer.canvas != nullptr) {
                CollectCanvas(layer.canvas->gameObject(), layer.canvas, cam, cam->pixelRect(), out);
            } else {
                out.push_back(layer.item);
            }
        }
    }

    std::vector<Canvas*> overlays;
    for (Canvas* c : canvases) {
        if (c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) overlays.push_back(c);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : overlays) CollectCanvas(c->gameObject(), c, nullptr, std::nullopt, out);
    return out;
}

std::vector<DrawItem> DrawList::BuildUI() {
    std::vector<DrawItem> all = Build();
    std::vector<DrawItem> ui;
    for (const auto& item : all) {
        if (item.kind == DrawItem::Kind::Image || item.kind == DrawItem::Kind::Text) ui.push_back(item);
    }
    return ui;
}

}  // namespace engine
