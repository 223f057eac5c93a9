// The game binary: headless with --headless, else in a window.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "engine/ProcessMemory.h"
#include "engine/headless/GameSession.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/Options.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/WindowApp.h"
#include "screens/GameScenes.h"
#include "screens/SoakRules.h"
#include "screens/startup/MgrLoadingScene.h"

namespace {

// An installed game carries its assets beside its binary; a build uses the
// source tree's.
std::filesystem::path PackedAssets() {
    std::error_code ec;
    // The link names the running binary whatever the working directory. With the error_code
    // overload a failed read sets ec instead of throwing, and the function falls through to the
    // source tree's path.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parent_path calls drop the binary's name and then its folder, so
        // /opt/game/bin/nonogram gives /opt/game as the base.
        const std::filesystem::path installed = exe.parent_path().parent_path() / NONOGRAM_INSTALLED_ASSET_DIR;
        // Asking for the Xml folder inside, not just the asset folder, rejects a directory that
        // exists without the game's data.
        if (std::filesystem::is_directory(installed / "Xml", ec)) return installed;
    }
    return NONOGRAM_ASSET_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    engine::ProcessMemory::ReturnBigBlocks();
    std::string error;
    std::optional<engine::Options> options = engine::Options::Parse(argc, argv, &error);
    // An empty result means the arguments were refused, with the reason left in error. Usage goes
    // to stderr here but to stdout for a requested help, which exits with 0.
    if (!options) {
        std::cerr << "nonogram: " << error << "\n" << engine::Options::Usage();
        return engine::GameSession::kBadInput;
    }
    if (options->help) {
        std::cout << engine::Options::Usage();
        return 0;
    }
    engine::GameSession::Game game;
    game.registerScenes = &game::GameScenes::Register;
    game.firstScene = std::string(game::GameScenes::FirstScene());
    game.managersScene = game::MgrLoadingScene::kName;
    game.packedAssets = PackedAssets();
    game.invariants = &game::SoakRules::Check;

    // Pictures are decoded by the backends' image library.
    engine::PictureFile::Install();
    // Both ways of running share the game description and the picture decoder, so these are set up
    // before the branch.
    if (options->headless) return engine::HeadlessRunner::Run(*options, game, std::cout, std::cerr);

    return engine::WindowApp::Run(*options, game);
}
