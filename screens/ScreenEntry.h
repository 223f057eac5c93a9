#pragma once
// Put on every screen by the scene registry: when the screen starts it applies
// the screen's music and settings-button rule, and once per frame it answers
// the device's back key as the screen graph says (closing the top pop-up, or
// the back button's change, or the exit pop-up on the title menu). The key
// does nothing while a change is under way. Screens whose back key is their
// own (the play and completion screens) answer it themselves.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class ScreenEntry : public engine::Component {
public:
    std::string sceneName;

    // Puts a ScreenEntry for `sceneName` on a new object of the current scene.
    static ScreenEntry* Create(const std::string& sceneName);

    // True on a frame when the back key went down and no change is under way.
    [[nodiscard]] static bool BackKeyPressed();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
