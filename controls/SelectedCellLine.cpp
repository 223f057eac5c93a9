/*
 * Draws a square frame from a three-sided line and an optional second line for the left side.
 * Awake must find the renderer before Init is called, as Init does nothing without it.
 */
#include "controls/SelectedCellLine.h"

#include "engine/GameObject.h"

namespace game {

void SelectedCellLine::Awake() {
    lr = GetComponent<engine::LineRenderer>();
    gameObject()->SetActive(false);
}

void SelectedCellLine::Init(float cellSize) {
    if (lr == nullptr) return;
    lr->useWorldSpace = false;
    // Runs along the top, down the right and back along the bottom, leaving the left side open.
    lr->SetPositions({{0.0f, cellSize, 0.0f}, {cellSize, cellSize, 0.0f}, {cellSize, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    engine::Color solid = LINE_COLOR;
    solid.a = 1.0f;
    lr->colorGradient.keys = {{solid, 1.0f}};
    lr->startWidth = 2.0f;
    lr->endWidth = 2.0f;
    if (closingLine != nullptr) {
        closingLine->useWorldSpace = false;
        closingLine->SetPositions({{0.0f, 0.0f, 0.0f}, {0.0f, cellSize, 0.0f}});
        // Copied after lr is set up, so that both lines look alike.
        closingLine->colorGradient = lr->colorGradient;
        closingLine->startWidth = lr->startWidth;
        closingLine->endWidth = lr->endWidth;
        closingLine->sortingOrder = lr->sortingOrder;
    }
}

}  // namespace game
