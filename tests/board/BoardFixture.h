/*
 * Sets up an engine with a complete board in it, so that tests can drive the rules and compare the
 * cells as text. The constructor installs the service hooks and makes the camera, the cross pool
 * and the MapMgr. Prepare then turns the rows into a texture and a current puzzle and creates the
 * board's objects, and the next engine frame builds the board; Build does both. A test that must
 * replace or add a component does so between Prepare and that frame.
 */
#pragma once
// A play board built from a picture written as text, with every component the
// rules call wired as the play screen wires them. Rows are given top row
// first; '#' is a solution cell, '.' an empty one, 'f' a faint solution cell
// (alpha 1/255). The options are plain fields the rules read at each decision;
// sounds and fail pop-ups are recorded.

#include <memory>
#include <string>
#include <vector>

#include "board/BoardServices.h"
#include "board/CrossMaker.h"
#include "board/HintButtonController.h"
#include "board/LifeController.h"
#include "board/LineMaker.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "board/UndoController.h"
#include "catalogue/MapData.h"
#include "catalogue/MapMgr.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "services/ObjPoolMgr.h"

namespace game::testing {

// Text rows run from the top but texture y runs from the bottom, so row r lands at y = h - 1 - r:
// in a picture of 5 rows, row 0 goes to y = 4. The width comes from the first row, so no later row
// may be shorter. Letters other than '#' and 'f' give a clear pixel, and an empty list gives a 0
// by 0 texture.
inline std::shared_ptr<engine::Texture2D> PictureTexture(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h == 0 ? 0 : static_cast<int>(rows.front().size());
    auto texture = engine::Texture2D::Create(w, h);
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            engine::Color32 pixel{0, 0, 0, 0};
            if (c == '#') pixel = {200, 40, 10, 255};
            if (c == 'f') pixel = {10, 20, 30, 1};
            texture->SetPixel32(x, h - 1 - r, pixel);
        }
    }
    return texture;
}

// Cells and SetCells go through checker, which is null until Prepare or Build has run.
class BoardFixture {
public:
    bool autoCheck = true;
    bool autoFill = false;
    bool mapColor = true;
    std::vector<std::string> sounds;
    int failPopUps = 0;

    BoardFixture() {
        // Log output is silenced and emptied, so that a test which reads the log finds no lines
        // from an earlier one.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        BoardServices& services = BoardServices::Current();
        // The hooks capture this, so they hold only while the fixture lives at the same address;
        // it must not be copied or moved. They read the fields at each call, which lets a test
        // change an option by plain assignment.
        services.useAutoCheck = [this] { return autoCheck; };
        services.useAutoFill = [this] { return autoFill; };
        services.useMapColor = [this] { return mapColor; };
        services.playEfx = [this](std::string_view name) { sounds.emplace_back(name); };
        services.loadCompleteScene = [this] { ++completeScenes; };
        services.firstPlayDone = [this] { ++firstPlaysDone; };
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        crossTemplate = &engine_.RegisterTemplate("pf_cross", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("pf_cross", parent);
            go->AddComponent<engine::SpriteRenderer>();
            go->AddComponent<PoolableObject>();
            return go;
        });
        engine::GameObject::Create("ObjPoolMgr")->AddComponentWith<ObjPoolMgr>([this](ObjPoolMgr& m) {
            // Four crosses are made at first and four more whenever the pool runs dry, so a fifth
            // cross in use at once also exercises the growth.
            m.poolInfos = {{crossTemplate, 4, 4}};
        });
        mapMgr = engine::GameObject::Create("MapMgr")->AddComponent<MapMgr>();
    }

    // Registers the puzzle, makes it current and builds the board through the frame loop.
    void Build(const std::vector<std::string>& rows) {
        Prepare(rows);
        engine_.Frame(1.0f / 60.0f);
    }
    // The same without the frame that builds it, for wiring a field first.
    void Prepare(const std::vector<std::string>& rows) {
        atlas = PictureTexture(rows);
        const auto n = static_cast<std::int16_t>(rows.size());
        // One size serves for both sides and it is the row count, so a picture needs as many
        // columns as rows.
        map = std::make_unique<MapData>("test", DataRect{0, 0, n}, atlas);
        mapMgr->SetCurMapData(map.get());
        MakeBoard();
    }

    // The order follows the wiring: each setup function copies pointers that must already be set,
    // so the line and cross makers come before the renderer, and the checker comes last.
    void MakeBoard() {
        board = engine::GameObject::Create("board");
        board->AddComponent<engine::Image>();
        area = board->AddComponentWith<engine::BoxCollider2D>([](engine::BoxCollider2D& c) { c.size = {480, 480}; });
        lineMaker = engine::GameObject::Create("lines", board->transform())->AddComponent<LineMaker>();
        crossMaker = engine::GameObject::Create("crosses", board->transform())->AddComponent<CrossMaker>();
        crossMaker->pf_cross = crossTemplate;
        renderer = board->AddComponentWith<MapRenderer>([this](MapRenderer& r) {
            r.lineMaker = lineMaker;
            r._mapArea = area;
        });
        engine::GameObject* ui = engine::GameObject::Create("ui");
        logic = ui->AddComponent<LogicHintGroupController>();
        life = engine::GameObject::Create("lives", ui->transform())->AddComponent<LifeController>();
        undo = ui->AddComponent<UndoController>();
        hint = ui->AddComponentWith<HintButtonController>([this](HintButtonController& h) { h.mapRenderer = renderer; });
        checker = ui->AddComponentWith<MapChecker>([this](MapChecker& c) {
            c.mapRenderer = renderer;
            c.crossMaker = crossMaker;
            c.logicController = logic;
            c.lifeController = life;
            c.undoController = undo;
            c.hintButtonController = hint;
            c.FailPopUp = [this] { ++failPopUps; };
        });
        // The checker points to these two and they point back to it, so this half of the cycle has
        // to wait until the checker exists.
        logic->mapRenderer = renderer;
        logic->mapChecker = checker;
        life->mapChecker = checker;
    }

    // The cells as text, top row first: '.' None, '#' ColorMark, 'x' CrossMark, '!' Wrong.
    [[nodiscard]] std::vector<std::string> Cells() const {
        const int n = checker->MaxCellCount();
        std::vector<std::string> rows;
        for (int y = n - 1; y >= 0; --y) {
            std::string row;
            // The enum value indexes the string, so the letters must stay in the order of
            // CellState: a Wrong cell has value 3 and gives '!'.
            for (int x = 0; x < n; ++x) row += ".#x!"[static_cast<int>(checker->GetCellState(x, y))];
            rows.push_back(row);
        }
        return rows;
    }
    // Sets cells from text without rules (same letters as Cells()).
    void SetCells(const std::vector<std::string>& rows) {
        // rows needs at least n strings of n letters, as neither length is checked. Unknown
        // letters clear the cell to None.
        const int n = checker->MaxCellCount();
        for (int r = 0; r < n; ++r) {
            for (int x = 0; x < n; ++x) {
                const char c = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                const CellState s = c == '#' ? CellState::ColorMark
                                    : c == 'x' ? CellState::CrossMark
                                    : c == '!' ? CellState::Wrong
                                               : CellState::None;
                // The same flip as in Cells(): the first string goes to the top row, y = n - 1.
                checker->HintChangeCellState(x, n - 1 - r, s);
            }
        }
        // Comes after the loop, so that motions recorded while the cells were being set do not
        // stay in the history.
        checker->MotionsClear();
    }

    engine::Engine& engine() { return engine_; }

    // Members are destroyed in reverse order, so the options and the sounds list declared above
    // outlive the engine, and the hooks can still use them while it shuts down.
    engine::Engine engine_;
    engine::Camera* camera = nullptr;
    engine::Template* crossTemplate = nullptr;
    MapMgr* mapMgr = nullptr;
    std::shared_ptr<engine::Texture2D> atlas;
    std::unique_ptr<MapData> map;
    // This and the component pointers below are null until MakeBoard fills them. The fixture
    // deletes none of them.
    engine::GameObject* board = nullptr;
    engine::BoxCollider2D* area = nullptr;
    LineMaker* lineMaker = nullptr;
    CrossMaker* crossMaker = nullptr;
    MapRenderer* renderer = nullptr;
    LogicHintGroupController* logic = nullptr;
    LifeController* life = nullptr;
    UndoController* undo = nullptr;
    HintButtonController* hint = nullptr;
    MapChecker* checker = nullptr;
    // Counts calls of the loadCompleteScene hook, so a test can tell a board finished once from
    // one finished twice or not at all.
    int completeScenes = 0;
    int firstPlaysDone = 0;
};

}  // namespace game::testing
