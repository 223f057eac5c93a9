#pragma once
// A clickable UI element. A click (down and up on it, no drag) raises onClick
// when interactable. While pressed, the target graphic is tinted with
// pressedColor (colour transition) or shows pressedSprite (sprite swap).

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"
#include "engine/Sprite.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    Event<> onClick;
    Transition transition = Transition::ColorTint;
    Graphic* targetGraphic = nullptr;  // null: the Graphic on this object
    Color normalColor = Color::white();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    [[nodiscard]] bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    [[nodiscard]] Graphic* target() const;
    void ApplyState();
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
