/*
 * Keeps a switch's state, its track picture and its knob in step. Toggle and SetIsOn both pass
 * through ChangeState, which sets the state, destination and track at once, raises OnChange and
 * then lets Move bring the knob over. Init takes the silent way and settles the knob directly.
 * OnEndMove is the common finish for a glide, a hidden switch and Init.
 */
#include "ui/OnOffToggle.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/UiSprite.h"
#include "ui/UiSound.h"

namespace game {

OnOffToggle* OnOffToggle::Create(const std::string& name, engine::Transform* parent, engine::Vector2 position) {
    // At 30 from the middle the knob's edge reaches 30 + 22 = 52 of the track's half width of 56,
    // a margin of 4, the same as above and below it.
    constexpr float kKnobX = 30.0f;
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, position, {112.0f, 52.0f});
    auto* track = go->AddComponent<engine::Image>();
    engine::GameObject* knob = engine::GameObject::CreateUI("Knob", go->transform());
    knob->rectTransform()->Place({0.5f, 0.5f}, {-kKnobX, 0.0f}, {44.0f, 44.0f});
    auto* knobImage = knob->AddComponent<engine::Image>();
    knobImage->sprite = UiSprite::Load("switch_knob");
    knobImage->raycastTarget = false;
    OnOffToggle* toggle = go->AddComponentWith<OnOffToggle>([&](OnOffToggle& t) {
        t.onXPos = kKnobX;
        t.offXPos = -kKnobX;
        t._target = knob->transform();
        t._track = track;
        t.trackOnSprite = UiSprite::Load("switch_track_on");
        t.trackOffSprite = UiSprite::Load("switch_track_off");
    });
    // Shows the off track to match the knob's start at -30, until Init sets the state.
    toggle->ShowState();
    auto* button = go->AddComponent<engine::Button>();
    button->transition = engine::Button::Transition::None;
    button->onClick.Subscribe([toggle] { toggle->Toggle(); });
    return toggle;
}

void OnOffToggle::ShowState() {
    if (_track == nullptr) return;
    const std::shared_ptr<engine::Sprite>& picture = _isOn ? trackOnSprite : trackOffSprite;
    engine::Color c = picture ? engine::Color::white() : (_isOn ? trackOnColor : trackOffColor);
    c.a = _track->color.a;  // the dimming of a disabled switch stays
    _track->sprite = picture;
    _track->color = c;
}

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
    ShowState();
    OnEndMove();
}

void OnOffToggle::Toggle() {
    // A disabled switch ignores the tap wholly: no change, no event, no sound.
    if (!isInteractable) return;
    ChangeState(!_isOn);
    UiSound::Play("on_off_slide");
}

void OnOffToggle::SetIsOn(bool isOn) {
    if (!isInteractable || isOn == _isOn) return;
    ChangeState(isOn);
}

void OnOffToggle::ChangeState(bool isOn) {
    _isOn = isOn;
    _destXPos = StateXPos();
    ShowState();
    // State and destination are already new here, so a listener that reads IsOn finds the value it
    // was passed.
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
        // Ends once the rest is no more than one step, so the knob can't overshoot: at 60 frames a
        // second a step is 5 units, and the full 60 take about 0.2 s.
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
    // Snaps to the state's exact position, wherever the glide had got to.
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
    // Gathered once, at the first change: images added under the switch later are not dimmed.
    if (!_imagesCollected) {
        _childImages = gameObject()->GetComponentsInChildren<engine::Image>(true);
        _imagesCollected = true;
    }
    const float alpha = interactable ? INTERACTABLE_ALPHA : NON_INTERACTABLE_ALPHA;
    for (engine::Image* image : _childImages) image->color.a = alpha;
}

}  // namespace game
