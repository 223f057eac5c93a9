/*
 * Keeps the device state shared through Main() and derives a language code from the environment.
 * Most setters just store a value for others to read, while OpenURL also calls the handler if
 * there is one.
 */
#include "engine/Device.h"

#include <cctype>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

Device& Device::Main() {
    static Device device;
    return device;
}

// Also drops the URL handler, data path and opened URLs; references from Main() stay valid.
void Device::Reset() { *this = Device(); }

std::string Device::LanguageFromLocale(std::string_view locale) {
    std::size_t end = 0;
    while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end]))) ++end;
    // Counts leading letters: "ja_JP.UTF-8" has 2 and passes, "C" has 1 and "POSIX" 5, so both
    // give "en".
    if (end < 2 || end > 3) return "en";
    std::string code;
    for (std::size_t i = 0; i < end; ++i) code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    return code;
}

std::string Device::SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, and the search moves on.
        if (value && *value) return LanguageFromLocale(value);
    }
    return "en";
}

void Device::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

Rect Device::safeArea() const {
    if (hasSafeArea_) return safeArea_;
    return {0.0f, 0.0f, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

void Device::SetSafeArea(Rect area) {
    safeArea_ = area;
    hasSafeArea_ = true;
}

void Device::OpenURL(std::string_view url) {
    openedUrls_.emplace_back(url);
    Log::Info("OpenURL " + std::string(url));
    if (urlHandler_) urlHandler_(openedUrls_.back());
}

}  // namespace engine
