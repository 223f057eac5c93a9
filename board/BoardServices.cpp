#include "board/BoardServices.h"

#include "engine/Engine.h"

namespace game {

BoardServices& BoardServices::Current() {
    static BoardServices services;
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { services = BoardServices(); });
        return true;
    }();
    (void)registered;
    return services;
}

}  // namespace game
