#pragma once
// Plays "intro_note" the first time its object becomes active (the note of the
// intro's last step appearing).

#include "engine/Component.h"

namespace game {

class NoteSoundPlayer : public engine::Component {
public:
    static constexpr const char* CLIP = "intro_note";

protected:
    void OnEnable() override;

private:
    bool played_ = false;
};

}  // namespace game
