/*
 * Start decides once whether to open the PopUp on the same object, and Update moves the hand only
 * while that pop-up is open. The flag is stored right after opening, so ShouldOpen answers false
 * from then on.
 */
#include "tutorial/CancelHandAnim.h"

#include <algorithm>
#include <cmath>

#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"
#include "ui/PopUp.h"

namespace game {

bool CancelHandAnim::ShouldOpen() const {
    return openedFromList && SettingMgr::IsFirstPlay() &&
           engine::KeyValueStore::Main().GetInt(SettingKeys::ShowCancelHint, 0) != 1;
}

void CancelHandAnim::Start() {
    if (!ShouldOpen()) return;
    PopUp* popUp = GetComponent<PopUp>();
    // Leaving here keeps the flag unset, so a board without a pop-up does not use up the hint.
    if (popUp == nullptr) return;
    popUp->OpenPopUp();
    engine::KeyValueStore::Main().SetInt(SettingKeys::ShowCancelHint, 1);
}

void CancelHandAnim::Update() {
    const PopUp* popUp = GetComponent<PopUp>();
    if (popUp == nullptr || !popUp->IsOpen() || hand == nullptr) return;
    time_ = std::fmod(time_ + engine::Time::deltaTime(), LOOP_SECONDS);
    const float t = time_ / LOOP_SECONDS;
    // Along the row for the first half, out past its end, a rest, then again.
    const float along = std::clamp(t / 0.45f, 0.0f, 1.0f);
    // Of the 2.4 s loop, the drag takes the first 1.08 s, the way out lasts until 1.68 s and the
    // rest fills what remains.
    const float out = std::clamp((t - 0.45f) / 0.25f, 0.0f, 1.0f);
    const float x = rowStart + (rowEnd - rowStart) * along + (outside - rowEnd) * out;
    const engine::Vector2 at = hand->anchoredPosition();
    hand->SetAnchoredPosition({x, at.y});
    if (highlight != nullptr) {
        // The highlight goes halfway through the way out, at 1.38 s.
        const bool dragging = t < 0.45f + 0.25f * 0.5f;
        highlight->gameObject()->SetActive(dragging);
        const float end = std::min(x, rowEnd);
        highlight->SetSizeDelta({std::max(0.0f, end - rowStart) + 60.0f, highlight->sizeDelta().y});
    }
}

}  // namespace game
