#pragma once
// A run with the managers that scene changes use (SceneMgr, FadeMgr, the pool
// of a cross template, MapMgr with a few small puzzles, the settings), taps at
// named objects through the event system, and a record of what every frame
// drew: the active scene and the covers.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/MapData.h"
#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "screens/SceneMgr.h"
#include "screens/settings/SettingPopUpBuilder.h"
#include "services/FadeMgr.h"
#include "services/ObjPoolMgr.h"

namespace game::testing {

constexpr float kFrame = 1.0f / 60.0f;

struct DrawnFrame {
    std::string scene;
    float black = 0.0f;  // the black cover's alpha, 0 when it is off
    float white = 0.0f;
};

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::KeyValueStore::Main().DeleteAll();
    }

    // A fresh run (the store is kept): managers made, `puzzles` puzzles registered.
    void Start(int puzzles = 4) {
        engine.reset();
        maps.clear();
        drawn.clear();
        builds.clear();
        engine = std::make_unique<engine::Engine>();
        engine->SetRenderHook([this] { Record(); });
        cross = &engine->RegisterTemplate("pf_cross", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("pf_cross", parent);
            go->AddComponent<PoolableObject>();
            return go;
        });
        SettingPopUpBuilder::Build();
        mapMgr = engine::GameObject::Create("MapMgr")->AddComponent<MapMgr>();
        sceneMgr = engine::GameObject::Create("SceneMgr")->AddComponent<SceneMgr>();
        fadeMgr = engine::GameObject::Create("FadeMgr")->AddComponent<FadeMgr>();
        pools = engine::GameObject::Create("ObjPoolMgr")->AddComponentWith<ObjPoolMgr>([this](ObjPoolMgr& p) {
            p.poolInfos = {PoolInfo{cross, 4, 4}};
        });
        auto atlas = engine::Texture2D::Create(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) atlas->SetPixel32(x, y, {200, 100, 50, static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0)});
        }
        for (int i = 0; i < puzzles; ++i) {
            maps.push_back(std::make_unique<MapData>("Puzzle " + std::to_string(i), DataRect{0, 0, 8}, atlas));
        }
        if (puzzles > 0) mapMgr->SetCurMapData(maps.front().get());
    }

    // A screen whose builder lends `crosses` pooled crosses to an object of its own.
    void RegisterBoardScene(const std::string& name, int crosses = 3) {
        engine::SceneManager::Register(name, [this, name, crosses] {
            ++builds[name];
            engine::GameObject* board = engine::GameObject::Create("Board");
            for (int i = 0; i < crosses; ++i) {
                PoolableObject* copy = pools->ReuseObject(cross);
                if (copy != nullptr) copy->transform()->SetParent(board->transform());
            }
        });
    }
    void RegisterPlainScene(const std::string& name) {
        engine::SceneManager::Register(name, [this, name] {
            ++builds[name];
            engine::GameObject::Create(name + "Root");
        });
    }

    void Frames(int n) { engine->RunFrames(n, kFrame); }
    // Frames until no change is under way and no cover is shown (at most 5 s).
    void Settle() {
        for (int i = 0; i < 300 && (sceneMgr->IsChanging() || fadeMgr->IsFading()); ++i) engine->Frame(kFrame);
        engine->Frame(kFrame);
    }

    void Tap(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path << " is not shown";
        const engine::Vector2 at = go->rectTransform()->ScreenRect().center();
        engine::Input::PushMouseDown(0, at);
        engine->Frame(kFrame);
        engine::Input::PushMouseUp(0, at);
        engine->Frame(kFrame);
    }
    void PressKey(engine::KeyCode key) {
        engine::Input::PushKeyDown(key);
        engine->Frame(kFrame);
        engine::Input::PushKeyUp(key);
        engine->Frame(kFrame);
    }

    [[nodiscard]] ObjPool<PoolableObject>* Pool() const { return pools->FindPool(cross); }
    // Copies lent out and still alive (the pool drops dead ones at its next collection).
    [[nodiscard]] std::size_t InUse() const {
        std::size_t live = 0;
        for (const auto& copy : Pool()->useObjs) live += copy.get() != nullptr ? 1 : 0;
        return live;
    }
    [[nodiscard]] static const std::string& Scene() { return engine::SceneManager::ActiveSceneName(); }
    [[nodiscard]] static bool LogHas(const std::string& part) {
        for (const auto& line : engine::Log::Lines()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    void Record() {
        DrawnFrame f;
        f.scene = Scene();
        if (fadeMgr->_image->gameObject()->activeInHierarchy()) f.black = fadeMgr->_image->color.a;
        if (fadeMgr->_whiteImage->gameObject()->activeInHierarchy()) f.white = fadeMgr->_whiteImage->color.a;
        drawn.push_back(f);
    }

    std::unique_ptr<engine::Engine> engine;
    std::vector<std::unique_ptr<MapData>> maps;
    engine::Template* cross = nullptr;
    MapMgr* mapMgr = nullptr;
    SceneMgr* sceneMgr = nullptr;
    FadeMgr* fadeMgr = nullptr;
    ObjPoolMgr* pools = nullptr;
    std::map<std::string, int> builds;
    std::vector<DrawnFrame> drawn;
};

}  // namespace game::testing
