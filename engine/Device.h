#pragma once
// What the game asks of the phone it runs on: the system language, the private
// data folder, the screen size and safe area, opening a URL, quitting, keeping
// the screen awake and the frame rate. The backend fills it in at start; every
// value can be set from the command line, so tests can play any device.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rect.h"

namespace engine {

class Device {
public:
    [[nodiscard]] static Device& Main();
    // Back to a 1080 x 1920 English device with nothing requested.
    void Reset();

    // Two-letter language code ("en", "ja", "ko", "de", ...).
    [[nodiscard]] const std::string& language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    // The language code of a POSIX locale text ("ja_JP.UTF-8" is "ja"); "en" for
    // the C locale and for anything unreadable.
    [[nodiscard]] static std::string LanguageFromLocale(std::string_view locale);
    // From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    [[nodiscard]] static std::string SystemLanguage();

    // The app's private data folder (the saved boards, the local game services).
    [[nodiscard]] const std::filesystem::path& dataPath() const { return dataPath_; }
    void SetDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }

    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    // In screen pixels, origin bottom-left; the whole screen unless set.
    [[nodiscard]] Rect safeArea() const;
    void SetSafeArea(Rect area);
    void ClearSafeArea() { hasSafeArea_ = false; }

    // Opens the page (the store page): every URL is kept and logged; the window
    // backend also hands it to the system.
    void OpenURL(std::string_view url);
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void SetUrlHandler(std::function<void(const std::string&)> handler) { urlHandler_ = std::move(handler); }

    // The game asks to end the app; the backend stops its loop.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    [[nodiscard]] bool keepAwake() const { return keepAwake_; }
    void SetKeepAwake(bool keepAwake) { keepAwake_ = keepAwake; }
    // Frames per second the game asks for; -1 until it asks.
    [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

private:
    std::string language_ = "en";
    std::filesystem::path dataPath_;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    Rect safeArea_;
    bool hasSafeArea_ = false;
    std::vector<std::string> openedUrls_;
    std::function<void(const std::string&)> urlHandler_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace engine
