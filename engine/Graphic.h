#pragma once
// Base of the UI elements that draw (Image, Text): colour, raycast target, and a
// tint that buttons set while pressed (drawn colour = color × tint).

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether the element catches pointers (the event system skips it otherwise).
    bool raycastTarget = true;
    // Set by a Button's colour transition; not part of the element's own colour.
    Color tint = Color::white();

    [[nodiscard]] RectTransform* rectTransform() const;
    [[nodiscard]] Canvas* canvas() const;
    [[nodiscard]] Color drawColor() const { return color * tint; }
    // Whether a screen point lies inside the element's rectangle (and inside any
    // RectMask clipping it).
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;

protected:
    Graphic() = default;
    explicit Graphic(Role role) : Component(role) {}
};

}  // namespace engine
