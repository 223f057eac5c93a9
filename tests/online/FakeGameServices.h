#pragma once
// A game-services client for tests: requests queue up and are answered when the
// test says, with the status the test gives; the saved game is a byte vector.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "online/GameServicesClient.h"

namespace game {

class FakeGameServices : public GameServicesClient {
public:
    struct Request {
        std::string kind;  // "auth", "open", "commit", "read"
        std::function<void(SavedGameRequestStatus)> answer;
    };

    bool authenticated = false;
    bool authAnswer = true;  // what an authentication request answers
    std::vector<std::uint8_t> cloud;
    std::vector<std::string> unlocked;
    int achievementScreens = 0;
    std::deque<Request> requests;

    void Authenticate(std::function<void(bool)> callback) override {
        requests.push_back({"auth", [this, callback](SavedGameRequestStatus) {
                                authenticated = authAnswer;
                                callback(authAnswer);
                            }});
    }
    [[nodiscard]] bool IsAuthenticated() const override { return authenticated; }
    void ShowAchievementsUI() override { ++achievementScreens; }
    void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void OpenSavedGame(const std::string&, StatusCallback callback) override {
        requests.push_back({"open", std::move(callback)});
    }
    void CommitUpdate(const std::string&, std::vector<std::uint8_t> bytes, StatusCallback callback) override {
        requests.push_back({"commit", [this, bytes, callback](SavedGameRequestStatus status) {
                                if (status == SavedGameRequestStatus::Success) cloud = bytes;
                                callback(status);
                            }});
    }
    void ReadBinaryData(const std::string&, ReadCallback callback) override {
        requests.push_back({"read", [this, callback](SavedGameRequestStatus status) {
                                callback(status, status == SavedGameRequestStatus::Success
                                                     ? cloud
                                                     : std::vector<std::uint8_t>{});
                            }});
    }

    // Answers the oldest request; false when there is none.
    bool Answer(SavedGameRequestStatus status = SavedGameRequestStatus::Success) {
        if (requests.empty()) return false;
        Request request = std::move(requests.front());
        requests.pop_front();
        request.answer(status);
        return true;
    }
    // Answers everything with success, including requests the answers make.
    void AnswerAll() {
        while (Answer()) {
        }
    }
    [[nodiscard]] std::string Kinds() const {
        std::string kinds;
        for (const Request& r : requests) kinds += (kinds.empty() ? "" : " ") + r.kind;
        return kinds;
    }
};

}  // namespace game
