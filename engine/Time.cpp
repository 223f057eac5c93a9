/*
 * Forwards static time queries to the current engine; time() narrows the double to float, so long
 * sums lose precision.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().deltaTime(); }
float Time::time() { return static_cast<float>(Engine::Current().time()); }
double Time::timeAsDouble() { return Engine::Current().time(); }
long long Time::frameCount() { return Engine::Current().frameCount(); }

}  // namespace engine
