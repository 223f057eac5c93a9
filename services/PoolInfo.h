#pragma once
// One pool as listed in the manager scene: which template, how many copies to
// make at first, and how many more whenever the pool runs dry.

#include "engine/Template.h"

namespace game {

struct PoolInfo {
    // The template the pool copies ("template" itself is a C++ keyword).
    const engine::Template* template_ = nullptr;
    int poolSize = 0;
    // At least 1; a smaller value is taken as 1 so a dry pool can always grow.
    int increaseAmount = 1;
};

}  // namespace game
