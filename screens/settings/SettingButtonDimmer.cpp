/*
 * Polls the pop-ups in LateUpdate and touches the button only when the answer changes.
 */
#include "screens/settings/SettingButtonDimmer.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace game {

void SettingButtonDimmer::LateUpdate() {
    const bool under = PopUp::IsOpenPopUp() && (settingPopUp == nullptr || !settingPopUp->IsOpen());
    if (under == dimmed_) return;
    dimmed_ = under;
    if (auto* image = GetComponent<engine::Image>()) {
        // Saved only on the way into the dimmed state, so the tint never multiplies an already
        // tinted colour.
        if (under) normalColor_ = image->color;
        image->color = under ? normalColor_ * DIM_TINT : normalColor_;
    }
    if (button != nullptr) button->SetInteractable(!under);
}

}  // namespace game
