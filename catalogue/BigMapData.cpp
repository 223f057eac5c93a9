/*
 * Cuts one large square-gridded picture into equal child puzzles that share its texture. The
 * constructor works out how many children fit along a side and builds them all at once, row by
 * row, and lookups use that same order. Completion is worked out from the children and remembered.
 */
#include "catalogue/BigMapData.h"

#include <algorithm>

namespace game {

int BigMapData::ChildCountOf(int width, int height, int cellSize) {
    if (cellSize < 1) return 0;
    // The shorter side decides and the remainder is left out: 100 × 64 pixels with cells of 10
    // give 6 a side, so 36 children. A negative size counts as 0.
    return std::max(0, std::min(width, height)) / cellSize;
}

BigMapData::BigMapData(std::shared_ptr<engine::Texture2D> texture2D, std::string mapName,
                       std::string mapInfo, int cellSize)
    : TEXTURE2D(std::move(texture2D)),
      MAP_NAME(std::move(mapName)),
      MAP_INFO(std::move(mapInfo)),
      CELL_SIZE(cellSize),
      MAX_CHILD_COUNT(TEXTURE2D ? ChildCountOf(TEXTURE2D->width(), TEXTURE2D->height(), cellSize)
                                : 0) {
    CreateChilds();
}

void BigMapData::CreateChilds() {
    _mapDatas.reserve(static_cast<std::size_t>(MAX_CHILD_COUNT * MAX_CHILD_COUNT));
    for (int y = 0; y < MAX_CHILD_COUNT; ++y) {
        for (int x = 0; x < MAX_CHILD_COUNT; ++x) {
            const std::string name = "(" + std::to_string(x) + " , " + std::to_string(y) + ")";
            // The rectangle is in texture pixels: with cells of 10, child (2, 1) starts at (20,
            // 10).
            const DataRect rect{static_cast<std::int16_t>(x * CELL_SIZE),
                                static_cast<std::int16_t>(y * CELL_SIZE),
                                static_cast<std::int16_t>(CELL_SIZE)};
            _mapDatas.push_back(std::make_unique<MapData>(name, rect, TEXTURE2D));
        }
    }
}

// The sheet keeps ownership of the child it returns. With 6 a side, (2, 1) is entry 1 × 6 + 2 = 8.
MapData* BigMapData::GetMapData(int x, int y) const {
    if (x < 0 || y < 0 || x >= MAX_CHILD_COUNT || y >= MAX_CHILD_COUNT) return nullptr;
    return _mapDatas[static_cast<std::size_t>(y * MAX_CHILD_COUNT + x)].get();
}

bool BigMapData::CheckCompleted() {
    // Once true the answer stays true and the children are not asked again; until then each call
    // stops at the first unfinished child.
    if (isCompleted_) return true;
    for (const auto& mapData : _mapDatas) {
        if (!mapData->IsCompleted()) return false;
    }
    isCompleted_ = true;
    return true;
}

}  // namespace game
