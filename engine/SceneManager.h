#pragma once
// Scenes by name. A scene is built by a registered builder function that creates
// its objects. Loads are single mode: every object not marked DontDestroyOnLoad
// is destroyed and the new scene is built, at the frame's scene activation step
// (the last step of the frame), in the order the loads were asked for.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, Builder builder);
    [[nodiscard]] static bool IsRegistered(std::string_view name);

    // Switches at the end of the current frame; outside a frame, at once.
    // An unknown name is logged as an error and changes nothing.
    static void LoadScene(std::string_view name);
    // The held load: see AsyncOperation. Returns null (logged) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // The name of the scene loaded last ("" before any).
    [[nodiscard]] static const std::string& ActiveSceneName();
};

}  // namespace engine
