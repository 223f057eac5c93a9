#pragma once
// The board picture: cuts the current puzzle's solution out of its atlas, owns
// the N × N board texture on which filled cells are painted (one pixel per
// cell), and converts between screen points, board positions and cells.
// Board-local space is MapSize units square at zoom scale 1, centred on the
// board's position; every conversion to or from world space multiplies
// board-local lengths by ZoomController::CurScale.

#include <memory>
#include <vector>

#include "board/CellIndex.h"
#include "catalogue/ColorGrid.h"
#include "catalogue/MapData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

class LineMaker;

class MapRenderer : public engine::Component {
public:
    // A filled cell's colour while the solution colours are not shown.
    static constexpr engine::Color BASIC_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

    LineMaker* lineMaker = nullptr;                   // wired in the layout
    engine::BoxCollider2D* _mapArea = nullptr;        // the touch area, wired in the layout
    engine::RectTransform* highlightCellImage = nullptr;  // placed by the touch mode

    [[nodiscard]] float MapSize() const { return mapSize_; }
    [[nodiscard]] float CellSize() const { return cellSize_; }
    [[nodiscard]] engine::Vector3 CellScale() const { return cellScale_; }
    [[nodiscard]] int MaxCellCount() const { return maxCellCount_; }
    [[nodiscard]] MapData* mapData() const { return _mapData; }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& texture() const { return _texture2D; }

    // Builds everything for MapMgr's current puzzle. False (logged) when there is
    // no current puzzle or its square does not fit its atlas; nothing is built then.
    bool Init();
    void CreateTextureAndSprite();

    // Pixel writes; they show after the caller's one TextureApply(). A colour too
    // close to the empty cell's paper is painted shaded (CellContrast).
    void SetColorPixel(int x, int y);
    void SetBasicColorPixel(int x, int y);
    void SetClearPixel(int x, int y);
    void AllClearTexture();
    void TextureApply();

    // Whether cell (x, y) belongs to the solution: its atlas pixel's alpha is not 0.
    [[nodiscard]] bool IsColorPixel(int x, int y) const {
        return solution_[static_cast<std::size_t>(y * maxCellCount_ + x)] != 0;
    }
    [[nodiscard]] const ColorGrid& colors() const { return _colors; }

    // Screen point tests against the touch area.
    [[nodiscard]] bool OverlapPoint(engine::Vector2 touchPos) const;
    // True unless the point lies left of the area's left edge or above its top edge.
    [[nodiscard]] bool UseTouchCheck(engine::Vector2 touchPos) const;
    // The cell under a screen point, clamped onto the board.
    [[nodiscard]] CellIndex PointToCellIndex(engine::Vector2 screenPos) const;
    // World position of the board's bottom-left corner.
    [[nodiscard]] engine::Vector2 GetLeftBottonPos() const;
    // Board-local position of cell (x, y)'s bottom-left corner (not zoomed).
    [[nodiscard]] engine::Vector2 GetCellPos(int x, int y) const;
    [[nodiscard]] engine::Rect GetBounds() const;
    // World point of a screen point, at depth 0.
    [[nodiscard]] engine::Vector2 ScreenToWorld(engine::Vector2 screenPos) const;

private:
    engine::Image* _image = nullptr;
    MapData* _mapData = nullptr;
    std::shared_ptr<engine::Texture2D> _texture2D;
    ColorGrid _colors;
    ColorGrid drawnColors_;  // what SetColorPixel paints: _colors, pale ones shaded (CellContrast)
    std::vector<unsigned char> solution_;  // alpha ≠ 0 per cell, [y × N + x]
    engine::Camera* _mainCam = nullptr;
    engine::Vector2 _localLeftBottomPos;
    float mapSize_ = 480.0f;
    float cellSize_ = 0.0f;
    engine::Vector3 cellScale_{1.0f, 1.0f, 1.0f};
    int maxCellCount_ = 0;
};

}  // namespace game
