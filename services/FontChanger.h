#pragma once
// On a text: in Japanese the text takes the Japanese face; in English and
// Korean it keeps the face its scene gave it.

#include "engine/Component.h"
#include "engine/Text.h"

namespace game {

class FontChanger : public engine::Component {
public:
    engine::Text::Face japFont = engine::Text::Face::Japanese;

protected:
    void Start() override;
};

}  // namespace game
