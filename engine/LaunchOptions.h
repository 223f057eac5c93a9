#pragma once
// What the command line asks of the game itself (the rest of it is applied to
// the device, store, resources and runner before the game starts).

#include <optional>
#include <string>

namespace engine {

struct LaunchOptions {
    // Set by --start-scene: the managers scene then loads this screen instead of
    // sending the player on through the start-up flow.
    std::string startScene;
    // Set by --puzzle: the current puzzle's number.
    std::optional<int> puzzle;
    // The local game services: signed out (--signed-out), every call failing
    // (--services-fail), or the sign-in never answering (--services-silent).
    bool signedOut = false;
    bool servicesFail = false;
    bool servicesSilent = false;
    // The local ads kit: never a video ready (--ads-none; --ads-ready is the
    // default), or every video over after one frame (--ads-quick).
    bool adsNone = false;
    bool adsQuick = false;

    [[nodiscard]] static LaunchOptions& Current();
};

}  // namespace engine
