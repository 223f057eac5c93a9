/*
 * Plays the platform's game services from files on disk. Each request that reports back is wrapped
 * by Later into an entry of pending_, and Update counts frames and runs the entries that are due.
 * State is checked when the answer runs, not when the request is made, so requests queued in the
 * same frame see each other's results in order. A saved game has to be opened, after a successful
 * sign-in, before it can be committed or read.
 */
#include "online/LocalGameServices.h"

#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "online/AchievementsOverlay.h"

namespace game {

LocalGameServices::LocalGameServices(std::filesystem::path dataFolder, Settings settings)
    : dataFolder_(std::move(dataFolder)), settings_(settings) {
    // A write cut short leaves its temporary file beside the one it was to replace.
    std::error_code ec;
    // With the error code given, a folder that does not exist yet yields an empty range instead of
    // an exception, so a first run skips the loop.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder(), ec)) {
        const std::filesystem::path& temp = entry.path();
        if (temp.extension() != ".new" || !entry.is_regular_file(ec)) continue;
        // Only the last extension is cut off: "save_data.bin.new" gives "save_data.bin", the path
        // of the file the temporary one was to replace.
        if (engine::AtomicFile::RemoveStaleTemp(temp.parent_path() / temp.stem())) {
            engine::Log::Info("Removed " + temp.filename().string() + ", left by a save that was cut short");
        }
    }
}

// The answer comes from is_directory because create_directories also returns false when the folder
// was already there.
bool LocalGameServices::EnsureFolder() const {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    return std::filesystem::is_directory(folder(), ec);
}

std::filesystem::path LocalGameServices::SavedGameFile(const std::string& name) const {
    return folder() / (name + ".bin");
}

void LocalGameServices::Later(std::function<void()> answer) {
    // A request made while frame_ is 10 is due at 13, so the third Update from then answers it.
    pending_.push_back({frame_ + ANSWER_FRAMES, std::move(answer)});
}

void LocalGameServices::Update() {
    ++frame_;
    // Answers may queue new requests; those wait for their own frames.
    std::vector<Pending> due;
    // Due entries are moved out before any is run: an answer may call Later, and its push_back
    // would invalidate the iterators of this loop. Both lists keep the order of the requests.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= frame_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.answer();
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    if (settings_.silent) return;
    Later([this, callback = std::move(callback)] {
        if (settings_.signedOut) {
            authenticated_ = false;
        } else {
            if (!EnsureFolder()) {
                authenticated_ = false;
            } else {
                const std::filesystem::path account = folder() / "account.txt";
                std::error_code ec;
                // An existing account file is left untouched. Otherwise the sign-in succeeds only
                // if the file could be written.
                authenticated_ = std::filesystem::is_regular_file(account, ec) ||
                                 engine::AtomicFile::Write(account, "player=Local player\n");
            }
        }
        if (callback) callback(authenticated_);
    });
}

std::set<std::string> LocalGameServices::UnlockedAchievements() const {
    // The set drops repeated lines and sorts the identifiers.
    std::set<std::string> unlocked;
    std::optional<std::string> text = engine::AtomicFile::Read(folder() / "achievements.txt");
    if (!text) return unlocked;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) unlocked.insert(line);
    }
    return unlocked;
}

void LocalGameServices::ShowAchievementsUI() {
    if (!authenticated_) return;
    AchievementsOverlay::Show(UnlockedAchievements());
}

void LocalGameServices::UnlockAchievement(const std::string& id) {
    if (!authenticated_ || id.empty()) return;
    std::set<std::string> unlocked = UnlockedAchievements();
    // insert reports false for an identifier already in the file, so unlocking twice writes
    // nothing.
    if (!unlocked.insert(id).second || !EnsureFolder()) return;
    std::string text;
    for (const std::string& each : unlocked) text += each + "\n";
    engine::AtomicFile::Write(folder() / "achievements.txt", text);
}

void LocalGameServices::OpenSavedGame(const std::string& name, StatusCallback callback) {
    Later([this, name, callback = std::move(callback)] {
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        if (!authenticated_) status = SavedGameRequestStatus::AuthenticationError;
        else if (settings_.servicesFail) status = SavedGameRequestStatus::InternalError;
        else if (!EnsureFolder()) status = SavedGameRequestStatus::InternalError;
        // The name stays open for the life of this object; CommitUpdate and ReadBinaryData answer
        // BadInputError for a name not in this set.
        if (status == SavedGameRequestStatus::Success) opened_.insert(name);
        if (callback) callback(status);
    });
}

void LocalGameServices::CommitUpdate(const std::string& name, std::vector<std::uint8_t> bytes,
                                     StatusCallback callback) {
    // Open and commit may be requested in the same frame: both fall due together and the open runs
    // first, so the name is already in opened_ here.
    Later([this, name, bytes = std::move(bytes), callback = std::move(callback)] {
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        if (!authenticated_) status = SavedGameRequestStatus::AuthenticationError;
        else if (settings_.servicesFail) status = SavedGameRequestStatus::InternalError;
        else if (opened_.count(name) == 0) status = SavedGameRequestStatus::BadInputError;
        else if (!engine::AtomicFile::Write(SavedGameFile(name), std::string(bytes.begin(), bytes.end()))) {
            status = SavedGameRequestStatus::InternalError;
        }
        if (callback) callback(status);
    });
}

void LocalGameServices::ReadBinaryData(const std::string& name, ReadCallback callback) {
    Later([this, name, callback = std::move(callback)] {
        SavedGameRequestStatus status = SavedGameRequestStatus::Success;
        // Stays empty on every failure, and also when there is no file to read: a saved game
        // opened but never committed answers Success with no bytes.
        std::vector<std::uint8_t> bytes;
        if (!authenticated_) status = SavedGameRequestStatus::AuthenticationError;
        else if (settings_.servicesFail) status = SavedGameRequestStatus::InternalError;
        else if (opened_.count(name) == 0) status = SavedGameRequestStatus::BadInputError;
        else if (std::optional<std::string> text = engine::AtomicFile::Read(SavedGameFile(name))) {
            bytes.assign(text->begin(), text->end());
        }
        if (callback) callback(status, std::move(bytes));
    });
}

}  // namespace game
