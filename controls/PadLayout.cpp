/*
 * Blends each button's place in a straight line between its two layouts, and does nothing while
 * the amount is unchanged.
 */
#include "controls/PadLayout.h"

#include "controls/HandModeChanger.h"

namespace game {

void PadLayout::Apply() {
    const float a = changer != nullptr ? changer->OneHandAmount() : 0.0f;
    // applied_ starts at -1, an amount the changer does not give, so the first call places
    // everything.
    if (a == applied_) return;
    applied_ = a;
    for (const Place& place : places) {
        if (place.rect != nullptr) place.rect->SetAnchoredPosition(place.twoHand + (place.oneHand - place.twoHand) * a);
    }
    if (centerButton != nullptr) centerButton->SetActive(a >= 1.0f);
}

}  // namespace game
