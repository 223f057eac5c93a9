#pragma once
// The local game-services account, kept in the folder "GameServices" of the
// data folder: "account.txt" once the player has signed in, "achievements.txt"
// with the unlocked identifiers one per line, and "<name>.bin" with the bytes of
// each saved game ("save_data.bin"; edit or replace it between runs to play a
// second device). Every answer comes ANSWER_FRAMES frames after the request.
// Signed out: every sign-in is refused. Failing: every open, commit and read
// answers InternalError. Silent: a sign-in is never answered. Files are replaced whole (AtomicFile).

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "online/GameServicesClient.h"

namespace game {

class LocalGameServices : public GameServicesClient {
public:
    static constexpr int ANSWER_FRAMES = 3;
    static constexpr const char* FOLDER = "GameServices";

    struct Settings {
        bool signedOut = false;     // sign-in refused
        bool servicesFail = false;  // saved-game requests fail
        bool silent = false;        // the sign-in never answers
    };

    LocalGameServices(std::filesystem::path dataFolder, Settings settings);

    void Authenticate(std::function<void(bool)> callback) override;
    [[nodiscard]] bool IsAuthenticated() const override { return authenticated_; }
    void ShowAchievementsUI() override;
    void UnlockAchievement(const std::string& id) override;
    void OpenSavedGame(const std::string& name, StatusCallback callback) override;
    void CommitUpdate(const std::string& name, std::vector<std::uint8_t> bytes, StatusCallback callback) override;
    void ReadBinaryData(const std::string& name, ReadCallback callback) override;
    void Update() override;

    [[nodiscard]] std::set<std::string> UnlockedAchievements() const;
    [[nodiscard]] std::filesystem::path folder() const { return dataFolder_ / FOLDER; }
    [[nodiscard]] std::filesystem::path SavedGameFile(const std::string& name) const;
    [[nodiscard]] std::size_t pendingAnswers() const { return pending_.size(); }

private:
    struct Pending {
        long long due;
        std::function<void()> answer;
    };
    void Later(std::function<void()> answer);
    bool EnsureFolder() const;

    std::filesystem::path dataFolder_;
    Settings settings_;
    bool authenticated_ = false;
    long long frame_ = 0;
    std::vector<Pending> pending_;
    std::set<std::string> opened_;
};

}  // namespace game
