/*
 * Opens the stage screen on the right page, gives each slot its puzzle number and reports the
 * screen's state. Awake must run before Start: it reads the fresh-solve flag that the slots' Init
 * calls clear. The chosen page travels through the key-value store, written under the stage's key
 * before the pager is initialised with that same key.
 */
#include "screens/items/ItemStageController.h"

#include <string>

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/StateDump.h"
#include "screens/items/ItemStage.h"
#include "services/PageController.h"

namespace game {

std::string ItemStageController::PageKey(int stageNum) { return "ItemPage2" + std::to_string(stageNum); }

void ItemStageController::Awake() {
    NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    const int stage = items != nullptr ? items->StageNum() : 0;
    if (cupImage != nullptr && items != nullptr) cupImage->sprite = items->GetCupSprite(stage);

    // Back from a first solve: open on the page of that puzzle's slot, so its
    // heart and reveal are seen (the puzzle may have been reached by switching
    // puzzles on the board, away from the page it was chosen on).
    const MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    if (items != nullptr && maps != nullptr && maps->IsCurMapComplete()) {
        // Slot numbers run on across the pages, so dividing by SLOTS_PER_PAGE gives the page: slot
        // 13 is on page 13 / 9 = 1. A null slot marks the end of the stage's puzzles. If no slot
        // matches, nothing is written and the remembered page stands.
        for (int i = 0; i < PAGE_COUNT * SLOTS_PER_PAGE; ++i) {
            const MapData* slot = items->GetCurMap(i);
            if (slot == nullptr) break;
            if (slot != maps->CurMapData()) continue;
            engine::KeyValueStore::Main().SetInt(PageKey(stage), i / SLOTS_PER_PAGE);
            break;
        }
    }

    if (pageController != nullptr) {
        pageController->Init(PageKey(stage), PAGE_COUNT);
        // Added after Init: showing the remembered page destroys nothing.
        pageController->OnChangePage.Subscribe([](int) {
            if (engine::GameObject* heart = ItemStage::PATICLE.get()) engine::Object::Destroy(heart);
            ItemStage::PATICLE = nullptr;
        });
    }
    // The screen is looked up at each dump instead of being captured, so the callback holds no
    // pointer to this object.
    engine::StateDump::SetSection("stageScreen", [] {
        const auto* screen = engine::Object::FindObjectOfType<ItemStageController>();
        return screen != nullptr ? screen->DumpState() : engine::Json();
    });
}

// The number a slot gets is its place in the list of children, so reordering the cards or pages
// changes which puzzle each one shows.
void ItemStageController::Start() {
    int index = 0;
    for (ItemStage* slot : gameObject()->GetComponentsInChildren<ItemStage>(true)) slot->Init(index++);
}

void ItemStageController::OnDestroy() { engine::StateDump::RemoveSection("stageScreen"); }

engine::Json ItemStageController::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    const NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    state.Set("stage", engine::Json(items != nullptr ? items->StageNum() : -1));
    state.Set("page", engine::Json(pageController != nullptr ? pageController->CurPage : 0));
    state.Set("heart", engine::Json(ItemStage::PATICLE.get() != nullptr));
    engine::Json slots = engine::Json::MakeArray();
    for (const ItemStage* slot : gameObject()->GetComponentsInChildren<ItemStage>(true)) slots.Push(slot->DumpState());
    state.Set("slots", std::move(slots));
    return state;
}

}  // namespace game
