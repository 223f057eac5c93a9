#pragma once
// The cancel hint's text, in the player's language: how to cancel a stroke.

#include <string_view>

#include "engine/Component.h"

namespace game {

class CancelText : public engine::Component {
public:
    // The text for a language index: 1 English, 2 Japanese, any other Korean.
    [[nodiscard]] static std::string_view TextFor(int language);

protected:
    void Start() override;
};

}  // namespace game
