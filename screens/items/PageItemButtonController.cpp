/*
 * Runs the stage list: sets up its pager, answers the stage and back buttons, and publishes the
 * list's state for dumps. A stage press stores the chosen number in NormalMapMgr and then asks
 * SceneMgr for the stage screen, which reads the number back while it is built. The dump collects
 * what the progress setter and the cafe checker currently hold; each of them may be null, which
 * leaves its part of the dump empty.
 */
#include "screens/items/PageItemButtonController.h"

#include <string>

#include "catalogue/NormalMapMgr.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "screens/items/ProgressSetter.h"
#include "screens/items/StageCompleteChecker.h"
#include "screens/SceneMgr.h"
#include "screens/SceneNames.h"
#include "screens/ScreenGraph.h"
#include "services/PageController.h"
#include "services/SoundMgr.h"

namespace game {

void PageItemButtonController::Awake() {
    if (pageController != nullptr) pageController->Init(PAGE_KEY, PAGE_COUNT);
    // Captures nothing: the screen is searched for at each dump, and a default Json value is
    // returned when none is found.
    engine::StateDump::SetSection("stageList", [] {
        const auto* screen = engine::Object::FindObjectOfType<PageItemButtonController>();
        return screen != nullptr ? screen->DumpState() : engine::Json();
    });
}

void PageItemButtonController::OnDestroy() { engine::StateDump::RemoveSection("stageList"); }

engine::Json PageItemButtonController::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("page", engine::Json(pageController != nullptr ? pageController->CurPage : 0));
    engine::Json stages = engine::Json::MakeArray();
    if (progressSetter != nullptr) {
        // The lists run side by side by stage index and waterImages sets the length. Where the
        // texts or counts are shorter, the entry gets an empty string or 0 instead of a read past
        // the end.
        for (std::size_t i = 0; i < progressSetter->waterImages.size(); ++i) {
            engine::Json stage = engine::Json::MakeObject();
            const engine::Text* text = i < progressSetter->progressTextes.size() ? progressSetter->progressTextes[i] : nullptr;
            const auto& counts = progressSetter->solvedCounts();
            stage.Set("solved", engine::Json(i < counts.size() ? counts[i] : 0));
            stage.Set("text", engine::Json(text != nullptr ? text->text() : std::string()));
            stage.Set("water", engine::Json(progressSetter->waterImages[i]->fillAmount));
            stages.Push(std::move(stage));
        }
    }
    state.Set("stages", std::move(stages));
    engine::Json cafe = engine::Json::MakeObject();
    if (const StageCompleteChecker* checker = stageCompleteChecker) {
        int shown = 0;
        // The condition is worked out before the addition, so each active item adds 1 and a null
        // or hidden one adds 0: active, null, hidden, active gives 2.
        for (const engine::GameObject* item : checker->stageImages) shown += item != nullptr && item->activeSelf();
        cafe.Set("items", engine::Json(shown));
        cafe.Set("allClear", engine::Json(checker->allClearButton != nullptr && checker->allClearButton->activeSelf()));
        const bool info = checker->cafeFillInfo != nullptr && checker->cafeFillInfo->activeSelf();
        // The text is reported only while the info object is active; otherwise the value is a
        // default Json, so a stale text does not look as if it were shown.
        cafe.Set("fillInfo", info && checker->cafeFillInfoText != nullptr ? engine::Json(checker->cafeFillInfoText->text())
                                                                          : engine::Json());
    }
    state.Set("cafe", std::move(cafe));
    return state;
}

void PageItemButtonController::NextPageButton(int stageNum) {
    SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance();
    // One stage per change: a second press while the cover comes up asks for nothing.
    if (scenes == nullptr || scenes->IsChanging()) return;
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
    }
    // Must come before the load: the stage screen takes its title, cup, progress and page key from
    // StageNum.
    if (NormalMapMgr* items = NormalMapMgr::Instance()) items->SetStageNum(stageNum);
    scenes->LoadPageItem2Scene();
}

void PageItemButtonController::BackButton() { ScreenGraph::GoBack(SceneNames::PageItem); }

}  // namespace game
