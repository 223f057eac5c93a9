/*
 * Keeps the hooks in one static built at first use, so they can be set at any point of start-up.
 */
#include "engine/GameHooks.h"

namespace engine {

GameHooks::Hooks& GameHooks::State() {
    static Hooks hooks;
    return hooks;
}

void GameHooks::StartSignIn(std::function<void()> answered) {
    if (State().signIn) {
        State().signIn(std::move(answered));
    } else if (answered) {
        answered();
    }
}

}  // namespace engine
