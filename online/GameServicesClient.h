#pragma once
// The platform's game-services client as the game uses it: sign-in, the
// achievements screen, unlocking, and saved games opened by name (from the cache
// or else the network, conflicts resolved by keeping the longest played time),
// committed and read. Every answer comes later, as a callback on the main
// thread, never from inside the call. The game has a local implementation
// (LocalGameServices); tests use fakes that answer when the test says.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "online/SavedGameRequestStatus.h"

namespace game {

class GameServicesClient {
public:
    using StatusCallback = std::function<void(SavedGameRequestStatus)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)>;

    virtual ~GameServicesClient() = default;

    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    [[nodiscard]] virtual bool IsAuthenticated() const = 0;
    virtual void ShowAchievementsUI() = 0;
    // No answer: unlock failures are not reported.
    virtual void UnlockAchievement(const std::string& id) = 0;

    virtual void OpenSavedGame(const std::string& name, StatusCallback callback) = 0;
    // Replaces the bytes of an opened saved game; the metadata is left as it is.
    virtual void CommitUpdate(const std::string& name, std::vector<std::uint8_t> bytes, StatusCallback callback) = 0;
    virtual void ReadBinaryData(const std::string& name, ReadCallback callback) = 0;

    // One frame has passed (the local client answers after a few).
    virtual void Update() {}
};

}  // namespace game
