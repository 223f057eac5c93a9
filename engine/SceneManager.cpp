/*
 * Forwards every static call to the engine that Engine::Current() returns and keeps no state of
 * its own, so registration, load requests and the active name all belong to whichever engine is
 * current.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    Engine::Current().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().IsSceneRegistered(name); }

void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().RequestLoadAsync(name);
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().activeSceneName(); }

}  // namespace engine
