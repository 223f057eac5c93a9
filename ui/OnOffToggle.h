#pragma once
// A sliding on/off switch: a knob that glides between two local x positions at
// 300 units per second, can be dimmed and disabled, and reports each change of
// state through OnChange. Its owner places it with Init before first use; the
// player's tap is bound to Toggle in the scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "engine/Vector2.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class OnOffToggle : public engine::Component {
public:
    static constexpr float moveSpeed = 300.0f;  // local units per second
    static constexpr float INTERACTABLE_ALPHA = 1.0f;
    static constexpr float NON_INTERACTABLE_ALPHA = 0.4f;

    // The knob's local x for on and for off, on opposite sides of 0; set in the scene.
    float onXPos = 30.0f;
    float offXPos = -30.0f;
    // The knob; set in the scene.
    engine::Transform* _target = nullptr;
    // Raised with the new state when the player or a caller changes it.
    engine::Event<bool> OnChange;
    // Optional: the track, which shows the state's picture (or colour when there
    // is no picture) from the moment the state changes.
    engine::Image* _track = nullptr;
    std::shared_ptr<engine::Sprite> trackOnSprite;
    std::shared_ptr<engine::Sprite> trackOffSprite;
    engine::Color trackOnColor = engine::Color::FromBytes(0x9F, 0xC0, 0x98);
    engine::Color trackOffColor = engine::Color::FromBytes(0xD6, 0xCB, 0xC4);

    // The game's standard switch under `parent` at `position` (canvas units): a
    // 112 x 52 track with a 44 x 44 knob gliding between -30 and +30, the
    // interface art when it loads, and a tap bound to Toggle. Place it with Init.
    static OnOffToggle* Create(const std::string& name, engine::Transform* parent, engine::Vector2 position);

    // Sets the state and puts the knob in place at once: no event, no sound, no
    // interactability check.
    void Init(bool isOn);
    // The player's tap: flips the state, glides, raises OnChange, plays "on_off_slide".
    void Toggle();
    // From code: the glide and the event, no sound. Nothing when disabled or unchanged.
    void SetIsOn(bool isOn);
    // Enables or disables the switch and dims its images to 0.4 when disabled.
    void SetInteractable(bool interactable);
    // Puts the knob at the current state's position at once and ends the glide.
    void OnEndMove();

    [[nodiscard]] bool IsOn() const { return _isOn; }
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    [[nodiscard]] float KnobX() const;

protected:
    void OnDisable() override;

private:
    void ChangeState(bool isOn);
    engine::Task Move();
    void SetKnobX(float x);
    void ShowState();
    [[nodiscard]] float StateXPos() const { return _isOn ? onXPos : offXPos; }

    float _destXPos = 0.0f;
    bool _isOn = false;
    bool _isMoving = false;
    bool isInteractable = true;
    bool _imagesCollected = false;
    std::vector<engine::Image*> _childImages;
};

}  // namespace game
