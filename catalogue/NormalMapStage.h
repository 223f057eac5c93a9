#pragma once
// One item stage: its puzzles in catalogue order.

#include <vector>

#include "catalogue/MapData.h"

namespace game {

class NormalMapStage {
public:
    // The number of puzzles a stage is expected to hold (the stage screens show
    // progress out of it); reading does not enforce it.
    static constexpr int MAX_COUNT = 18;

    void AddMapData(MapData* mapData) { maps_.push_back(mapData); }
    // The puzzle at `index`; throws std::out_of_range outside 0 … count − 1.
    [[nodiscard]] MapData* Item(int index) const;
    [[nodiscard]] int Count() const { return static_cast<int>(maps_.size()); }
    [[nodiscard]] int GetCompleteCount() const;
    // True when every puzzle is completed (so also for an empty stage).
    [[nodiscard]] bool IsComplete() const;

private:
    std::vector<MapData*> maps_;
};

}  // namespace game
