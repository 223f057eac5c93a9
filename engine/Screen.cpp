/*
 * Reads both sizes from the current engine on each call and caches nothing.
 */
#include "engine/Screen.h"

#include "engine/Engine.h"

namespace engine {

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }

}  // namespace engine
