// The game binary: headless with --headless, else in a window.
#include <iostream>
#include <string>

#include "engine/PictureLoader.h"
#include "engine/headless/GameSession.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/Options.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/WindowApp.h"
#include "screens/GameScenes.h"
#include "screens/startup/MgrLoadingScene.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<engine::Options> options = engine::Options::Parse(argc, argv, &error);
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
    game.packedAssets = NONOGRAM_ASSET_DIR;

    // Pictures are decoded by the backends' image library.
    engine::PictureLoader::Set(&engine::PictureFile::LoadResource);
    if (options->headless) return engine::HeadlessRunner::Run(*options, game, std::cout, std::cerr);

    return engine::WindowApp::Run(*options, game);
}
