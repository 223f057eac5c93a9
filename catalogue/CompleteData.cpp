/*
 * Keeps the finished puzzles as bits in memory and carries them to the local store and the cloud.
 * Loading decodes the stored text, marks the puzzles and counts them; a completion is saved
 * locally first and then sent to the cloud if the cloud copy has been merged. cloudState_ orders
 * the cloud work: a read moves it from NotRead or Failed to Reading and then to Merged or Failed,
 * and a completion made before the merge waits in cloudWritePending_. LoadLocalCompleteData should
 * run before a merge, since it replaces the bits and restarts the count.
 */
#include "catalogue/CompleteData.h"

#include <optional>

#include "catalogue/ConvertUtill.h"
#include "engine/Log.h"
#include "online/CloudSaveMgr.h"
#include "online/GameServiceMgr.h"

namespace game {

CompleteData::CompleteData(engine::KeyValueStore& store, int mapCount, MarkCompleted markCompleted,
                           StartSequence startSequence)
    : store_(store),
      mapCount_(mapCount),
      markCompleted_(std::move(markCompleted)),
      startSequence_(std::move(startSequence)) {
    // A later sign-in brings the cloud copy in before anything is written to it.
    // (The manager is made by the start-up sign-in; without it there is no cloud.)
    if (GameServiceMgr* services = GameServiceMgr::Existing(); services != nullptr && startSequence_) {
        // The handler captures this, so the connection is kept in a member and must not outlive
        // the record. StartCloudRead ignores a sign-in while a read is running or after a merge.
        signedIn_ = services->OnSignedIn.Connect([this] { StartCloudRead(); });
    }
}

// Rounds up to whole bytes: 1 and 8 puzzles give 8 bits, 9 puzzles give (9 - 1) / 8 * 8 + 8 = 16.
// Zero or fewer still gives 8.
std::size_t CompleteData::FreshLength(int mapCount) {
    if (mapCount <= 0) return 8;
    return static_cast<std::size_t>((mapCount - 1) / 8 * 8 + 8);
}

void CompleteData::LoadLocalCompleteData() {
    const std::string text = store_.GetString(LOCAL_COMPLETE_DATA_KEY);
    _localCompleteData = BitArray();
    _completeCount = 0;
    damaged_ = false;
    unreadCharacters_ = 0;
    if (!text.empty()) {
        std::optional<std::vector<std::uint8_t>> bytes = ConvertUtill::StringToByte(text);
        damaged_ = !bytes.has_value();
        // The strict decoder answers only whether the text is intact; the lenient one then
        // recovers what it can and counts the unreadable characters. Damage with a count of zero
        // is reported as a record cut short.
        if (damaged_) bytes = ConvertUtill::StringToByteLenient(text, &unreadCharacters_);
        _localCompleteData = BitArray::FromBytes(*bytes);
    }
    _localCompleteData.Widen(FreshLength(mapCount_));
    SetCompleteData();
    if (damaged_) {
        // Only the damaged characters' puzzles are lost; the next completion writes the mended record.
        const std::string what = unreadCharacters_ > 0
                                     ? std::to_string(unreadCharacters_) + " of " + std::to_string(text.size()) +
                                           " characters do not read as Base64"
                                     : "it is cut short";
        engine::Log::Warning(std::string("The stored ") + LOCAL_COMPLETE_DATA_KEY + " is damaged (" + what +
                             "); the " + std::to_string(_completeCount) + " finished puzzles it still holds are kept");
    }
}

// Adds to _completeCount without resetting it, so the caller must have set it to zero. Bits at or
// beyond mapCount_ are neither marked nor counted.
void CompleteData::SetCompleteData() {
    if (mapCount_ <= 0) return;
    for (int n = 0; n < mapCount_; ++n) {
        if (!_localCompleteData.Get(static_cast<std::size_t>(n))) continue;
        if (markCompleted_) markCompleted_(n);
        ++_completeCount;
    }
}

void CompleteData::SaveLocalCompleteData(int mapIdx) {
    if (mapIdx < 0) return;
    const auto bit = static_cast<std::size_t>(mapIdx);
    // Read before the bit is set, so finishing the same puzzle again does not raise the count. A
    // number at or beyond mapCount_ is stored but not counted.
    const bool wasSet = _localCompleteData.Get(bit);
    _localCompleteData.Set(bit, true);
    if (markCompleted_) markCompleted_(mapIdx);
    if (!wasSet && mapIdx < mapCount_) ++_completeCount;
    store_.SetString(LOCAL_COMPLETE_DATA_KEY, ConvertUtill::ByteToString(_localCompleteData.ToBytes()));
    store_.Save();

    if (!GameServiceMgr::IsSignedIn()) return;
    if (cloudState_ == CloudState::Merged) {
        WriteToCloud();
        return;
    }
    // Not merged yet: the write follows the merge.
    cloudWritePending_ = true;
    // A read already running needs no second start: OnCloudLoaded sees the pending flag and writes
    // at its end. After a failed read this starts a new one.
    if (cloudState_ != CloudState::Reading) StartCloudRead();
}

void CompleteData::WriteToCloud() {
    cloudWritePending_ = false;
    CloudSaveMgr::Instance()->SaveToCloud(_localCompleteData.ToBytes());
}

void CompleteData::StartCloudRead() {
    if (!startSequence_ || cloudState_ == CloudState::Reading || cloudState_ == CloudState::Merged) return;
    if (!GameServiceMgr::IsSignedIn()) return;
    startSequence_(LoadCloudCompleteData());
}

engine::Task CompleteData::LoadCloudCompleteData() {
    if (cloudState_ == CloudState::Reading) co_return;
    // Set before the first wait, so that further requests during that frame find a read under way
    // and do not start another.
    cloudState_ = CloudState::Reading;
    co_await engine::NextFrame{};
    bool answered = false;
    // The callback refers to a local of this coroutine, which stays alive while the load is
    // awaited.
    co_await CloudSaveMgr::Instance()->LoadFromCloudRoutin([this, &answered](const CloudSaveMgr::LoadResult& result) {
        answered = true;
        OnCloudLoaded(result.ok, result.data);
    });
    // Signed out, or another read was under way: nothing learned.
    if (!answered) cloudState_ = CloudState::Failed;
}

// An empty answer that is ok counts as merged, since there is nothing to bring in. A failure
// leaves cloudWritePending_ as it is, so the write still follows a later successful read.
void CompleteData::OnCloudLoaded(bool ok, const std::vector<std::uint8_t>& data) {
    if (!ok) {
        cloudState_ = CloudState::Failed;
        return;
    }
    if (!data.empty()) {
        _cloudCompleteData = BitArray::FromBytes(data);
        _cloudCompleteData->Widen(FreshLength(mapCount_));
        SetCompleteDataInCloud();
    }
    cloudState_ = CloudState::Merged;
    if (cloudWritePending_) WriteToCloud();
}

void CompleteData::SetCompleteDataInCloud() {
    if (!_cloudCompleteData) return;
    for (int n = 0; n < mapCount_; ++n) {
        const auto bit = static_cast<std::size_t>(n);
        // Only bits new to this device are marked and counted, so the OR must come after the loop.
        // With cloud bits 3 and 5 and local bit 3, puzzle 5 alone is marked and the count rises by
        // one; merging first would skip both.
        if (!_cloudCompleteData->Get(bit) || _localCompleteData.Get(bit)) continue;
        if (markCompleted_) markCompleted_(n);
        ++_completeCount;
    }
    ByteORCalculation();
}

void CompleteData::ByteORCalculation() {
    // The result takes the longer length, so cloud bits beyond this run's puzzle count are kept
    // and go back with the next write.
    if (_cloudCompleteData) _localCompleteData.Or(*_cloudCompleteData);
}

}  // namespace game
