#include "board/LifeController.h"

#include <string>

#include "catalogue/MapMgr.h"

namespace game {

void LifeController::Awake() {
    MapMgr* mgr = MapMgr::Instance();
    const MapData* data = mgr != nullptr ? mgr->CurMapData() : nullptr;
    const int n = data != nullptr ? data->DATA_RECT.size : 0;
    rewardLife = n <= 5 ? 1 : (n <= 15 ? 2 : 3);
    if (rewardLifeText != nullptr) rewardLifeText->SetText("+" + std::to_string(rewardLife));
}

void LifeController::AddLife() {
    engine::GameObject* icon = pf_life != nullptr ? engine::Object::Instantiate(*pf_life, transform())
                                                  : engine::GameObject::Create("life", transform());
    lifes.push_back(icon);
}

bool LifeController::LoseLife() {
    if (lifes.empty()) return false;
    engine::Object::Destroy(lifes.back());
    lifes.pop_back();
    return lifes.empty();
}

}  // namespace game
