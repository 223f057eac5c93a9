/*
 * Keeps the lives as a stack of icons whose size is the life count: AddLife pushes and LoseLife
 * pops. Awake sets the reward by puzzle size and registers for it; GetReward starts a coroutine
 * that adds the lives before it reopens the lost board.
 */
#include "board/LifeController.h"

#include <string>

#include "board/MapChecker.h"
#include "catalogue/MapMgr.h"
#include "engine/Log.h"
#include "ui/PopUp.h"

namespace game {

void LifeController::Awake() {
    MapMgr* mgr = MapMgr::Instance();
    const MapData* data = mgr != nullptr ? mgr->CurMapData() : nullptr;
    const int n = data != nullptr ? data->DATA_RECT.size : 0;
    // Size 5 gives 1 life, 10 gives 2 and 20 gives 3; with no current puzzle n is 0, which gives
    // 1.
    rewardLife = n <= 5 ? 1 : (n <= 15 ? 2 : 3);
    if (rewardLifeText != nullptr) rewardLifeText->SetText("+" + std::to_string(rewardLife));
    RegisterReceiver();
}

void LifeController::OnDestroy() { UnregisterReceiver(); }

void LifeController::AddLife() {
    engine::GameObject* icon = pf_life != nullptr ? engine::Object::Instantiate(*pf_life, transform())
                                                  : engine::GameObject::Create("life", transform());
    lifes.push_back(icon);
    ShowLostLives();
}

void LifeController::ShowLostLives() {
    if (pf_lostLife == nullptr || lostLifeHolder == nullptr) return;
    // The slot count only grows, so it follows the highest life count: after 3 lives fall to 0, a
    // reward of 2 adds no slot.
    for (; lostLifeSlots_ < GetLifeCount(); ++lostLifeSlots_) engine::Object::Instantiate(*pf_lostLife, lostLifeHolder);
}

bool LifeController::LoseLife() {
    if (lifes.empty()) return false;
    engine::Object::Destroy(lifes.back());
    lifes.pop_back();
    return lifes.empty();
}

void LifeController::GetReward() { StartCoroutine(Reward()); }

engine::Task LifeController::Reward() {
    co_await engine::WaitEndOfFrame{};
    // Only a lost board is revived: a second reward for the same loss (two
    // videos reported in one frame) gives nothing.
    if (mapChecker != nullptr && !mapChecker->IsFail()) {
        engine::Log::Warning("LifeController: a reward arrived for a board that is not lost");
        co_return;
    }
    for (int i = 0; i < rewardLife; ++i) AddLife();
    if (failPopUp != nullptr) failPopUp->ClosePopUp(true);
    if (mapChecker != nullptr) {
        mapChecker->SetIsFail(false);
        mapChecker->lifeCount = GetLifeCount();  // the count the saved board keeps
    }
    if (MapMgr* mgr = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance()) {
        if (MapData* data = mgr->CurMapData()) data->SetIsSaved(true);
    }
    // Listeners run with the lives and the fail flag already updated; isSave is set after they
    // return.
    rewardEvent();
    if (mapChecker != nullptr) mapChecker->isSave = true;
}

}  // namespace game
