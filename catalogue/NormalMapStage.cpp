/*
 * Looks up a stage's puzzles with a range check and counts finished ones afresh from the records'
 * flags on each call, so a changed flag shows at once.
 */
#include "catalogue/NormalMapStage.h"

#include <stdexcept>
#include <string>

namespace game {

MapData* NormalMapStage::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("NormalMapStage: no puzzle at index " + std::to_string(index));
    }
    return maps_[static_cast<std::size_t>(index)];
}

int NormalMapStage::GetCompleteCount() const {
    int count = 0;
    for (const MapData* map : maps_) count += map->IsCompleted() ? 1 : 0;
    return count;
}

bool NormalMapStage::IsComplete() const { return GetCompleteCount() == Count(); }

}  // namespace game
