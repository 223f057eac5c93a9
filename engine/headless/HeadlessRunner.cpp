/*
 * Plays one session from start to finish with the same frame time on each pass, and returns the
 * exit code the session ends with.
 */
#include "engine/headless/HeadlessRunner.h"

#include "engine/Engine.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a hook can be set even during static
// initialisation.
GameSession::ScreenshotHook& Screenshots() {
    static GameSession::ScreenshotHook hook = [](const std::filesystem::path& file) {
        Engine& engine = Engine::Current();
        return SaveScreenshot(engine, file.string(), engine.screenWidth(), engine.screenHeight());
    };
    return hook;
}

}  // namespace

void HeadlessRunner::SetScreenshotHook(GameSession::ScreenshotHook hook) { Screenshots() = std::move(hook); }

int HeadlessRunner::Run(const Options& options, const GameSession::Game& game, std::ostream& out, std::ostream& err) {
    GameSession session(options, game, out, err);
    session.SetScreenshotHook(Screenshots());
    // A failed start has already set the exit code.
    if (!session.Start()) return session.exitCode();
    const auto frameTime = static_cast<float>(options.frameTime);
    while (session.BeginFrame()) {
        session.engine().Frame(frameTime);
        session.EndFrame(frameTime);
    }
    return session.exitCode();
}

}  // namespace engine
