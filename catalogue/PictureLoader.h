#pragma once
// Moved to engine/PictureLoader.h; this name stays for a short while so code
// written against the old place still builds. Include the engine header.

#include "engine/PictureLoader.h"

namespace game {
using engine::PictureLoader;
}  // namespace game
