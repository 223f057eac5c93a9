#pragma once
// Small questions about the device the screens ask when they start.

namespace game {

class Utility {
public:
    // True when the safe area is shorter than the screen: a notch or a system
    // bar takes part of the height.
    [[nodiscard]] static bool IsIOSNotchDesign();
};

}  // namespace game
