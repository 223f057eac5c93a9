#pragma once
// Small pieces the screen builders share: an element placed by its centre in
// its parent, a picture (or, when it is missing, a flat colour), a text and the
// text face of a language index.

#include <memory>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

namespace game::build {

// A UI element anchored at its parent's centre, `position` from it.
inline engine::GameObject* Element(const char* name, engine::Transform* parent, engine::Vector2 position,
                                   engine::Vector2 size, engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, position, size, pivot);
    return go;
}

// The picture when there is one, else the flat colour.
inline engine::Image* AddImage(engine::GameObject* go, const std::shared_ptr<engine::Sprite>& sprite,
                               engine::Color fallback, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = sprite ? engine::Color::white() : fallback;
    image->raycastTarget = raycast;
    return image;
}

// A text in `face` that takes no touches.
inline engine::Text* AddText(engine::GameObject* go, int size, engine::Color color, engine::TextAnchor alignment,
                             engine::Text::Face face) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->color = color;
    text->SetAlignment(alignment);
    text->SetFace(face);
    text->raycastTarget = false;
    return text;
}

// The face for language index 0 (Korean), 1 (English) or 2 (Japanese).
inline engine::Text::Face FaceFor(int language) {
    return language == 0 ? engine::Text::Face::Korean
                         : (language == 2 ? engine::Text::Face::Japanese : engine::Text::Face::Default);
}

}  // namespace game::build
