#pragma once
// Named sections of the state dump that the headless runner writes (`dump` and
// `expect` in scripts). The runner fills in what the engine knows itself (frame,
// time, scene, store, log); game code adds its own sections ("board", "settings",
// "popups", "audio") by name. A section is asked for its value at each dump and
// gives null when it has nothing to show (no board open): it is then left out.
//
// A provider must stay valid for as long as it is registered: look the owner up
// at call time (a singleton's instance, null when gone) rather than capture a
// component, or remove the section when its owner goes.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace engine {

class StateDump {
public:
    using Provider = std::function<Json()>;

    // Adds the section, or replaces the provider of a section of that name (it
    // keeps its place in the dump).
    static void SetSection(std::string_view name, Provider provider);
    static void RemoveSection(std::string_view name);
    [[nodiscard]] static bool HasSection(std::string_view name);

    // Every registered section's current value, in registration order, without
    // the null ones.
    [[nodiscard]] static Json Sections();
    // One section's value; null when it is not registered.
    [[nodiscard]] static Json Section(std::string_view name);

private:
    static std::vector<std::pair<std::string, Provider>>& Registry();
};

}  // namespace engine
