/*
 * Keeps a list of named providers and builds JSON from them on request. Registration only stores
 * the function; Sections and Section call it, so values are as fresh as the call. Names are unique
 * because SetSection searches before it appends, and lookups are linear.
 */
#include "engine/StateDump.h"

#include <algorithm>

namespace engine {

std::vector<std::pair<std::string, StateDump::Provider>>& StateDump::Registry() {
    // Built on first use, so static initialisers in other source files can register sections
    // whatever order they run in.
    static std::vector<std::pair<std::string, Provider>> sections;
    return sections;
}

void StateDump::SetSection(std::string_view name, Provider provider) {
    auto& sections = Registry();
    for (auto& section : sections) {
        if (section.first == name) {
            section.second = std::move(provider);
            return;
        }
    }
    sections.emplace_back(std::string(name), std::move(provider));
}

void StateDump::RemoveSection(std::string_view name) {
    auto& sections = Registry();
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [&](const auto& section) { return section.first == name; }),
                   sections.end());
}

bool StateDump::HasSection(std::string_view name) {
    // Goes by name alone: a section with an empty provider still counts.
    const auto& sections = Registry();
    return std::any_of(sections.begin(), sections.end(), [&](const auto& section) { return section.first == name; });
}

Json StateDump::Sections() {
    Json dump = Json::MakeObject();
    // A copy: a provider may add or remove sections while it runs.
    auto sections = Registry();
    for (const auto& [name, provider] : sections) {
        // Calling an empty std::function would throw.
        if (!provider) continue;
        Json value = provider();
        if (!value.isNull()) dump.Set(name, std::move(value));
    }
    return dump;
}

Json StateDump::Section(std::string_view name) {
    // Copied here too, since a provider that replaces or removes its own section would otherwise
    // destroy the function being run.
    auto sections = Registry();
    for (const auto& [sectionName, provider] : sections) {
        if (sectionName == name && provider) return provider();
    }
    return {};
}

}  // namespace engine
