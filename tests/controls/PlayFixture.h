/*
 * Builds an engine world around one square puzzle, lets a test act on it through input events, and
 * reads back what the screen shows. The constructor sets the screen sizes, installs callbacks in
 * the shared services, creates the pool and map managers and opens the first puzzle. Opening makes
 * a puzzle current, loads the scene, runs a frame and then looks up the scene's objects. The input
 * helpers push an event and run a frame to have it handled; the query helpers then read the board,
 * cursor and highlights. Cell rows are numbered upwards, so y = 0 is the bottom row.
 */
#pragma once
// The real play screen (PagePlayScene) on a puzzle drawn as text, driven
// through the real frame loop at 60 frames per second with pushed touches,
// mouse buttons and keys. Rows are given top row first; '#' is a solution cell.
// The options are plain fields read at each decision; sounds and the fail
// pop-up come from the screen itself.

#include <memory>
#include <string>
#include <vector>

#include "board/BoardServices.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "catalogue/MapData.h"
#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "controls/ButtonPressChecker.h"
#include "controls/ControlOptions.h"
#include "controls/MapController.h"
#include "controls/MovePadEvent.h"
#include "controls/PadController.h"
#include "controls/SelectCellsCount.h"
#include "controls/SelectedCellLine.h"
#include "controls/TouchController.h"
#include "controls/ZoomController.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "screens/play/PagePlayScene.h"
#include "services/ObjPoolMgr.h"

namespace game::testing {

// The board is square, so each string needs at least as many characters as there are rows. The y
// axis is flipped: of 5 rows, the first goes to pixel row 4 and the last to pixel row 0. A blank
// cell becomes a fully transparent pixel.
inline std::shared_ptr<engine::Texture2D> Picture(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    auto texture = engine::Texture2D::Create(n, n);
    for (int r = 0; r < n; ++r) {
        for (int x = 0; x < n; ++x) {
            const bool on = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] == '#';
            texture->SetPixel32(x, n - 1 - r, on ? engine::Color32{200, 40, 10, 255} : engine::Color32{0, 0, 0, 0});
        }
    }
    return texture;
}

// An n × n picture with every cell of the solution.
inline std::vector<std::string> Full(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '#')); }

using State = MapController::ControllState;
using Dir = PadController::PadDir;
using engine::Input;
using engine::Vector2;

class PlayFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The constructor already opens the screen with these defaults. A test that needs the screen
    // built with another value sets the field and calls Open again, as the one-hand test does.
    bool autoCheck = true;
    bool oneHand = false;
    bool zoomAllowed = true;
    std::vector<std::string> sounds;

    // On a screen of this many pixels (its safe area set by the caller before, if any).
    explicit PlayFixture(const std::vector<std::string>& rows, int width = 1080, int height = 1920) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine_.SetScreenSize(width, height);
        engine::Device::Main().SetScreenSize(width, height);
        SettingMgr::FitScreen(width, height);
        BoardServices& services = BoardServices::Current();
        // These callbacks capture this, so the fixture must stay at its address for as long as the
        // services may call them.
        services.useAutoCheck = [this] { return autoCheck; };
        services.useAutoFill = [] { return false; };
        services.useMapColor = [] { return true; };
        services.useOneHandMode = [this] { return oneHand; };
        services.playEfx = [this](std::string_view name) { sounds.emplace_back(name); };
        ControlOptions::Current().useZoom = [this] { return zoomAllowed; };
        engine::GameObject::Create("ObjPoolMgr")->AddComponentWith<ObjPoolMgr>([](ObjPoolMgr& m) {
            m.poolInfos = {{PagePlayScene::CrossTemplate(), 8, 8}};
        });
        mapMgr = engine::GameObject::Create("MapMgr")->AddComponent<MapMgr>();
        // Open loads the scene by this name and goes through mapMgr, so both must be in place
        // before it is called.
        engine::SceneManager::Register(PagePlayScene::kName, &PagePlayScene::Build);
        Open(rows);
    }

    // Registers the puzzle, makes it current and opens the play screen on it.
    void Open(const std::vector<std::string>& rows) {
        const auto n = static_cast<std::int16_t>(rows.size());
        maps.push_back(std::make_unique<MapData>("test", DataRect{0, 0, n}, Picture(rows)));
        // The manager is given a bare pointer; maps keeps the ownership. This comes before the
        // load so that the scene is built with the new puzzle current.
        mapMgr->SetCurMapData(maps.back().get());
        engine::SceneManager::LoadScene(PagePlayScene::kName);
        Frame();
        Find();
    }

    // Runs again on each Open, because the pointers from the previous scene must not be used once
    // another is loaded.
    void Find() {
        arbiter = engine::Object::FindObjectOfType<MapController>();
        touch = engine::Object::FindObjectOfType<TouchController>();
        pad = engine::Object::FindObjectOfType<PadController>();
        zoom = engine::Object::FindObjectOfType<ZoomController>();
        checker = engine::Object::FindObjectOfType<MapChecker>();
        renderer = engine::Object::FindObjectOfType<MapRenderer>();
        logic = engine::Object::FindObjectOfType<LogicHintGroupController>();
        board = engine::GameObject::Find("Board")->transform();
        camera = engine::Camera::main();
    }

    // Frame(30) advances the game by half a second.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
    }

    // The point is worked out from the board's present scale and position, so ask again after a
    // zoom or a slide instead of keeping an old result.
    [[nodiscard]] Vector2 Cell(int x, int y) const {
        return camera->WorldToScreenPoint(checker->GetCellBounds(x, y).center).xy();
    }
    // A screen point in world units from the board's visible window centre.
    [[nodiscard]] Vector2 FromWindow(float dx, float dy) const {
        const Vector2 c = renderer->GetBounds().center();
        return camera->WorldToScreenPoint(engine::Vector3(c.x + dx, c.y + dy, 0.0f)).xy();
    }
    [[nodiscard]] Vector2 Button(const char* name) const {
        return engine::GameObject::Find(name)->rectTransform()->ScreenRect().center();
    }

    // One frame each.
    void Down(int id, Vector2 p) { Input::PushTouchDown(id, p); Frame(); }
    void Move(int id, Vector2 p) { Input::PushTouchMove(id, p); Frame(); }
    void Up(int id, Vector2 p) { Input::PushTouchUp(id, p); Frame(); }
    // Press and release fall in two successive frames, both with finger 0.
    void Tap(Vector2 p) { Down(0, p); Up(0, p); }
    void KeyDown(engine::KeyCode key) { Input::PushKeyDown(key); Frame(); }
    void KeyUp(engine::KeyCode key) { Input::PushKeyUp(key); Frame(); }

    // The cells as text, top row first: '.' None, '#' ColorMark, 'x' CrossMark, '!' Wrong.
    [[nodiscard]] std::string Row(int y) const {
        std::string row;
        // The state's number is the index into the text, so the enum must keep the order None,
        // ColorMark, CrossMark, Wrong from 0 to 3.
        for (int x = 0; x < checker->MaxCellCount(); ++x) row += ".#x!"[static_cast<int>(checker->GetCellState(x, y))];
        return row;
    }
    [[nodiscard]] int Marked() const {
        int count = 0;
        // Any character but '0' counts, whichever mark it stands for.
        for (char c : checker->GetStateInfos()) count += c != '0' ? 1 : 0;
        return count;
    }
    [[nodiscard]] bool CursorShown() const {
        // The lookup includes inactive objects because a hidden cursor is an inactive one, and the
        // result is dereferenced at once.
        return engine::GameObject::FindIncludingInactive("CellCursor")->activeInHierarchy();
    }
    [[nodiscard]] bool HighlightShown() const {
        return engine::GameObject::FindIncludingInactive("StrokeHighlight")->activeInHierarchy();
    }
    [[nodiscard]] bool RowHighlighted(int y) const {
        // A highlighted group is recognised by a red channel below that of the basic colour; the
        // other channels are not looked at.
        return logic->rowGroups()[static_cast<std::size_t>(y)]->_image->color.r < LogicHintGroup::BASIC_COLOR.r;
    }
    [[nodiscard]] bool ColHighlighted(int x) const {
        return logic->colGroups()[static_cast<std::size_t>(x)]->_image->color.r < LogicHintGroup::BASIC_COLOR.r;
    }

    // The option fields and sounds are declared earlier, so they outlive the engine and remain
    // readable by the callbacks while it is destroyed.
    engine::Engine engine_;
    MapMgr* mapMgr = nullptr;
    // Earlier puzzles are kept as well, and growing the vector moves only the owning pointers, not
    // the MapData they point to.
    std::vector<std::unique_ptr<MapData>> maps;
    MapController* arbiter = nullptr;
    TouchController* touch = nullptr;
    PadController* pad = nullptr;
    ZoomController* zoom = nullptr;
    MapChecker* checker = nullptr;
    MapRenderer* renderer = nullptr;
    LogicHintGroupController* logic = nullptr;
    engine::Transform* board = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace game::testing
