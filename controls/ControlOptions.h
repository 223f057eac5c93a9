#pragma once
// The options the control modes read at each decision: zooming allowed, and the
// one-hand pad layout. Unset hooks read SettingMgr (its stored defaults while
// there is none); tests set their own. Back to unset with every new engine.

#include <functional>

namespace game {

class ControlOptions {
public:
    std::function<bool()> useZoom;

    [[nodiscard]] static ControlOptions& Current();
    [[nodiscard]] static bool UseZoom();
    // The one-hand layout; the board's option hook decides (BoardServices).
    [[nodiscard]] static bool UseOneHandMode();
};

}  // namespace game
