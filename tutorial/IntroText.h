#pragma once
// The intro's closing line on its last page, in the player's language.

#include <string_view>

#include "engine/Component.h"

namespace game {

class IntroText : public engine::Component {
public:
    // The line for a language index: 1 English, 2 Japanese, any other Korean.
    [[nodiscard]] static std::string_view TextFor(int language);

protected:
    void Start() override;
};

}  // namespace game
