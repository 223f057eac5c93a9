/*
 * Asks the engine's runner about a handle; an empty handle or no current engine gives false.
 */
#include "engine/Coroutine.h"

#include "engine/Engine.h"
#include "engine/SequenceRunner.h"

namespace engine {

bool Coroutine::IsRunning() const {
    return valid() && Engine::HasCurrent() && Engine::Current().sequences().IsRunning(*this);
}

}  // namespace engine
