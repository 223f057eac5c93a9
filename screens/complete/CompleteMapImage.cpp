/*
 * Runs the completion screen as one timed sequence. Awake fills in the current puzzle's picture
 * and name, hides the burst and the list button, and starts Reveal. Reveal fades the picture in,
 * shows the burst, waits, and ends in FinalStep, which may offer the review and shows the list
 * button. Leaving does not depend on that sequence: Update answers the back key from the start
 * through the same ListButton the button calls.
 */
#include "screens/complete/CompleteMapImage.h"

#include <algorithm>

#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/Input.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "screens/ScreenEntry.h"
#include "ui/PopUp.h"
#include "screens/SceneMgr.h"
#include "services/ExpansionMethod.h"
#include "services/SoundMgr.h"

namespace game {
namespace {
// Summed frame times can end a hair below the target; this margin saves waiting one more frame for
// it.
constexpr double kEpsilon = 1e-4;
}  // namespace

// The products are taken in 64 bits so large counts cannot overflow. Of 100 puzzles, 29 give 290
// against 300 and are not enough, while 30 give 300 and are. With no puzzles the answer is false,
// where 0 >= 0 would otherwise pass.
bool CompleteMapImage::ReviewDue(int completed, int puzzles) {
    return puzzles > 0 && static_cast<long long>(completed) * 10 >= static_cast<long long>(puzzles) * 3;
}

void CompleteMapImage::Awake() {
    _image = GetComponent<engine::Image>();
    MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    MapData* data = maps != nullptr ? maps->CurMapData() : nullptr;
    if (data != nullptr) {
        if (_image != nullptr) _image->sprite = data->Sprite();
        if (nameText != nullptr) nameText->SetText(data->ShownName());
    }
    if (completeAni != nullptr) completeAni->SetActive(false);
    if (listButton != nullptr) listButton->SetActive(false);
    StartCoroutine(Reveal(REVEAL_TIME));
    // Looks the screen up at each dump instead of capturing `this`, so the callback holds no
    // pointer that could outlive the screen.
    engine::StateDump::SetSection("complete", [] {
        const auto* screen = engine::Object::FindObjectOfType<CompleteMapImage>();
        return screen != nullptr ? screen->DumpState() : engine::Json();
    });
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("game_success");
    }
}

void CompleteMapImage::OnDestroy() { engine::StateDump::RemoveSection("complete"); }

engine::Json CompleteMapImage::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("picture", engine::Json(_image != nullptr ? _image->color.a : 0.0f));
    state.Set("burst", engine::Json(completeAni != nullptr && completeAni->activeSelf()));
    state.Set("listButton", engine::Json(listButton != nullptr && listButton->activeSelf()));
    state.Set("review", engine::Json(reviewPopUp != nullptr && reviewPopUp->IsOpen()));
    state.Set("name", engine::Json(nameText != nullptr ? nameText->text() : std::string()));
    return state;
}

// ScreenEntry leaves the key alone here because this screen's row is Own, so it must be handled in
// this method.
void CompleteMapImage::Update() {
    if (ScreenEntry::BackKeyPressed()) ListButton();
}

void CompleteMapImage::ListButton() {
    if (SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance()) scenes->LoadPrevScene();
}

engine::Task CompleteMapImage::Reveal(float revealTime) {
    if (_image != nullptr) {
        _image->fillAmount = 1.0f;
        ExpansionMethod::SetAlpha(_image, 0.0f);
    }
    double elapsed = 0.0;
    while (elapsed + kEpsilon < revealTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        // A long frame can overshoot: 1.6 s of 1.5 s would give about 1.07, which is cut to 1.
        if (_image != nullptr) ExpansionMethod::SetAlpha(_image, std::min(1.0f, static_cast<float>(elapsed / revealTime)));
    }
    // The loop may stop just under the full time, so full opacity is set outright. With a time of
    // 0 the loop and its division are skipped and this line alone shows the picture.
    if (_image != nullptr) ExpansionMethod::SetAlpha(_image, 1.0f);
    if (completeAni != nullptr) completeAni->SetActive(true);
    co_await engine::WaitSeconds(LIST_WAIT_TIME);
    FinalStep();
}

void CompleteMapImage::FinalStep() {
    SettingMgr* settings = SettingMgr::AppIsClosing() ? nullptr : SettingMgr::Instance();
    const MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    if (settings != nullptr && maps != nullptr && reviewPopUp != nullptr && !settings->IsShowReviewPopUp()) {
        const int puzzles = static_cast<int>(maps->list_MapInfo.size());
        if (ReviewDue(maps->CompleteCount(), puzzles)) {
            reviewPopUp->OpenPopUp();
            // Recorded when the pop-up is opened, whatever the player answers, so the test above
            // keeps it from coming again.
            settings->SetShowReviewPopUp();
        }
    }
    // Outside the review test, so the way back appears even when a manager or the pop-up is
    // missing.
    if (listButton != nullptr) listButton->SetActive(true);
}

}  // namespace game
