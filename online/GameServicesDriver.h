#pragma once
// Gives the game-services client its frames: one Update per engine frame, on an
// object that survives scene changes. It holds the client weakly, so it does
// nothing once the manager that owns the client is gone.

#include <memory>

#include "engine/Component.h"

namespace game {

class GameServicesClient;

class GameServicesDriver : public engine::Component {
public:
    std::weak_ptr<GameServicesClient> client;

    // Puts a driver for `client` on a new object kept across scenes.
    static GameServicesDriver* Create(std::weak_ptr<GameServicesClient> client);

protected:
    void Update() override;
};

}  // namespace game
