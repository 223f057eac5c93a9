#include "engine/sdl/WindowApp.h"

#include <string>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>
#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Device.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ScreenFit.h"
#include "engine/StateDump.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/WindowInput.h"
#include "engine/sdl/WindowPlacement.h"

namespace engine {
namespace {

// The window, its renderer and the mapping between window pixels and the game's screen.
class Window {
public:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool fixedScreen, int screenWidth, int screenHeight)
        : window_(window), renderer_(renderer), drawer_(std::make_unique<Renderer>(renderer)),
          fixedScreen_(fixedScreen), screenWidth_(screenWidth), screenHeight_(screenHeight) {
        // What the window has drawn lives on the graphics side only.
        drawer_->SetReleaseUploadedPictures(true);
    }
    ~Window() {
        drawer_.reset();
        if (target_ != nullptr) SDL_DestroyTexture(target_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }

    // Places the game's screen in the window after a change of size; true when
    // the game's screen itself changed size.
    bool Layout() {
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(renderer_, &dw, &dh);
        bool changed = false;
        Rect fit;
        if (fixedScreen_) {
            fit = ScreenFit::Fit(static_cast<float>(dw), static_cast<float>(dh), static_cast<float>(screenWidth_),
                                 static_cast<float>(screenHeight_));
        } else {
            // The game's screen is the whole window, whatever its shape: every
            // screen fills it (no bars at the sides of a landscape window).
            fit = Rect(0.0f, 0.0f, static_cast<float>(dw), static_cast<float>(dh));
            int w = std::max(1, static_cast<int>(std::lround(fit.width)));
            int h = std::max(1, static_cast<int>(std::lround(fit.height)));
            changed = w != screenWidth_ || h != screenHeight_;
            screenWidth_ = w;
            screenHeight_ = h;
        }
        int vw = std::max(1, static_cast<int>(std::lround(fit.width)));
        int vh = std::max(1, static_cast<int>(std::lround(fit.height)));
        // A screen shown pixel for pixel is drawn straight into the window.
        if (vw == screenWidth_ - 1 || vw == screenWidth_ + 1) vw = screenWidth_;
        if (vh == screenHeight_ - 1 || vh == screenHeight_ + 1) vh = screenHeight_;
        viewport_ = {(dw - vw) / 2, (dh - vh) / 2, vw, vh};
        direct_ = vw == screenWidth_ && vh == screenHeight_;
        if (!direct_ && target_ == nullptr) {
            target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screenWidth_,
                                        screenHeight_);
            if (target_ != nullptr) SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
        }
        SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
        outputWidth_ = dw;
        outputHeight_ = dh;
        stale_ = true;
        return changed;
    }

    // The render step of a frame: the game's picture is drawn only when it
    // differs from the one the window shows (or the window lost that one: a
    // resize, an expose, a text shown by a stand-in); otherwise the window keeps
    // showing it, and nothing is drawn or presented.
    void RenderStep() {
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
            stale_ = true;  // nothing shows: draw again when it does
            return;
        }
        Transform::Still still;
        std::vector<DrawItem> items = DrawList::Build();
        const std::uint64_t digest = DrawList::Digest(items);
        const Rect safe = Device::Main().safeArea();
        if (!stale_ && shown_ == digest && safe == shownSafe_) return;
        DrawScreen(items);
        shown_ = digest;
        shownSafe_ = safe;
        stale_ = drawer_->drewStandIn();
        ++framesDrawn_;
    }

    // Lets go of what the renderer holds for pictures and texts gone.
    void ReleaseUnused() { drawer_->Sweep(); }

    // What the window shows must be drawn again at the next frame.
    void Invalidate() { stale_ = true; }
    // Frames whose picture was drawn (and presented) so far.
    [[nodiscard]] long long framesDrawn() const { return framesDrawn_; }

    // Presents the picture drawn in this frame, if one was.
    void Present() {
        if (!drawn_) return;
        if (!direct_ && target_ != nullptr) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetViewport(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, target_, nullptr, &viewport_);
        }
        SDL_RenderPresent(renderer_);
        drawn_ = false;
    }

    // The game's screen as it stands, read back from what the window draws.
    bool SavePicture(const std::filesystem::path& file) {
        drawer_->SetExactTexts(true);
        {
            Transform::Still still;
            DrawScreen(DrawList::Build());
        }
        drawer_->SetExactTexts(false);
        bool ok = SaveRendererPicture(renderer_, file);
        drawn_ = false;
        return ok;
    }

    // A point of the window (event coordinates, or fractions for fingers) on the
    // game's screen: pixel centres, origin bottom-left.
    [[nodiscard]] Vector2 FromWindow(float x, float y, bool fractions) const {
        float px = fractions ? x * static_cast<float>(outputWidth_)
                             : (x + 0.5f) * static_cast<float>(outputWidth_) / static_cast<float>(std::max(1, windowWidth_));
        float py = fractions ? y * static_cast<float>(outputHeight_)
                             : (y + 0.5f) * static_cast<float>(outputHeight_) / static_cast<float>(std::max(1, windowHeight_));
        float sx = static_cast<float>(screenWidth_) / static_cast<float>(viewport_.w);
        float sy = static_cast<float>(screenHeight_) / static_cast<float>(viewport_.h);
        return {(px - static_cast<float>(viewport_.x)) * sx,
                static_cast<float>(screenHeight_) - (py - static_cast<float>(viewport_.y)) * sy};
    }

private:
    // Draws the items (into the window, or into the screen texture when it is
    // scaled); what the window shows is finished by Present().
    void DrawScreen(const std::vector<DrawItem>& items) {
        if (direct_ || target_ == nullptr) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetViewport(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderSetViewport(renderer_, &viewport_);
        } else {
            SDL_SetRenderTarget(renderer_, target_);
            SDL_RenderSetViewport(renderer_, nullptr);
        }
        drawer_->DrawFrame(items);
        drawer_->DrawUnsafeArea(Device::Main().safeArea(), screenWidth_, screenHeight_);
        drawn_ = true;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Renderer> drawer_;
    SDL_Texture* target_ = nullptr;
    bool fixedScreen_;
    int screenWidth_;
    int screenHeight_;
    SDL_Rect viewport_{0, 0, 1, 1};
    bool direct_ = true;
    bool drawn_ = false;
    bool stale_ = true;         // the window's picture must be drawn again
    std::uint64_t shown_ = 0;   // the digest of the picture the window shows
    Rect shownSafe_;
    long long framesDrawn_ = 0;
    int windowWidth_ = 1, windowHeight_ = 1, outputWidth_ = 1, outputHeight_ = 1;
};

// Keeps frames on a steady beat of the frame rate the game asks for, sleeping
// (never spinning) until the next one. A faster display does not make the game
// run faster, since each frame advances game time by a fixed step.
// The name of an accelerated renderer's graphics library when it draws on the
// processor (no graphics card: a software rasteriser behind its calls), else
// empty. An explicit choice of renderer (SDL_RENDER_DRIVER) is left alone.
std::string ProcessorDrawer(SDL_Renderer* renderer) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen != nullptr && chosen[0] != '\0') return "";
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "";
    if (std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (text == nullptr) return "";
    const std::string drawer = reinterpret_cast<const char*>(text);
    for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (drawer.find(rasteriser) != std::string::npos) return drawer;
    }
    return "";
}

// Processor seconds used so far by this thread (the game's: its frames, its
// drawing calls, and whatever the graphics driver does on it) and by the whole
// process (the driver's own threads too).
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// When the scene showing now first showed, counted from the start of the run:
// the cost of getting there (start-up to the title menu, say), in processor and
// in wall-clock seconds; the waits of the opening clip and of the start-up's
// hold are wall-clock time only.
struct SceneArrival {
    std::string scene;
    double threadCpu = 0.0;
    double processCpu = 0.0;
    double wall = 0.0;
};

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    FramePacer() : next_(Clock::now()) {}
    void Wait(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(1'000'000'000LL / std::max(1, framesPerSecond));
        next_ += period;
        const Clock::time_point now = Clock::now();
        if (now >= next_) {
            if (now - next_ > period) next_ = now;  // too far behind: start a new beat
            return;
        }
        std::this_thread::sleep_until(next_);
    }

private:
    Clock::time_point next_;
};

}  // namespace

std::string WindowApp::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    if (locales != nullptr && locales[0].language != nullptr) {
        std::string first = locales[0].language;
        for (char& ch : first) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (first == "ko" || first == "ja") code = first;
    }
    SDL_free(locales);
    return code;
}

int WindowApp::Run(const Options& given, const GameSession::Game& game) {
    const double startThreadCpu = ThreadCpuSeconds();
    const double startProcessCpu = ProcessCpuSeconds();
    const auto startWall = std::chrono::steady_clock::now();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Drawn in software, the picture goes to the window as it is, not through
    // a graphics-library texture (which loads a whole graphics driver to copy it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "nonogram: no window: " << SDL_GetError() << "\n";
        return kNoWindow;
    }
    // Without a display SDL falls back to an invisible off-screen window, and the
    // game would run unseen forever. Only a driver asked for by name may be one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        std::cerr << "nonogram: no display to open a window on (start a desktop session, or run with --headless)\n";
        SDL_Quit();
        return kNoWindow;
    }
    Options options = given;
    if (options.language.empty()) options.language = PreferredLanguage();
    bool fixedScreen = options.screenWidth > 0 && options.screenHeight > 0;
    int width = fixedScreen ? options.screenWidth : kDefaultWidth;
    int height = fixedScreen ? options.screenHeight : kDefaultHeight;

    // The window comes back where the player left it, unless --screen fixes its size.
    const std::filesystem::path dataDir = options.dataDir.empty() ? GameSession::DefaultDataDir() : options.dataDir;
    std::optional<WindowPlacement> placed;
    if (!fixedScreen) placed = WindowPlacement::Read(dataDir);
    int windowX = SDL_WINDOWPOS_CENTERED;
    int windowY = SDL_WINDOWPOS_CENTERED;
    if (placed) {
        std::vector<Rect> displays;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b{};
            if (SDL_GetDisplayUsableBounds(i, &b) == 0) {
                displays.push_back({static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
                                    static_cast<float>(b.h)});
            }
        }
        *placed = placed->OnDisplays(displays);
        width = placed->width;
        height = placed->height;
        if (placed->x != WindowPlacement::kCentred) {
            windowX = placed->x;
            windowY = placed->y;
        }
    }
    SDL_Window* sdlWindow = SDL_CreateWindow("Nonogram", windowX, windowY, width, height,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdlWindow != nullptr && placed && placed->fullScreen) SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* sdlRenderer = nullptr;
    if (sdlWindow != nullptr) {
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // A graphics library that draws on the processor (no graphics card) costs
        // several times the processor time of drawing in software, spread over a
        // thread per core: draw in software then.
        if (const std::string drawer = sdlRenderer != nullptr ? ProcessorDrawer(sdlRenderer) : ""; !drawer.empty()) {
            Log::Info("Window: the graphics library draws on the processor here (" + drawer +
                      "); drawing in software instead");
            SDL_DestroyRenderer(sdlRenderer);
            sdlRenderer = nullptr;
        }
        if (sdlRenderer == nullptr) sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdlRenderer == nullptr) {
        std::cerr << "nonogram: no window: " << SDL_GetError() << "\n";
        if (sdlWindow != nullptr) SDL_DestroyWindow(sdlWindow);
        SDL_Quit();
        return kNoWindow;
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " on " + SDL_GetCurrentVideoDriver() +
              ", drawn by the " + (info.name != nullptr ? info.name : "unknown") + " renderer");
    int exitCode = 0;
    {
        Window window(sdlWindow, sdlRenderer, fixedScreen, width, height);
        window.Layout();
        if (!fixedScreen) {
            // The session sizes the screen from the options: give it the window's.
            options.screenWidth = window.screenWidth();
            options.screenHeight = window.screenHeight();
        }
        AudioDevice::Install(std::make_unique<SdlAudioDevice>());
        GameSession session(options, game, std::cout, std::cerr);
        session.SetScreenshotHook([&window](const std::filesystem::path& file) { return window.SavePicture(file); });
        if (session.Start()) {
            Engine& engine = session.engine();
            engine.SetRenderHook([&window] { window.RenderStep(); });
            engine.SetSceneClearedHook([&window] { window.ReleaseUnused(); });
            Device::Main().SetUrlHandler([](const std::string& url) { SDL_OpenURL(url.c_str()); });
            WindowInput::Hooks hooks;
            hooks.toScreen = [&window](float x, float y, bool fractions) { return window.FromWindow(x, y, fractions); };
            hooks.pause = [&engine](bool pause) {
                engine.Pause(pause);
                if (pause) KeyValueStore::Main().Save();
            };
            hooks.resized = [&window, &engine] {
                if (!window.Layout()) return;
                engine.SetScreenSize(window.screenWidth(), window.screenHeight());
                Device::Main().SetScreenSize(window.screenWidth(), window.screenHeight());
            };
            // F12 goes to the game like any key: the session takes the screenshot.
            // The last size and place the window had out of full screen.
            WindowPlacement windowed{windowX, windowY, width, height, false};
            auto remember = [&windowed, sdlWindow] {
                if ((SDL_GetWindowFlags(sdlWindow) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED |
                                                      SDL_WINDOW_MAXIMIZED)) != 0) {
                    return;
                }
                SDL_GetWindowPosition(sdlWindow, &windowed.x, &windowed.y);
                SDL_GetWindowSize(sdlWindow, &windowed.width, &windowed.height);
            };
            remember();
            hooks.fullScreen = [sdlWindow, &remember] {
                remember();
                const bool full = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0;
                SDL_SetWindowFullscreen(sdlWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            };
            WindowInput input(std::move(hooks));
            // How many frames the window drew: idle frames draw nothing.
            SceneArrival arrival;
            StateDump::SetSection("window", [&window, &session, &arrival] {
                Json section = Json::MakeObject();
                section.Set("framesDrawn", Json(window.framesDrawn()));
                section.Set("frames", Json(session.framesRun()));
                // Pictures read from their files when first drawn or read again
                // after the window gave their pixels up.
                section.Set("pictureReads", Json(Texture2D::pixelReloadsInAll()));
                Json reached = Json::MakeObject();
                reached.Set("scene", Json(arrival.scene));
                reached.Set("threadCpuSeconds", Json(arrival.threadCpu));
                reached.Set("processCpuSeconds", Json(arrival.processCpu));
                reached.Set("seconds", Json(arrival.wall));
                section.Set("sceneShown", std::move(reached));
                return section;
            });
            auto pump = [&input, &window] {
                SDL_Event e;
                while (SDL_PollEvent(&e) != 0) {
                    if (e.type == SDL_WINDOWEVENT &&
                        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                         e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)) {
                        window.Invalidate();
                    }
                    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) window.Invalidate();
                    if (!input.Handle(e)) return false;
                }
                return true;
            };
            FramePacer pacer;
            std::optional<bool> keepAwake;  // SDL keeps the screen on by default: set it as the game asks
            const auto frameTime = static_cast<float>(options.frameTime);
            for (;;) {
                if (!pump()) {
                    session.Finish(GameSession::kOk);  // the app's quit and a flush of the store
                    break;
                }
                if (!session.BeginFrame()) break;
                engine.Frame(frameTime);
                window.Present();
                if (SceneManager::ActiveSceneName() != arrival.scene) {
                    arrival = {SceneManager::ActiveSceneName(), ThreadCpuSeconds() - startThreadCpu,
                               ProcessCpuSeconds() - startProcessCpu,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count()};
                }
                session.EndFrame(frameTime);
                if (session.finished()) break;
                // A script's own end comes through the session (queries after a quit still run).
                if (options.script.empty() && (engine.quitRequested() || Device::Main().quitRequested())) break;
                if (keepAwake != Device::Main().keepAwake()) {
                    keepAwake = Device::Main().keepAwake();
                    if (*keepAwake) {
                        SDL_DisableScreenSaver();
                    } else {
                        SDL_EnableScreenSaver();
                    }
                }
                int rate = Device::Main().targetFrameRate();
                pacer.Wait(rate > 0 ? rate : 60);
            }
            if (!session.finished()) session.Finish(GameSession::kOk);
            engine.SetRenderHook(nullptr);
            engine.SetSceneClearedHook(nullptr);
            if (!fixedScreen) {
                remember();
                WindowPlacement last = windowed;
                last.fullScreen = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0;
                last.width = std::clamp(last.width, WindowPlacement::kMinSide, WindowPlacement::kMaxSide);
                last.height = std::clamp(last.height, WindowPlacement::kMinSide, WindowPlacement::kMaxSide);
                last.Write(dataDir);
            }
            StateDump::RemoveSection("window");
        }
        exitCode = session.exitCode();
        Device::Main().SetUrlHandler(nullptr);
        AudioDevice::Install(nullptr);  // back to the silent device before the mixer closes
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace engine
