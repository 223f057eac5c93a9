/*
 * Keeps one client for the player's account and sends sign-in, unlocking and the achievements
 * screen through it. Sign-ins made here go through SignIn, which on success raises OnSignedIn
 * before it calls back, so a callback runs after the listeners. The constructor installs the local
 * account, and UseClient can put another in its place, even while an answer is pending.
 * RegisterHooks ties the manager to the engine's start-up and state dump.
 */
#include "online/GameServiceMgr.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/KeyValueStore.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "online/AchievementIds.h"
#include "online/AchievementsOverlay.h"
#include "online/CloudSaveMgr.h"
#include "online/GameServicesDriver.h"
#include "online/LocalGameServices.h"

namespace game {

GameServiceMgr::GameServiceMgr() {
    existing_ = this;
    const engine::LaunchOptions& launch = engine::LaunchOptions::Current();
    UseClient(std::make_shared<LocalGameServices>(
        engine::Device::Main().dataPath(), LocalGameServices::Settings{launch.signedOut, launch.servicesFail, launch.servicesSilent}));
}

GameServiceMgr::~GameServiceMgr() {
    // Clears the pointer only while it names this object, so a manager made since is kept.
    if (existing_ == this) existing_ = nullptr;
}

// The client must not be null, as the other methods use it unchecked. A driver is made for it only
// when an engine is running.
void GameServiceMgr::UseClient(std::shared_ptr<GameServicesClient> client) {
    client_ = std::move(client);
    if (engine::Engine::HasCurrent()) GameServicesDriver::Create(client_);
}

bool GameServiceMgr::IsAuthenticated() const { return client_->IsAuthenticated(); }

void GameServiceMgr::SignIn(std::function<void(bool)> callback) {
    if (IsAuthenticated()) {
        if (callback) callback(true);
        return;
    }
    // Held weakly so that this lambda does not keep a replaced client alive. After a replacement
    // neither OnSignedIn nor the callback runs.
    std::weak_ptr<GameServicesClient> asked = client_;
    client_->Authenticate([this, asked, callback = std::move(callback)](bool success) {
        // An answer from a client that has since been replaced is not ours.
        if (asked.lock() != client_) return;
        if (!success) engine::Log::Warning("Game services sign-in failed; playing offline");
        if (success) OnSignedIn.Invoke();
        if (callback) callback(success);
    });
}

void GameServiceMgr::ShowAchievementUI() {
    if (IsAuthenticated()) {
        client_->ShowAchievementsUI();
        return;
    }
    SignIn([this](bool success) {
        if (success) client_->ShowAchievementsUI();
    });
}

void GameServiceMgr::UnlockAchievement(int index) {
    if (!Instance()->IsAuthenticated()) return;
    if (const AchievementIds::Achievement* achievement = AchievementIds::Get(index)) {
        CheckAndUnlockAcievement(std::string(achievement->id));
    }
    engine::KeyValueStore::Main().SetInt(std::string(UNLOCK_KEY) + std::to_string(index), 1);
}

void GameServiceMgr::CheckAndUnlockAcievement(const std::string& id) { Instance()->client_->UnlockAchievement(id); }

void GameServiceMgr::RegisterHooks() {
    // The start-up only waits for an answer, so the result is dropped here: answered runs after a
    // refusal just as after a success.
    engine::GameHooks::SetSignIn([](std::function<void()> answered) {
        Instance()->SignIn([answered = std::move(answered)](bool) {
            if (answered) answered();
        });
    });
    engine::StateDump::SetSection("online", [] {
        engine::Json section = engine::Json::MakeObject();
        GameServiceMgr* mgr = Instance();
        section.Set("signedIn", engine::Json(mgr->IsAuthenticated()));
        CloudSaveMgr* cloud = CloudSaveMgr::Instance();
        section.Set("cloudReading", engine::Json(cloud->isReading()));
        section.Set("cloudWrites", engine::Json(cloud->writesInFlight()));
        AchievementsOverlay* overlay = AchievementsOverlay::Current();
        section.Set("achievementsOpen", engine::Json(overlay != nullptr));
        // Only the local account is asked what is unlocked; with another client the section has no
        // achievements entry. Ids are turned back into indices, in ascending order.
        if (auto* local = dynamic_cast<LocalGameServices*>(&mgr->client())) {
            engine::Json unlocked = engine::Json::MakeArray();
            const std::set<std::string> ids = local->UnlockedAchievements();
            for (int i = 0; i < AchievementIds::COUNT; ++i) {
                if (ids.count(std::string(AchievementIds::Get(i)->id)) > 0) {
                    unlocked.Push(engine::Json(i));
                }
            }
            section.Set("achievements", std::move(unlocked));
        }
        return section;
    });
}

}  // namespace game
