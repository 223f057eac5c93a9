/*
 * Gives a cell's cross back and drops the reference, so repeating is harmless.
 */
#include "board/MapCell.h"

namespace game {

void MapCell::DisposeCross() {
    if (PoolableObject* cross = Cross.get()) cross->Dispose();
    Cross = engine::Ref<PoolableObject>();
}

}  // namespace game
