#include "screens/OnOffToggle.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/SoundMgr.h"

namespace game {

float OnOffToggle::KnobX() const { return _target != nullptr ? _target->localPosition().x : 0.0f; }

void OnOffToggle::SetKnobX(float x) {
    if (_target == nullptr) return;
    engine::Vector3 p = _target->localPosition();
    p.x = x;
    _target->SetLocalPosition(p);
}

void OnOffToggle::Init(bool isOn) {
    _isOn = isOn;
    _destXPos = StateXPos();
    OnEndMove();
}

void OnOffToggle::Toggle() {
    if (!isInteractable) return;
    ChangeState(!_isOn);
    if (SoundMgr* mgr = SoundMgr::Instance()) mgr->PlayEfx("on_off_slide");
}

void OnOffToggle::SetIsOn(bool isOn) {
    if (!isInteractable || isOn == _isOn) return;
    ChangeState(isOn);
}

void OnOffToggle::ChangeState(bool isOn) {
    _isOn = isOn;
    _destXPos = StateXPos();
    OnChange.Invoke(_isOn);
    if (_isMoving) return;  // the running glide turns round on its next frame
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(Move());
    } else {
        // A hidden switch has nothing to show: it rests at its new place at once.
        OnEndMove();
    }
}

engine::Task OnOffToggle::Move() {
    _isMoving = true;
    for (;;) {
        const float step = engine::Time::deltaTime() * moveSpeed;
        const float x = KnobX();
        // A 0.02 s frame gives a step of 6 units, so the 60 units from -30 to 30 take about 0.2 s.
        // Snapping once the rest fits into one step keeps the knob from overshooting and swinging
        // around its destination.
        if (std::fabs(_destXPos - x) <= step) {
            OnEndMove();
            co_return;
        }
        // Towards the destination; with the knob between the two positions that is
        // the destination's side of 0.
        SetKnobX(_destXPos >= x ? x + step : x - step);
        co_await engine::NextFrame{};
    }
}

void OnOffToggle::OnEndMove() {
    SetKnobX(StateXPos());
    _isMoving = false;
}

void OnOffToggle::OnDisable() {
    // Hiding the switch (its pop-up closes) ends the glide with the knob in place.
    OnEndMove();
}

void OnOffToggle::SetInteractable(bool interactable) {
    if (interactable == isInteractable) return;
    isInteractable = interactable;
    // The images are gathered once, at the first real change and with inactive ones included; an
    // image added to the switch after that is not dimmed.
    if (!_imagesCollected) {
        _childImages = gameObject()->GetComponentsInChildren<engine::Image>(true);
        _imagesCollected = true;
    }
    const float alpha = interactable ? INTERACTABLE_ALPHA : NON_INTERACTABLE_ALPHA;
    for (engine::Image* image : _childImages) image->color.a = alpha;
}

}  // namespace game
