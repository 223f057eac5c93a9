/*
 * Forwards the engine's per-frame Update to a game-services client through a weak pointer.
 */
#include "online/GameServicesDriver.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "online/GameServicesClient.h"

namespace game {

GameServicesDriver* GameServicesDriver::Create(std::weak_ptr<GameServicesClient> client) {
    engine::GameObject* go = engine::GameObject::Create("GameServicesDriver");
    engine::Object::DontDestroyOnLoad(go);
    auto* driver = go->AddComponent<GameServicesDriver>();
    driver->client = std::move(client);
    return driver;
}

void GameServicesDriver::Update() {
    // The locked pointer keeps the client alive through its own Update, even when an answer
    // replaces it in the manager.
    if (std::shared_ptr<GameServicesClient> c = client.lock()) c->Update();
}

}  // namespace game
