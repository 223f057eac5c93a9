#pragma once
// Moved to ui/UiSprite.h; this name stays for a short while so code written
// against the old place still builds. Include the ui header.

#include "ui/UiSprite.h"
