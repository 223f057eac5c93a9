#pragma once
// The game's log: information, warning and error lines. Every line is kept
// (tests and the headless dump read them) and echoed to standard error.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Every line written since the last Clear(), oldest first.
    [[nodiscard]] static const std::vector<LogLine>& Lines();
    static void Clear();
    // Echo to standard error (on by default; tests may turn it off).
    static void SetEcho(bool echo);

    [[nodiscard]] static const char* LevelName(LogLevel level);
};

}  // namespace engine
