/*
 * Moves and fades the note from the animator's normalized time, in LateUpdate, and shows it once
 * the state is playing.
 */
#include "tutorial/IntroNote.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "services/ExpansionMethod.h"

namespace game {

void IntroNote::Awake() {
    if (animator != nullptr && !animator->HasState("NoteAni")) animator->AddClip("NoteAni", CLIP_LENGTH);
    if (note != nullptr) note->SetActive(false);
}

void IntroNote::LateUpdate() {
    if (animator == nullptr || note == nullptr || animator->currentState(1) != "NoteAni") return;
    // The clamp holds the note at its end place and keeps the alpha from going below 0.
    const float t = std::clamp(animator->normalizedTime(1), 0.0f, 1.0f);
    if (!note->activeSelf()) note->SetActive(true);
    if (engine::RectTransform* rect = note->rectTransform()) {
        // One and a half waves: at t = 1 the sine is back near 0, so the note ends straight above
        // its start.
        rect->SetAnchoredPosition({start.x + sway * std::sin(t * 6.2832f * 1.5f), start.y + rise * t});
    }
    // Opaque up to 0.7 of the clip, then linear: t = 0.85 gives an alpha of 0.5.
    if (auto* image = note->GetComponent<engine::Image>()) ExpansionMethod::SetAlpha(image, t < 0.7f ? 1.0f : (1.0f - t) / 0.3f);
}

}  // namespace game
