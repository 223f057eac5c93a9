/*
 * Tracks the interactable and pressed flags and reapplies the target graphic's look when they
 * change. Pointer down and up affect only that look; the click handler alone raises onClick.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"

namespace engine {

Graphic* Button::target() const {
    return targetGraphic != nullptr ? targetGraphic : gameObject()->GetComponent<Graphic>();
}

void Button::Awake() { ApplyState(); }

void Button::OnDisable() {
    // A button disabled while held would otherwise still look pressed when enabled again.
    pressed_ = false;
    ApplyState();
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyState();
}

void Button::ApplyState() {
    Graphic* g = target();
    if (g == nullptr) return;
    auto* image = dynamic_cast<Image*>(g);
    switch (transition) {
        case Transition::None: break;
        case Transition::ColorTint:
            // Disabled takes precedence over pressed.
            g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
            break;
        case Transition::SpriteSwap:
            if (image != nullptr) {
                image->overrideSprite = !interactable_ ? disabledSprite : pressed_ ? pressedSprite : nullptr;
            }
            break;
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyState();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Not conditional on interactable_, so a release clears the press in either case.
    pressed_ = false;
    ApplyState();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Tested again here, because the button may have been disabled since the press.
    if (!interactable_ || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace engine
