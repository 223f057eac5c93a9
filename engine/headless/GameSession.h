#pragma once
// One run of the game from the command line, shared by the headless runner and
// the window: it applies the options (device, data folder and store, resources,
// seed), makes the engine and starts the game (through the start-up flow, or
// with --start-scene straight into one screen, after the sign-in has answered
// or 5 s have passed; --start-scene with the first scene is a plain start), and plays a script, if there is
// one, one frame at a time. The loop that owns the frames calls
//
//   if (session.Start()) while (session.BeginFrame()) { engine.Frame(dt); session.EndFrame(dt); }
//   return session.exitCode();
//
// A window feeds its own input between BeginFrame and the frame, and sets the
// screen size to its own after Start() when --screen did not give one.
//
// Exit codes: 0 the script (or the frame budget without one) ran to its end;
// 1 an `expect` failed; 2 a bad command line or script, a point that names no
// object, or resources that could not be read; 3 --max-frames cut the script short.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Vector2.h"
#include "engine/headless/Options.h"
#include "engine/headless/Script.h"

namespace engine {

class Engine;
class Soak;

class GameSession {
public:
    // What the game brings: its scenes, the first scene of a normal start, the
    // managers scene, and the packed assets.
    struct Game {
        std::function<void()> registerScenes;
        std::string firstScene;
        std::string managersScene;
        std::filesystem::path packedAssets;
        // For soak runs: what must always hold, checked after every action;
        // the broken rule's description, or empty when all hold.
        std::function<std::string()> invariants;
    };
    // Draws the current frame into a PNG file of the screen's size; false when
    // it could not be written.
    using ScreenshotHook = std::function<bool(const std::filesystem::path& file)>;

    enum ExitCode : int { kOk = 0, kExpectFailed = 1, kBadInput = 2, kFrameLimit = 3 };
    static constexpr const char* kStoreFileName = "settings.store";

    GameSession(Options options, Game game, std::ostream& out, std::ostream& err);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Reads the script and sets everything up. False when the run is already
    // over (a bad script or folder): see exitCode().
    bool Start();
    // Before each frame: runs the script up to the line that takes this frame and
    // feeds its input. False when the run is over.
    bool BeginFrame();
    // After each frame, with its frame time: audio, quit requests, failed reads.
    void EndFrame(float deltaTime);
    // Ends the run early (the window was closed): the app's quit and a flush.
    void Finish(int exitCode);
    // The app's pause or resume (scripted, or the window losing or regaining the
    // focus); a pause flushes the store.
    void Pause(bool paused);

    [[nodiscard]] int exitCode() const { return exitCode_; }
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] const Options& options() const { return options_; }
    [[nodiscard]] long long framesRun() const { return framesRun_; }

    // The backend that can draw sets this; without it a screenshot logs one warning.
    void SetScreenshotHook(ScreenshotHook hook) { screenshotHook_ = std::move(hook); }

    // The whole state as `dump` writes it.
    [[nodiscard]] static Json Dump();
    // The screen point a script POINT stands for, or nullopt and the reason.
    [[nodiscard]] static std::optional<Vector2> ResolvePoint(const ScriptPoint& point, std::string* why);
    // The per-user data folder of the game: "nonogram" in $XDG_DATA_HOME, else
    // in ~/.local/share.
    [[nodiscard]] static std::filesystem::path DefaultDataDir();
    // The same from the two variables' values (either may be null).
    [[nodiscard]] static std::filesystem::path DataDirUnder(const char* xdgDataHome, const char* home);

private:
    enum class Phase { SignIn, Managers, Script };

    bool Fail(int code, const std::string& message);
    bool LoadScript();
    bool NextSoakAction();
    bool Setup();
    bool NeedFrame();
    bool Query(const ScriptLine& line, const ScriptAction& action);
    bool Input(const ScriptLine& line);
    void PushSecondHalves();
    void Quit();
    void StopAfterQuit(const ScriptLine& line);
    void CheckReads();

    Options options_;
    Game game_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<Engine> engine_;
    ScreenshotHook screenshotHook_;
    bool warnedScreenshot_ = false;

    std::unique_ptr<Soak> soak_;
    long long soakDone_ = 0;
    std::vector<std::string> soakRecent_;
    std::map<std::string, long long> soakScenes_;  // actions played on each screen  // the last actions' lines, shown when a rule breaks
    Script script_;
    bool hasScript_ = false;
    std::size_t nextLine_ = 0;
    const ScriptLine* frameLine_ = nullptr;  // the line whose frames are running
    long long waitFrames_ = 0;                // frames still to run for `wait N`
    std::optional<double> waitUntil_;          // game time that ends `wait Ns`
    std::vector<ScriptAction> secondHalves_;
    long long frameLimit_ = -1;  // -1: none
    long long framesRun_ = 0;

    Phase phase_ = Phase::Script;
    std::shared_ptr<bool> signedIn_;
    bool quitDone_ = false;
    bool finished_ = false;
    int exitCode_ = kOk;
};

}  // namespace engine
