#pragma once
// What must hold at every moment of play, for soak runs: no board below zero
// lives, every pooled copy back in its pool once a change away from a board is
// over, and no solved puzzle ever forgotten. Check() gives the broken rule or
// an empty text.

#include <string>

namespace game {

class SoakRules {
public:
    [[nodiscard]] static std::string Check();
};

}  // namespace game
