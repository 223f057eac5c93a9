#pragma once
// The game services: signs the player in at start, tells whether the player is
// signed in, opens the achievements screen and unlocks the 20 achievements.
// The game plays fully without sign-in. The client is the local account in the
// data folder (--signed-out refuses the sign-in, --services-fail makes every
// saved-game request fail, --services-silent never answers the sign-in); tests hand in a fake with UseClient.

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "services/Singleton.h"

namespace game {

class GameServicesClient;

class GameServiceMgr : public Singleton<GameServiceMgr> {
public:
    static constexpr const char* UNLOCK_KEY = "Acievement_Unlock";

    ~GameServiceMgr() override;

    [[nodiscard]] bool IsAuthenticated() const;
    // The manager when it has been made (by the start-up sign-in), else null;
    // asks nothing of the platform and makes nothing.
    [[nodiscard]] static GameServiceMgr* Existing() { return existing_; }
    // Signed in, without making the manager: false while there is none.
    [[nodiscard]] static bool IsSignedIn() { return existing_ != nullptr && existing_->IsAuthenticated(); }
    // Calls `callback` (true) at once when signed in; otherwise asks the client,
    // which answers later.
    void SignIn(std::function<void(bool)> callback);
    // Opens the achievements screen, signing in first when needed (a failed
    // sign-in opens nothing).
    void ShowAchievementUI();
    // When signed in: unlocks achievement `index` (0 … 19) and stores 1 at
    // "Acievement_Unlock<index>". Signed out: nothing.
    static void UnlockAchievement(int index);
    static void CheckAndUnlockAcievement(const std::string& id);

    // Raised when a sign-in succeeds after the player was signed out (the
    // completion record then reads and merges the cloud copy).
    engine::Event<> OnSignedIn;

    [[nodiscard]] GameServicesClient& client() { return *client_; }
    // Replaces the client (tests: a fake that answers when the test says).
    void UseClient(std::shared_ptr<GameServicesClient> client);

    // Connects the runner's start-up sign-in and the "online" dump section.
    static void RegisterHooks();

private:
    friend class Singleton<GameServiceMgr>;
    GameServiceMgr();

    static inline GameServiceMgr* existing_ = nullptr;
    std::shared_ptr<GameServicesClient> client_;
};

}  // namespace game
