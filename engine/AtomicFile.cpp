/*
 * Builds whole-file replacement from POSIX calls: Write fills the temporary file, syncs it,
 * renames it over the target and then syncs the folder, calling the step hook along the way.
 * WriteProblem probes the same temporary path without touching the target, and SetAside combines
 * Read and Write to keep copies. The hook is a single global shared by every write.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

// write may accept only part of the data: if 4096 of 10000 bytes go through, the next call starts
// there with 5904 left. An interrupted call is retried, and empty content succeeds without
// writing.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

AtomicFile::StepHook g_stepHook = nullptr;

void Step(std::string_view step, const std::filesystem::path& file) {
    if (g_stepHook != nullptr) g_stepHook(step, file);
}

// Makes the rename itself durable, since the new name is an entry in the folder. Best effort: the
// file is already replaced, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::string* error) {
    const auto fail = [&](int code) {
        if (error != nullptr) {
            *error = std::strerror(code);
        } else {
            engine::Log::Error("Could not write " + file.filename().string() + ": " + std::strerror(code));
        }
        return false;
    };
    const std::filesystem::path temp = TempOf(file);
    Step("open", file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    bool written = WriteAll(fd, content);
    Step("written", file);
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    written = written && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno; a close error is reported only if nothing
    // failed earlier.
    int savedErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (written) Step("synced", file);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        // Read before unlink can change errno. rename runs only when written is true, so errno is
        // its error only in that case.
        const int code = written ? errno : savedErrno;
        ::unlink(temp.c_str());
        return fail(code);
    }
    Step("renamed", file);
    SyncFolder(file.parent_path());
    return true;
}

void AtomicFile::SetStepHook(StepHook hook) { g_stepHook = hook; }

std::filesystem::path AtomicFile::TempOf(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".new";
    return temp;
}

bool AtomicFile::RemoveStaleTemp(const std::filesystem::path& file) {
    const std::filesystem::path temp = TempOf(file);
    std::error_code ec;
    // A folder under the temporary name is left alone, and an error while checking counts as no
    // file.
    if (!std::filesystem::is_regular_file(temp, ec)) return false;
    return std::filesystem::remove(temp, ec);
}

std::optional<std::string> AtomicFile::WriteProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return std::string(std::filesystem::is_directory(status) ? "a folder" : "something other than a file") +
               " is in its place";
    }
    const std::filesystem::path temp = TempOf(file);
    // O_EXCL keeps the probe from truncating an existing temporary file. A leftover one is
    // therefore reported as a problem, so RemoveStaleTemp has to come first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST && std::filesystem::is_directory(temp, ec)) return temp.filename().string() + " is a folder";
        return std::string(std::strerror(errno));
    }
    ::close(fd);
    ::unlink(temp.c_str());
    return std::nullopt;
}

std::optional<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& file, std::string_view content) {
    constexpr int kMostCopies = 1000;
    for (int n = 1; n <= kMostCopies; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? std::string(".bad") : ".bad." + std::to_string(n);
        std::error_code ec;
        // A name that cannot be checked counts as taken. The search ends at the first free name,
        // so an equal copy beyond a gap is not found.
        if (std::filesystem::exists(aside, ec) || ec) {
            if (std::optional<std::string> earlier = Read(aside); earlier && *earlier == content) return aside;
            continue;
        }
        std::string error;
        if (!Write(aside, content, &error)) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

// An empty file gives an empty string, not nullopt, so callers can tell it from one that cannot be
// read.
std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
