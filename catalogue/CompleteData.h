#pragma once
// The completion record: one bit per puzzle number, set once the puzzle has been
// finished, kept as Base64 text under "LocalCompleteData" in the store and, while
// signed in, as the bytes of the cloud saved game. At start the stored bits are
// loaded and the cloud copy is read and merged in by OR, so a puzzle finished on
// any device counts as finished. A bit once set is never cleared.
//
// What is read is checked: text that is not Base64 reads as an empty record (a
// warning); a stored or cloud record shorter than the registry is widened to it
// (new bits clear, every bit beyond kept). The cloud copy is written only once
// this run has read and merged it (or learned that it is empty); until then a
// first completion waits for the merge, and after a failed read or a later
// sign-in the cloud is read and merged again before it is written.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/BitArray.h"
#include "engine/Event.h"
#include "engine/KeyValueStore.h"
#include "engine/Task.h"

namespace game {

class CompleteData {
public:
    static constexpr const char* LOCAL_COMPLETE_DATA_KEY = "LocalCompleteData";

    enum class CloudState { NotRead, Reading, Merged, Failed };

    // Sets IsCompleted on puzzle n.
    using MarkCompleted = std::function<void(int n)>;
    // Runs a timed sequence on the owning manager.
    using StartSequence = std::function<void(engine::Task)>;

    CompleteData(engine::KeyValueStore& store, int mapCount, MarkCompleted markCompleted,
                 StartSequence startSequence = {});
    ~CompleteData() = default;
    CompleteData(const CompleteData&) = delete;
    CompleteData& operator=(const CompleteData&) = delete;

    // The bits a fresh record has for `mapCount` puzzles: the smallest multiple of 8 not below it.
    [[nodiscard]] static std::size_t FreshLength(int mapCount);

    void LoadLocalCompleteData();
    // Waits a frame, reads the cloud copy and merges it (signed in only).
    engine::Task LoadCloudCompleteData();
    // Records a first completion; stores and flushes, and writes the cloud copy when due.
    void SaveLocalCompleteData(int mapIdx);
    void SetCompleteData();
    void SetCompleteDataInCloud();
    void ByteORCalculation();

    [[nodiscard]] bool IsAllClear() const { return _completeCount >= mapCount_; }
    [[nodiscard]] int CompleteCount() const { return _completeCount; }
    // The stored text was damaged when it was loaded (what it still held is kept).
    [[nodiscard]] bool damaged() const { return damaged_; }
    [[nodiscard]] bool IsCompleted(int mapIdx) const {
        return mapIdx >= 0 && _localCompleteData.Get(static_cast<std::size_t>(mapIdx));
    }
    [[nodiscard]] const BitArray& localCompleteData() const { return _localCompleteData; }
    [[nodiscard]] CloudState cloudState() const { return cloudState_; }
    [[nodiscard]] bool cloudWritePending() const { return cloudWritePending_; }

private:
    void OnCloudLoaded(bool ok, const std::vector<std::uint8_t>& data);
    void WriteToCloud();
    // Starts a read-and-merge when signed in and none has succeeded or is running.
    void StartCloudRead();

    engine::KeyValueStore& store_;
    int mapCount_;
    MarkCompleted markCompleted_;
    StartSequence startSequence_;
    BitArray _localCompleteData;
    std::optional<BitArray> _cloudCompleteData;
    int _completeCount = 0;
    bool damaged_ = false;
    std::size_t unreadCharacters_ = 0;
    CloudState cloudState_ = CloudState::NotRead;
    bool cloudWritePending_ = false;
    engine::ScopedConnection signedIn_;
};

}  // namespace game
