/*
 * Turns the current puzzle's atlas square into a solution table, paint colours and a blank
 * texture, and translates between screen points and cells. Init has to succeed before pixels are
 * written or the solution is asked, because it creates the texture and tables these use. Pixel
 * setters change only the texture's data until TextureApply. The conversions share
 * ZoomController::CurScale, so they follow the zoom without rebuilding anything.
 */
#include "board/MapRenderer.h"

#include <cmath>

#include "board/CellContrast.h"
#include "board/LineMaker.h"
#include "catalogue/MapMgr.h"
#include "controls/ZoomController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace game {

bool MapRenderer::Init() {
    _mainCam = engine::Camera::main();
    _image = GetComponent<engine::Image>();
    mapSize_ = 480.0f;
    MapMgr* mgr = MapMgr::Instance();
    MapData* data = mgr != nullptr ? mgr->CurMapData() : nullptr;
    if (data == nullptr || !data->TOTAL_TEXTURE2D) {
        engine::Log::Error("MapRenderer: no puzzle to build");
        return false;
    }
    const DataRect r = data->DATA_RECT;
    const engine::Texture2D& atlas = *data->TOTAL_TEXTURE2D;
    // The square must fit entirely: size 10 at x = 90 fits an atlas 100 wide, x = 91 does not.
    if (r.size < 1 || r.x < 0 || r.y < 0 || r.x + r.size > atlas.width() || r.y + r.size > atlas.height()) {
        engine::Log::Error("MapRenderer: the square of puzzle " + data->NAME + " lies outside its atlas");
        return false;
    }
    // A scale left over from zooming an earlier board must not shift this one's cells.
    ZoomController::CurScale = transform()->localScale().x;
    // The puzzle's own members change only after the checks, so a refused puzzle leaves an earlier
    // board's size, texture and tables as they were.
    _mapData = data;
    maxCellCount_ = r.size;
    cellSize_ = mapSize_ / static_cast<float>(maxCellCount_);
    // Scale 1 belongs to a board of 5 cells; 10 cells give 0.5, so crosses shrink along with the
    // cells.
    const float s = 5.0f / static_cast<float>(maxCellCount_);
    cellScale_ = {s, s, s};
    _localLeftBottomPos = engine::Vector2(1.0f, 1.0f) * (mapSize_ * -0.5f);
    CreateTextureAndSprite();
    MapMgr::GetMapColors(atlas, r, _colors);
    solution_.assign(static_cast<std::size_t>(maxCellCount_ * maxCellCount_), 0);
    drawnColors_ = ColorGrid(maxCellCount_);
    for (int y = 0; y < maxCellCount_; ++y) {
        for (int x = 0; x < maxCellCount_; ++x) {
            // ColorGrid takes the row first, while the pixel methods take x first.
            solution_[static_cast<std::size_t>(y * maxCellCount_ + x)] = _colors.at(y, x).a != 0.0f ? 1 : 0;
            // A cell outside the solution keeps its clear atlas pixel (a fill that
            // the check turns Wrong shows no colour under its cross).
            const engine::Color& colour = _colors.at(y, x);
            drawnColors_.at(y, x) = colour.a != 0.0f ? CellContrast::DrawnFill(colour) : colour;
        }
    }
    AllClearTexture();
    if (lineMaker != nullptr) lineMaker->CreateLine(maxCellCount_, maxCellCount_, cellSize_);
    return true;
}

void MapRenderer::CreateTextureAndSprite() {
    _texture2D = engine::Texture2D::Create(maxCellCount_, maxCellCount_);
    // Each cell is a single pixel stretched over the board; smooth filtering would blend
    // neighbouring cells into each other.
    _texture2D->filterMode = engine::FilterMode::Point;
    if (_image != nullptr) {
        const float n = static_cast<float>(maxCellCount_);
        _image->sprite = engine::Sprite::Create(_texture2D, engine::Rect(0.0f, 0.0f, n, n), {0.5f, 0.5f});
    }
}

void MapRenderer::SetColorPixel(int x, int y) { _texture2D->SetPixel(x, y, drawnColors_.at(y, x)); }
void MapRenderer::SetBasicColorPixel(int x, int y) { _texture2D->SetPixel(x, y, BASIC_COLOR); }
void MapRenderer::SetClearPixel(int x, int y) { _texture2D->SetPixel(x, y, engine::Color::clear()); }

void MapRenderer::AllClearTexture() {
    for (int y = 0; y < maxCellCount_; ++y) {
        for (int x = 0; x < maxCellCount_; ++x) SetClearPixel(x, y);
    }
    TextureApply();
}

void MapRenderer::TextureApply() {
    if (_texture2D) _texture2D->Apply();
}

engine::Vector2 MapRenderer::ScreenToWorld(engine::Vector2 screenPos) const {
    if (_mainCam == nullptr) return screenPos;
    return _mainCam->ScreenToWorldPoint(engine::Vector3(screenPos.x, screenPos.y, 0.0f)).xy();
}

bool MapRenderer::OverlapPoint(engine::Vector2 touchPos) const {
    return _mapArea != nullptr && _mapArea->OverlapPoint(ScreenToWorld(touchPos));
}

bool MapRenderer::UseTouchCheck(engine::Vector2 touchPos) const {
    if (_mapArea == nullptr) return false;
    const engine::Vector2 w = ScreenToWorld(touchPos);
    const engine::Rect bounds = _mapArea->bounds();
    return w.x >= bounds.xMin() && w.y <= bounds.yMax();
}

// Divides the distance from the board's corner by the zoomed cell size. With 48-unit cells, a
// point 100 right and 250 up is cell (2, 5) at scale 1 and cell (1, 2) at scale 2.
CellIndex MapRenderer::PointToCellIndex(engine::Vector2 screenPos) const {
    const engine::Vector2 d = (ScreenToWorld(screenPos) - GetLeftBottonPos()) / (cellSize_ * ZoomController::CurScale);
    auto clamp = [this](float v) {
        if (!(v >= 0.0f)) return 0;  // also a NaN from a degenerate scale
        // Tested before the conversion to int, so a huge or infinite value never reaches the cast.
        if (v >= static_cast<float>(maxCellCount_)) return maxCellCount_ - 1;
        return static_cast<int>(std::floor(v));
    };
    return {clamp(d.x), clamp(d.y)};
}

// The board grows around its centre, so the corner's offset scales too: 240 units at scale 1
// become 360 at scale 1.5.
engine::Vector2 MapRenderer::GetLeftBottonPos() const {
    return transform()->position().xy() + _localLeftBottomPos * ZoomController::CurScale;
}

// Leaves the zoom out because crosses are placed with local positions. On a 10-cell board column 3
// starts at -240 + 144 = -96.
engine::Vector2 MapRenderer::GetCellPos(int x, int y) const {
    return _localLeftBottomPos + engine::Vector2(static_cast<float>(x), static_cast<float>(y)) * cellSize_;
}

engine::Rect MapRenderer::GetBounds() const { return _mapArea != nullptr ? _mapArea->bounds() : engine::Rect(); }

}  // namespace game
