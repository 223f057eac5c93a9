#pragma once
// `nonogram --headless`: the real game with no window and a fixed frame time,
// driven by a script (or for a fixed number of frames without one).

#include <iosfwd>

#include "engine/headless/GameSession.h"

namespace engine {

class HeadlessRunner {
public:
    // Runs the whole session and gives the process's exit code (see GameSession).
    // Dumps go to `out`, the runner's messages to `err`; log lines go to standard error.
    [[nodiscard]] static int Run(const Options& options, const GameSession::Game& game, std::ostream& out,
                                 std::ostream& err);

    // Screenshots draw through this once the software renderer is there.
    static void SetScreenshotHook(GameSession::ScreenshotHook hook);
};

}  // namespace engine
