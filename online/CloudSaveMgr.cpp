/*
 * Moves the save bytes to and from the game-services client in two steps each way: open the saved
 * game by name, then commit or read it. A write is counted in State from its request to its last
 * answer. A read is a coroutine that checks a shared Read record once a frame until an answer or
 * the time limit settles it. The callbacks hold these records weakly, so an answer whose record is
 * gone changes nothing.
 */
#include "online/CloudSaveMgr.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "online/GameServiceMgr.h"
#include "online/GameServicesClient.h"

namespace game {

void CloudSaveMgr::SaveToCloud(std::vector<std::uint8_t> dataToSave) {
    GameServiceMgr* services = GameServiceMgr::Instance();
    if (!services->IsAuthenticated()) return;
    // Raised before the open request and lowered once, either when the open fails or when the
    // commit answers, so the count covers both steps.
    ++state_->writes;
    std::weak_ptr<State> weak = state_;
    services->client().OpenSavedGame(
        m_saveFileName, [weak, bytes = std::move(dataToSave)](SavedGameRequestStatus status) mutable {
            // An expired state means the manager that counted this write is gone; going on would
            // lower a new manager's count, from 0 to -1.
            if (weak.expired()) return;
            CloudSaveMgr::Instance()->OnFileOpenToSave(status, std::move(bytes));
        });
}

void CloudSaveMgr::OnFileOpenToSave(SavedGameRequestStatus status, std::vector<std::uint8_t> bytes) {
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Warning(std::string("Error opening Saved Game") + ToString(status));
        --state_->writes;
        return;
    }
    std::weak_ptr<State> weak = state_;
    GameServiceMgr::Instance()->client().CommitUpdate(m_saveFileName, std::move(bytes),
                                                      [weak](SavedGameRequestStatus answer) {
                                                          if (auto state = weak.lock()) OnGameSave(state, answer);
                                                      });
}

void CloudSaveMgr::OnGameSave(const std::shared_ptr<State>& state, SavedGameRequestStatus status) {
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Warning(std::string("Error Saving") + ToString(status));
    }
    // Lowered after a failure too, since a failed write is logged and not tried again.
    --state->writes;
}

void CloudSaveMgr::OnFileOpenToLoad(const std::shared_ptr<Read>& read, SavedGameRequestStatus status) {
    if (read->done) return;  // given up on at the time limit
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Warning(std::string("Error opening Saved Game") + ToString(status));
        // Settles the read with result.ok still false, which ends the wait in LoadFromCloudRoutin
        // at its next check.
        read->done = true;
        return;
    }
    std::weak_ptr<Read> weak = read;
    GameServiceMgr::Instance()->client().ReadBinaryData(
        m_saveFileName, [weak](SavedGameRequestStatus answer, std::vector<std::uint8_t> bytes) {
            if (auto r = weak.lock()) OnGameLoad(r, answer, std::move(bytes));
        });
}

void CloudSaveMgr::OnGameLoad(const std::shared_ptr<Read>& read, SavedGameRequestStatus status,
                              std::vector<std::uint8_t> bytes) {
    if (read->done) return;
    read->done = true;
    if (status != SavedGameRequestStatus::Success) {
        engine::Log::Warning(std::string("Error reading Saved Game") + ToString(status));
        return;
    }
    read->result.ok = true;
    read->result.data = std::move(bytes);
}

void CloudSaveMgr::ProcessCloudData(const std::vector<std::uint8_t>& cloudData) {
    // Empty bytes leave loadedData_ as it was, so the data of an earlier read is kept.
    if (cloudData.empty()) {
        engine::Log::Info("No Data saved to the cloud");
        return;
    }
    loadedData_ = cloudData;
}

engine::Task CloudSaveMgr::LoadFromCloudRoutin(LoadAction loadAction) {
    GameServiceMgr* services = GameServiceMgr::Instance();
    if (!services->IsAuthenticated() || state_->reading) co_return;
    std::shared_ptr<State> state = state_;
    // Set before the first wait, so a second call in the meantime ends at the check above.
    state->reading = true;
    engine::Log::Info("Loading game progress from the cloud.");
    auto read = std::make_shared<Read>();
    {
        std::weak_ptr<Read> weak = read;
        services->client().OpenSavedGame(m_saveFileName, [weak](SavedGameRequestStatus status) {
            if (auto r = weak.lock()) OnFileOpenToLoad(r, status);
        });
    }
    // A read begun at 50.0 s of game time is given up at the first check at or after 60.0 s.
    const double limit = engine::Time::timeAsDouble() + READ_TIME_LIMIT;
    while (!read->done && engine::Time::timeAsDouble() < limit) co_await engine::NextFrame{};
    if (!read->done) {
        read->done = true;  // a late answer is dropped
        engine::Log::Warning("The cloud read gave no answer in " + std::to_string(static_cast<int>(READ_TIME_LIMIT)) +
                             " s; the local record is kept as it is");
    }
    // Cleared before loadAction runs, so the action may start another read.
    state->reading = false;
    // This object may have been replaced while the sequence waited (a new engine).
    if (state == state_ && read->result.ok) ProcessCloudData(read->result.data);
    // Called after a failure or the time limit as well, with ok false and no data, so the action
    // has to look at ok first.
    if (loadAction) loadAction(read->result);
}

}  // namespace game
