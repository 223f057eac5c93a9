#pragma once
// The cloud saved game "save_data": the completion record's bytes, written at
// every first completion while signed in and read once at start (and again
// after a later sign-in) to be merged into the local record.
//
// Reads and writes keep separate state: a write never answers a read, and a
// read is refused only while another read is under way. A read has a time
// limit; an answer that comes after it is ignored. Every failure is a warning.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Task.h"
#include "online/SavedGameRequestStatus.h"
#include "services/Singleton.h"

namespace game {

class CloudSaveMgr : public Singleton<CloudSaveMgr> {
public:
    static constexpr const char* m_saveFileName = "save_data";
    static constexpr double READ_TIME_LIMIT = 10.0;  // seconds of game time

    // What a read learned: `ok` when the saved game was read (its bytes may be
    // empty: nothing saved yet); false after a failure or the time limit.
    struct LoadResult {
        bool ok = false;
        std::vector<std::uint8_t> data;
    };
    using LoadAction = std::function<void(const LoadResult&)>;

    // Writes the bytes when signed in (each write carries every bit).
    void SaveToCloud(std::vector<std::uint8_t> dataToSave);
    // A timed sequence: reads the saved game and then calls `loadAction`. Ends at
    // once without calling it when signed out or while another read runs.
    engine::Task LoadFromCloudRoutin(LoadAction loadAction);
    // Keeps the bytes of a successful read (logs when there are none).
    void ProcessCloudData(const std::vector<std::uint8_t>& cloudData);

    [[nodiscard]] bool isReading() const { return state_->reading; }
    [[nodiscard]] int writesInFlight() const { return state_->writes; }
    [[nodiscard]] bool isProcessing() const { return isReading() || writesInFlight() > 0; }
    // The bytes of the last successful read that returned data.
    [[nodiscard]] const std::optional<std::vector<std::uint8_t>>& loadedData() const { return loadedData_; }

private:
    friend class Singleton<CloudSaveMgr>;
    CloudSaveMgr() = default;

    struct Read {
        bool done = false;
        LoadResult result;
    };
    struct State {
        bool reading = false;
        int writes = 0;
    };
    void OnFileOpenToSave(SavedGameRequestStatus status, std::vector<std::uint8_t> bytes);
    static void OnGameSave(const std::shared_ptr<State>& state, SavedGameRequestStatus status);
    static void OnFileOpenToLoad(const std::shared_ptr<Read>& read, SavedGameRequestStatus status);
    static void OnGameLoad(const std::shared_ptr<Read>& read, SavedGameRequestStatus status,
                           std::vector<std::uint8_t> bytes);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::optional<std::vector<std::uint8_t>> loadedData_;
};

}  // namespace game
