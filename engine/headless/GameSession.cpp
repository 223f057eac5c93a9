/*
 * Drives the game frame by frame from a script, from generated soak actions or with no input of
 * its own, and settles the exit code. Start() loads the script and sets up the engine; after that
 * BeginFrame() feeds the input that is due and tells whether a frame is to run, and EndFrame()
 * counts that frame and deals with quits and failed reads. With a start scene, phase_ leads from
 * the sign-in through the managers scene to the script; a plain start is in the script phase at
 * once. Endings go through Finish(), whose first exit code stands.
 */
#include "engine/headless/GameSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/AudioChannel.h"
#include "engine/AudioDevice.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/headless/ScriptExpect.h"
#include "engine/headless/ScriptParser.h"
#include "engine/headless/Soak.h"

namespace engine {
namespace {

constexpr int kHeadlessWidth = 1080;
// A sign-in that has not answered by then is given up: the run goes on offline.
constexpr double kSignInTimeOut = 5.0;
constexpr int kHeadlessHeight = 1920;

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // For the last part slash is npos, and the length still reaches past the end, so substr
        // takes the rest. Even an empty path gives one part, which lets MatchesPath use back()
        // freely.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// An object named like the path's last part, active, with the path's other
// names on active objects above it, in order.
bool MatchesPath(GameObject* go, const std::vector<std::string>& parts) {
    if (!go->activeInHierarchy() || go->name() != parts.back()) return false;
    std::size_t want = parts.size() - 1;
    for (Transform* up = go->transform()->parent(); up != nullptr && want > 0; up = up->parent()) {
        // Other objects may lie between the names: "Menu/Ok" matches an Ok in a Panel in a Menu.
        // Reaching the root with names left over is no match.
        if (up->gameObject()->name() == parts[want - 1]) --want;
    }
    return want == 0;
}

// The object a script names: of those that match, the one drawn on top (by the
// last thing drawn of it or below it); objects that draw nothing come after, in
// hierarchy order.
GameObject* FindTopmost(const std::string& path) {
    const std::vector<std::string> parts = SplitPath(path);
    std::vector<GameObject*> matches;
    Engine::Current().ForEachObject([&](GameObject* go) {
        if (MatchesPath(go, parts)) matches.push_back(go);
    });
    // With one match or none there is nothing to rank, so the draw list is not built.
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front();
    std::map<GameObject*, int> lastDrawn;
    std::vector<DrawItem> items = DrawList::Build();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<std::size_t>(i)].component == nullptr) continue;
        for (Transform* t = items[static_cast<std::size_t>(i)].component->transform(); t != nullptr; t = t->parent()) {
            // Each item marks its own object and everything above it, and later items overwrite
            // earlier ones. An object that draws nothing itself thus ranks by its last drawn
            // child.
            lastDrawn[t->gameObject()] = i;
        }
    }
    GameObject* best = nullptr;
    int bestIndex = -1;
    for (GameObject* go : matches) {
        auto it = lastDrawn.find(go);
        int index = it == lastDrawn.end() ? -1 : it->second;
        // The strict comparison keeps the first match in hierarchy order on a tie, as among
        // objects that draw nothing, which all have -1. Of the indexes -1, 4 and 7, the one with 7
        // is chosen.
        if (best == nullptr || index > bestIndex) {
            best = go;
            bestIndex = index;
        }
    }
    return best;
}

Json DefaultAudio() {
    // Until the sound manager describes its own channels: the first looping
    // channel is the music, the others are effects.
    Json audio = Json::MakeObject();
    Json bgm = Json::MakeObject();
    // Set in advance, so the three members are there for a script to query even with no looping
    // channel.
    bgm.Set("clip", "");
    bgm.Set("volume", 0);
    bgm.Set("playing", false);
    Json efx = Json::MakeArray();
    bool haveBgm = false;
    for (const AudioChannel* channel : AudioDevice::Current().channels()) {
        std::string clip = channel->clip() ? channel->clip()->name : "";
        // The first looping channel is taken even when it is not playing. A second one counts as
        // an effect, and only while it plays.
        if (channel->loop() && !haveBgm) {
            haveBgm = true;
            bgm.Set("clip", clip);
            bgm.Set("volume", channel->volume());
            bgm.Set("playing", channel->isPlaying());
        } else if (channel->isPlaying()) {
            efx.Push(clip);
        }
    }
    audio.Set("bgm", std::move(bgm));
    audio.Set("efx", std::move(efx));
    return audio;
}

Json DeviceSection() {
    const Device& device = Device::Main();
    Json section = Json::MakeObject();
    section.Set("language", device.language());
    section.Set("screen", Json(Json::Array{device.screenWidth(), device.screenHeight()}));
    Rect safe = device.safeArea();
    section.Set("safeArea", Json(Json::Array{safe.x, safe.y, safe.width, safe.height}));
    Json urls = Json::MakeArray();
    for (const std::string& url : device.openedUrls()) urls.Push(url);
    section.Set("urls", std::move(urls));
    section.Set("keepAwake", device.keepAwake());
    section.Set("frameRate", device.targetFrameRate());
    return section;
}

std::optional<KeyCode> ScriptKey(const std::string& name) {
    if (name == "back") return KeyCode::Escape;  // the phone's back key
    return KeyFromName(name);
}

}  // namespace

GameSession::GameSession(Options options, Game game, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), game_(std::move(game)), out_(out), err_(err) {}

// Defined here, where Soak and Engine are complete types, which destroying them through a
// unique_ptr needs.
GameSession::~GameSession() = default;

std::filesystem::path GameSession::DefaultDataDir() {
    return DataDirUnder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path GameSession::DataDirUnder(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid and ignored, as the desktop's rules say.
    fs::path base;
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        // With XDG_DATA_HOME at /data the result is /data/nonogram; with only HOME at /home/user
        // it is /home/user/.local/share/nonogram.
        base = xdgDataHome;
    } else if (home != nullptr && fs::path(home).is_absolute()) {
        base = fs::path(home) / ".local" / "share";
    } else {
        // With no absolute base the working directory serves, and the move from the deeper folder
        // is skipped.
        return fs::current_path() / "nonogram-data";
    }
    const fs::path folder = base / "nonogram";
    // Earlier builds kept the data one folder deeper; move it up, never over a
    // file the folder already has.
    const fs::path older = folder / "nonogram";
    std::error_code ec;
    if (fs::is_directory(older, ec)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(older, ec)) {
            const fs::path target = folder / entry.path().filename();
            // A file whose name is already taken stays in the deeper folder, and so does one that
            // cannot be moved.
            if (!fs::exists(target, ec)) fs::rename(entry.path(), target, ec);
        }
        // Left in place while anything remains in it, so a file that stayed behind is not lost.
        if (fs::is_empty(older, ec)) fs::remove(older, ec);
    }
    return folder;
}

// Returns false so that a caller can report and stop in one statement. After an earlier ending the
// message still prints, but the exit code no longer changes.
bool GameSession::Fail(int code, const std::string& message) {
    if (!message.empty()) err_ << message << std::endl;
    Finish(code);
    return false;
}

void GameSession::Finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    exitCode_ = exitCode;
    // A failure before Setup() has made the engine leaves nothing to quit, and the store may not
    // be open yet.
    if (engine_) Quit();
}

bool GameSession::Start() {
    // The script comes first, so one that does not parse ends the run before Setup() creates the
    // data folder.
    if (!LoadScript() || !Setup()) return false;
    return true;
}

bool GameSession::LoadScript() {
    // A soak takes precedence over a script. script_ stays empty here, and the first BeginFrame()
    // to reach its end fetches the first action.
    if (options_.soak > 0) {
        soak_ = std::make_unique<Soak>(options_.seed.value_or(1));
        hasScript_ = true;
        return true;
    }
    // No script is no error: the run then goes on until the game quits or the frame limit is
    // reached.
    if (options_.script.empty()) return true;
    std::string text;
    if (options_.script == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        std::ifstream in(options_.script, std::ios::binary);
        if (!in) return Fail(kBadInput, "Cannot read the script " + options_.script);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    ScriptError error;
    std::optional<Script> script = ScriptParser::Parse(text, &error);
    if (!script) {
        std::string name = options_.script == "-" ? "(standard input)" : options_.script;
        return Fail(kBadInput, "Script " + name + ", " + error.Describe());
    }
    script_ = std::move(*script);
    hasScript_ = true;
    return true;
}

bool GameSession::Setup() {
    std::error_code ec;
    if (!std::filesystem::is_directory(game_.packedAssets, ec)) {
        return Fail(kBadInput, "The packed assets are missing: " + game_.packedAssets.string());
    }
    if (!options_.assets.empty() && !std::filesystem::is_directory(options_.assets, ec)) {
        return Fail(kBadInput, "--assets " + options_.assets.string() + ": no such folder");
    }
    std::filesystem::path dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::filesystem::create_directories(dataDir, ec);
    // The folder itself is the test, not the error code of creating it, so a folder that was
    // already there passes.
    if (!std::filesystem::is_directory(dataDir, ec)) {
        return Fail(kBadInput, "--data-dir " + dataDir.string() + ": cannot make the folder");
    }

    Device& device = Device::Main();
    // The device is shared by the whole process, so it is reset before this session's settings go
    // in, not after.
    device.Reset();
    device.SetLanguage(options_.language.empty() ? Device::SystemLanguage() : options_.language);
    device.SetDataPath(dataDir);
    int width = options_.screenWidth > 0 ? options_.screenWidth : kHeadlessWidth;
    int height = options_.screenHeight > 0 ? options_.screenHeight : kHeadlessHeight;
    device.SetScreenSize(width, height);
    if (options_.safeArea) device.SetSafeArea(*options_.safeArea);

    // Needs the data folder, which is known to exist by now.
    KeyValueStore::Open(dataDir / kStoreFileName);
    Resources::Main() = Resources(game_.packedAssets, options_.assets);
    // Without a given seed a headless run uses 1, so that it can be repeated, while a window takes
    // its seed from the clock.
    std::uint64_t seed = options_.seed.value_or(
        options_.headless ? 1u : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::Shared().Seed(seed);

    // Starting at the first scene is a plain start.
    if (options_.startScene == game_.firstScene) options_.startScene.clear();
    LaunchOptions& launch = LaunchOptions::Current();
    // Replaced as a whole, so no flag from an earlier session in the same process carries over.
    launch = LaunchOptions{};
    launch.startScene = options_.startScene;
    launch.puzzle = options_.puzzle;
    launch.signedOut = options_.signedOut;
    launch.servicesFail = options_.servicesFail;
    launch.servicesSilent = options_.servicesSilent;
    launch.adsNone = options_.adsNone;
    launch.adsQuick = options_.adsQuick;

    // A window run gets a limit only when one is asked for; NeedFrame() takes a negative limit to
    // mean none.
    if (options_.headless || options_.maxFrames) frameLimit_ = options_.frameLimit();

    engine_ = std::make_unique<Engine>();
    engine_->SetScreenSize(width, height);
    // Must come before the scene names are checked below, since IsRegistered can only find what
    // this call has registered.
    if (game_.registerScenes) game_.registerScenes();

    if (options_.startScene.empty()) {
        if (!SceneManager::IsRegistered(game_.firstScene)) {
            return Fail(kBadInput, "The first scene \"" + game_.firstScene + "\" is not registered");
        }
        SceneManager::LoadScene(game_.firstScene);
        phase_ = Phase::Script;
    } else {
        if (!SceneManager::IsRegistered(options_.startScene)) {
            return Fail(kBadInput, "--start-scene " + options_.startScene + ": no scene of that name");
        }
        if (!SceneManager::IsRegistered(game_.managersScene)) {
            return Fail(kBadInput, "The managers scene \"" + game_.managersScene + "\" is not registered");
        }
        // A script that quits at once has nothing to wait for: no sign-in, no
        // managers, no scene.
        const bool quitsAtOnce = hasScript_ && !script_.lines.empty() &&
                                 script_.lines.front().actions.front().kind == ScriptAction::Kind::Quit;
        // The first BeginFrame() then carries out the quit itself, so no frame runs. Queries after
        // the quit are still answered, with no scene loaded.
        if (quitsAtOnce) {
            phase_ = Phase::Script;
            CheckReads();
            return !finished_;
        }
        // The sign-in answers first, as at a normal start; the flag outlives the
        // session in case a late answer comes after it.
        signedIn_ = std::make_shared<bool>(false);
        // The callback holds the flag weakly: an answer that comes when the session is gone finds
        // no flag and does nothing.
        std::weak_ptr<bool> flag = signedIn_;
        GameHooks::StartSignIn([flag] {
            if (auto answered = flag.lock()) *answered = true;
        });
        phase_ = Phase::SignIn;
    }
    CheckReads();
    return !finished_;
}

bool GameSession::NeedFrame() {
    // Asked before a frame runs: with a limit of 60, the request made after 60 finished frames is
    // the one refused.
    if (frameLimit_ >= 0 && framesRun_ >= frameLimit_) {
        // Without a script the limit is the planned end and counts as success. With one, or while
        // still waiting for the sign-in or the managers, it means the run was cut short.
        if (!hasScript_ && phase_ == Phase::Script) {
            Finish(kOk);
            return false;
        }
        std::string where = frameLine_ ? " at line " + std::to_string(frameLine_->number) + ": " + frameLine_->text
                                       : " before the game had started";
        return Fail(kFrameLimit, "--max-frames " + std::to_string(frameLimit_) + " cut the run short" + where);
    }
    return true;
}

bool GameSession::BeginFrame() {
    if (finished_) return false;
    if (phase_ == Phase::SignIn) {
        // Frames keep running during the wait, as only they move game time on. The small margin
        // keeps rounding in the summed frame times from costing an extra frame.
        if (!*signedIn_ && engine_->time() < kSignInTimeOut - 1e-6) return NeedFrame();
        if (!*signedIn_) Log::Warning("Game services sign-in did not answer in 5 s; playing offline");
        // Make the managers and let them start for one frame.
        SceneManager::LoadScene(game_.managersScene);
        phase_ = Phase::Managers;
        return NeedFrame();
    }
    if (phase_ == Phase::Managers) {
        // The catalogue's managers have started now and can take the puzzle.
        if (options_.puzzle && !GameHooks::selectPuzzle()) {
            return Fail(kBadInput, "--puzzle: the game has no puzzle catalogue yet");
        }
        if (options_.puzzle && !GameHooks::selectPuzzle()(*options_.puzzle)) {
            return Fail(kBadInput, "--puzzle " + std::to_string(*options_.puzzle) + ": there is no such puzzle");
        }
        // No frame is spent on this step: control falls through, so the first script line goes
        // into the same frame.
        SceneManager::LoadScene(options_.startScene);
        phase_ = Phase::Script;
        CheckReads();
        if (finished_) return false;
    }

    // Any of these can only have been started by a script line, so frameLine_ is set here.
    if (quitDone_ && (waitFrames_ > 0 || waitUntil_ || !secondHalves_.empty())) {
        // The game quit in the middle of a line: no frames after the quit.
        StopAfterQuit(*frameLine_);
        return false;
    }
    if (!secondHalves_.empty()) {
        // The releases of a tap or key press get a frame of their own; pushed together with the
        // press, both would fall into one frame.
        PushSecondHalves();
        return NeedFrame();
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return NeedFrame();
    }
    if (waitUntil_) {
        // Game time, so a window whose frame times vary waits as long as a headless run.
        if (engine_->time() < *waitUntil_ - 1e-6) return NeedFrame();
        waitUntil_.reset();
    }
    // With no script, frames go on until the game quits, which then counts as success.
    if (!hasScript_) return quitDone_ ? (Finish(kOk), false) : NeedFrame();

    // Lines that need no frame, such as queries and empty waits, are worked through in a row until
    // one needs a frame or the script ends. nextLine_ moves on first, so no line runs twice.
    while (nextLine_ < script_.lines.size()) {
        const ScriptLine& line = script_.lines[nextLine_++];
        const ScriptAction& first = line.actions.front();
        using Kind = ScriptAction::Kind;
        // Queries look at the state the last frame left, use up no frame and are answered even
        // after a quit, which is why this test comes before the one for quitDone_.
        if (first.kind == Kind::Screenshot || first.kind == Kind::Dump || first.kind == Kind::Expect) {
            if (!Query(line, first)) return false;
            continue;
        }
        if (quitDone_) {
            StopAfterQuit(line);
            return false;
        }
        // Points into script_, so it is good only until script_ is replaced; NextSoakAction()
        // clears it for that reason.
        frameLine_ = &line;
        if (first.kind == Kind::WaitFrames) {
            if (first.frames <= 0) continue;
            // This call already gives one of the frames: a wait of 3 stores 2, and the next two
            // calls count that down to 0.
            waitFrames_ = first.frames - 1;
            return NeedFrame();
        }
        if (first.kind == Kind::WaitSeconds) {
            // Whole frames until that much game time has passed (0.5 s at 1/60 s is 30).
            if (first.seconds <= 1e-6) continue;
            waitUntil_ = engine_->time() + first.seconds;
            return NeedFrame();
        }
        if (!Input(line)) return false;
        if (quitDone_) continue;  // "quit" ends the frames; queries after it still run
        return NeedFrame();
    }
    // The new action is now script_, with nothing pending from the one before, so the same code
    // can run it from its first line.
    if (soak_ && !quitDone_ && NextSoakAction()) return BeginFrame();
    // A broken rule or an action that does not parse has already finished the run, so the summary
    // appears only when the actions ran out or the game quit.
    if (soak_ && !finished_) {
        out_ << "soak: " << soakDone_ << " actions" << (quitDone_ ? " (the game quit)" : "") << ", seed "
             << options_.seed.value_or(1) << ", " << framesRun_ << " frames: every rule held\nsoak: actions by screen:";
        for (const auto& [scene, count] : soakScenes_) out_ << " " << scene << " " << count;
        out_ << std::endl;
    }
    if (!finished_) Finish(kOk);
    return false;
}

bool GameSession::NextSoakAction() {
    // The last action has played out: what must hold, holds.
    if (soakDone_ > 0 && game_.invariants) {
        const std::string broken = game_.invariants();
        if (!broken.empty()) {
            std::ostringstream report;
            report << "soak: seed " << options_.seed.value_or(1) << ", action " << soakDone_ << " of "
                   << options_.soak << ", frame " << framesRun_ << ": " << broken << "\nthe last actions:";
            for (const std::string& text : soakRecent_) report << "\n  " << text;
            // Asks for only as many actions as were done, so that the replay ends with the one
            // after which the rule broke.
            report << "\nreplay: --soak " << soakDone_ << " --seed " << options_.seed.value_or(1);
            Fail(kExpectFailed, report.str());
            return false;
        }
    }
    if (soakDone_ >= options_.soak) return false;
    const std::vector<std::string> lines = soak_->Next();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ScriptError error;
    std::optional<Script> next = ScriptParser::Parse(text, &error);
    if (!next) {
        Fail(kBadInput, "soak: an action that does not parse: " + error.Describe());
        return false;
    }
    ++soakDone_;
    // Counted under the scene in which the action begins, even if it leads to another.
    ++soakScenes_[SceneManager::ActiveSceneName()];
    // Drops the newline added after the last line; those between the lines of one action stay.
    soakRecent_.push_back("action " + std::to_string(soakDone_) + ": " + text.substr(0, text.size() - 1));
    // Only the newest 12 are kept for the report, so a long soak does not grow the list.
    if (soakRecent_.size() > 12) soakRecent_.erase(soakRecent_.begin());
    frameLine_ = nullptr;  // it pointed into the action before
    script_ = std::move(*next);
    nextLine_ = 0;
    return true;
}

void GameSession::StopAfterQuit(const ScriptLine& line) {
    Log::Warning("The app has quit: the script stops at line " + std::to_string(line.number) + ": " + line.text);
    // A quit by the game is no failure, so the lines left over bring a warning but not an error
    // code.
    Finish(kOk);
}

void GameSession::EndFrame(float deltaTime) {
    ++framesRun_;
    // F12, pressed in the window or by a script: the frame just drawn, into the
    // screenshot folder (the data folder when none is given).
    if (Input::GetKeyDown(KeyCode::F12) && screenshotHook_) {
        std::filesystem::path folder = options_.screenshotDir.empty() ? Device::Main().dataPath() : options_.screenshotDir;
        std::error_code ec;
        // The error is not looked at here: without the folder the hook cannot write the file and
        // that is logged below.
        std::filesystem::create_directories(folder, ec);
        char name[40];
        // Frame 42 gives screenshot-000042.png. Larger numbers grow wider, and even 19 digits with
        // the fixed text fit into the 40 characters.
        std::snprintf(name, sizeof name, "screenshot-%06lld.png", engine_->frameCount());
        const std::filesystem::path file = folder / name;
        if (screenshotHook_(file)) {
            Log::Info("Screenshot saved: " + file.string());
        } else {
            Log::Error("Could not write the screenshot " + file.string());
        }
    }
    AudioDevice::Current().Update(deltaTime);
    // Either the engine or the device may have been asked to quit. The session is not finished by
    // this: BeginFrame() still answers the queries that follow and then settles the exit code.
    if (!quitDone_ && (engine_->quitRequested() || Device::Main().quitRequested())) Quit();
    CheckReads();
}

void GameSession::CheckReads() {
    // The count of failed reads does not go down here, so the finished_ test keeps one failure
    // from being reported again.
    if (finished_ || Resources::Main().failedReads() == 0) return;
    Fail(kBadInput, "Resources could not be read (see the log)");
}

void GameSession::Pause(bool paused) {
    engine_->Pause(paused);
    // On a phone a paused app can be ended without another call, so the store is written now and
    // not left to Quit().
    if (paused) KeyValueStore::Main().Save();
}

void GameSession::Quit() {
    // The script, EndFrame() and Finish() can all lead here, and the engine must be told only
    // once.
    if (quitDone_) return;
    quitDone_ = true;
    // Before the save, so that what the game stores while quitting is written too.
    engine_->Quit();
    KeyValueStore::Main().Save();
}

bool GameSession::Input(const ScriptLine& line) {
    using Kind = ScriptAction::Kind;
    // Resolve every point first, so a bad one feeds nothing.
    std::vector<Vector2> points(line.actions.size());
    for (std::size_t i = 0; i < line.actions.size(); ++i) {
        const ScriptAction& action = line.actions[i];
        if (action.kind == Kind::Down || action.kind == Kind::Move || action.kind == Kind::Up ||
            action.kind == Kind::Tap || action.kind == Kind::Wheel) {
            std::string why;
            // All points of a line are worked out before any of its input is pushed, so they refer
            // to the same state of the screen.
            std::optional<Vector2> point = ResolvePoint(action.point, &why);
            if (!point) return Fail(kBadInput, "line " + std::to_string(line.number) + ": " + line.text + ": " + why);
            points[i] = *point;
        }
    }
    for (std::size_t i = 0; i < line.actions.size(); ++i) {
        const ScriptAction& action = line.actions[i];
        Vector2 p = points[i];
        switch (action.kind) {
            case Kind::Down: Input::PushTouchDown(action.touch, p); break;
            case Kind::Move: Input::PushTouchMove(action.touch, p); break;
            case Kind::Up: Input::PushTouchUp(action.touch, p); break;
            case Kind::Tap: {
                Input::PushTouchDown(0, p);
                ScriptAction up = action;
                up.kind = Kind::Up;
                up.touch = 0;
                // The release is stored as the pixels found now, so it lands where the press did
                // even if the object moves or goes away in between.
                up.point = {ScriptPoint::Kind::Pixels, p.x, p.y, {}, 0, 0};
                secondHalves_.push_back(up);
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyPress: {
                // Ctrl goes down before the key and comes up after it, so the key is pressed and
                // released with Ctrl held.
                if (action.ctrl) Input::PushKeyDown(KeyCode::Ctrl);
                if (auto key = ScriptKey(action.key)) Input::PushKeyDown(*key);
                if (action.kind == Kind::KeyPress) {
                    ScriptAction up = action;
                    // The copy keeps the key name and the ctrl mark, which PushSecondHalves()
                    // needs to release the same keys.
                    up.kind = Kind::KeyUp;
                    secondHalves_.push_back(up);
                }
                break;
            }
            case Kind::KeyUp:
                if (auto key = ScriptKey(action.key)) Input::PushKeyUp(*key);
                if (action.ctrl) Input::PushKeyUp(KeyCode::Ctrl);
                break;
            case Kind::Wheel:
                // The pointer is moved first, so that the wheel turns over the point the script
                // names.
                Input::PushMouseMove(p);
                Input::PushWheel(static_cast<float>(action.notches));
                break;
            case Kind::Pause: Pause(true); break;
            case Kind::Resume: Pause(false); break;
            case Kind::Quit: Quit(); break;
            default: break;
        }
    }
    return true;
}

void GameSession::PushSecondHalves() {
    for (const ScriptAction& action : secondHalves_) {
        if (action.kind == ScriptAction::Kind::Up) {
            Input::PushTouchUp(action.touch, {action.point.x, action.point.y});
        } else {
            if (auto key = ScriptKey(action.key)) Input::PushKeyUp(*key);
            if (action.ctrl) Input::PushKeyUp(KeyCode::Ctrl);
        }
    }
    secondHalves_.clear();
}

// Returns false only when the run has been ended by Fail(), which tells BeginFrame() to stop.
bool GameSession::Query(const ScriptLine& line, const ScriptAction& action) {
    const std::string where = "line " + std::to_string(line.number) + ": " + line.text;
    switch (action.kind) {
        case ScriptAction::Kind::Dump: {
            std::string text = Dump().Serialize();
            if (action.name.empty()) {
                out_ << text << std::endl;
                return true;
            }
            std::ofstream file(action.name, std::ios::binary | std::ios::trunc);
            file << text << '\n';
            // Closing writes out what is still buffered, so the test below also catches an error
            // that shows only then, such as a full disk.
            file.close();
            if (!file) return Fail(kBadInput, where + ": cannot write " + action.name);
            return true;
        }
        case ScriptAction::Kind::Expect: {
            // Kept in a variable because actual points into it and is used again for the failure
            // message.
            Json dump = Dump();
            const Json* actual = dump.At(action.name);
            if (ScriptExpect::Holds(actual, action.op, action.value)) return true;
            return Fail(kExpectFailed, "Expect failed at " + where + "\n  expected: " + action.name + " " +
                                           ScriptExpect::OpText(action.op) + " " + action.value.Serialize() +
                                           "\n  actual:   " + ScriptExpect::Show(actual));
        }
        case ScriptAction::Kind::Screenshot: {
            if (!screenshotHook_) {
                // Warned about once, however many screenshots the script asks for; the script goes
                // on without them.
                if (!warnedScreenshot_) Log::Warning("Screenshots need the software renderer; none is taken");
                warnedScreenshot_ = true;
                return true;
            }
            std::filesystem::path folder = options_.screenshotDir;
            std::error_code ec;
            // With no folder given, the name is taken relative to the working directory.
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);
            std::filesystem::path file = folder / (action.name + ".png");
            // A picture that cannot be written is logged and the run goes on, unlike a dump that
            // cannot be written, which ends it.
            if (!screenshotHook_(file)) Log::Error("Could not write the screenshot " + file.string());
            return true;
        }
        default: return true;
    }
}

std::optional<Vector2> GameSession::ResolvePoint(const ScriptPoint& point, std::string* why) {
    switch (point.kind) {
        case ScriptPoint::Kind::Pixels: return Vector2{point.x, point.y};
        case ScriptPoint::Kind::Cell: {
            const GameHooks::CellPoint& hook = GameHooks::cellPoint();
            if (!hook) {
                *why = "there is no board to find cells on yet";
                return std::nullopt;
            }
            std::optional<Vector2> p = hook(point.cellX, point.cellY);
            if (!p) *why = "no board is open, or it has no such cell";
            return p;
        }
        case ScriptPoint::Kind::Object: {
            GameObject* go = FindTopmost(point.object);
            if (go == nullptr) {
                *why = "no active object named \"" + point.object + "\"";
                return std::nullopt;
            }
            // A UI element is hit at the middle of its rectangle on the screen. Any other object
            // is hit where the main camera shows its position.
            if (RectTransform* rect = go->rectTransform()) return rect->ScreenRect().center();
            Camera* camera = Camera::main();
            if (camera == nullptr) {
                *why = "\"" + point.object + "\" is not a UI element and no camera sees it";
                return std::nullopt;
            }
            Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
            return Vector2{screen.x, screen.y};
        }
    }
    return std::nullopt;
}

Json GameSession::Dump() {
    Engine& engine = Engine::Current();
    Json dump = Json::MakeObject();
    dump.Set("frame", Json(engine.frameCount()));
    dump.Set("time", Json(engine.time()));
    dump.Set("scene", SceneManager::ActiveSceneName());
    Json popups = StateDump::Section("popups");
    // A section the game has not registered appears empty rather than missing, so scripts can
    // query it from the first frame.
    dump.Set("popups", popups.isNull() ? Json::MakeArray() : std::move(popups));
    Json settings = StateDump::Section("settings");
    dump.Set("settings", settings.isNull() ? Json::MakeObject() : std::move(settings));

    Json store = Json::MakeObject();
    for (const auto& [key, value] : KeyValueStore::Main().entries()) {
        // An entry is taken to be an int or a string; std::get would throw for any other type.
        if (const int* n = std::get_if<int>(&value)) {
            store.Set(key, *n);
        } else {
            store.Set(key, std::get<std::string>(value));
        }
    }
    dump.Set("store", std::move(store));

    Json log = Json::MakeArray();
    for (const LogLine& line : Log::Lines()) {
        Json entry = Json::MakeObject();
        entry.Set("level", Log::LevelName(line.level));
        entry.Set("text", line.text);
        log.Push(std::move(entry));
    }
    dump.Set("log", std::move(log));

    Json audio = StateDump::Section("audio");
    dump.Set("audio", audio.isNull() ? DefaultAudio() : std::move(audio));
    dump.Set("device", DeviceSection());
    // "board" while a board exists, then whatever else the game registered.
    const Json sections = StateDump::Sections();
    for (const Json::Member& member : sections.AsObject()) {
        // Sections written above are not replaced, so a section the game registers as "frame" or
        // "store" cannot hide the session's own. It also skips popups, settings and audio, which
        // are already in.
        if (dump.Find(member.first) == nullptr) dump.Set(member.first, member.second);
    }
    return dump;
}

}  // namespace engine
