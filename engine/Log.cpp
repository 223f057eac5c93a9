/*
 * Keeps log lines in one process-wide state, which Write() appends to and the other calls read,
 * empty or switch. The state is built on first use, so logging works even from another unit's
 * static initialisation.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    state.lines.push_back({level, std::string(text)});
    if (state.echo) {
        // The precision argument bounds the print, because a string_view need not end in a null
        // character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
}

// This is the live list, so a later Write() may invalidate iterators into it.
const std::vector<LogLine>& Log::Lines() { return State().lines; }

void Log::Clear() { State().lines.clear(); }

void Log::SetEcho(bool echo) { State().echo = echo; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace engine
