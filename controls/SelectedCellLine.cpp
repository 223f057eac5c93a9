#include "controls/SelectedCellLine.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

void SelectedCellLine::Awake() {
    lr = GetComponent<engine::LineRenderer>();
    gameObject()->SetActive(false);
}

void SelectedCellLine::Init(float cellSize) {
    if (lr == nullptr) return;
    lr->useWorldSpace = false;
    lr->SetPositions({{0.0f, cellSize, 0.0f}, {cellSize, cellSize, 0.0f}, {cellSize, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    engine::Color solid = LINE_COLOR;
    solid.a = 1.0f;
    lr->colorGradient.keys = {{solid, 1.0f}};
    // Thick enough to find at a glance on a 20 x 20 board (a tenth of a cell,
    // at least 4 units), drawn inside the cell's edges.
    const float width = std::max(MIN_WIDTH, cellSize * WIDTH_SHARE);
    const float in = width * 0.5f;
    lr->SetPositions({{in, cellSize - in, 0.0f}, {cellSize - in, cellSize - in, 0.0f}, {cellSize - in, in, 0.0f},
                      {in, in, 0.0f}});
    lr->startWidth = width;
    lr->endWidth = width;
    if (closingLine != nullptr) {
        closingLine->useWorldSpace = false;
        closingLine->SetPositions({{in, in - width * 0.5f, 0.0f}, {in, cellSize - in + width * 0.5f, 0.0f}});
        closingLine->colorGradient = lr->colorGradient;
        closingLine->startWidth = lr->startWidth;
        closingLine->endWidth = lr->endWidth;
        closingLine->sortingOrder = lr->sortingOrder;
    }
}

}  // namespace game
