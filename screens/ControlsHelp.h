#pragma once
// The desktop's controls listed over whatever screen is shown, in the player's
// language: F1 (or ?) opens it and closes it again, as do the back key and a
// tap anywhere. While it is open nothing behind it takes a touch and the back
// key only closes it.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class ControlsHelp : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "ControlsHelp";
    static constexpr int SORTING_ORDER = 1100;  // over the toasts, the fades and the ads

    // Makes the one help object, kept across scenes.
    static ControlsHelp* Create();
    [[nodiscard]] static bool IsOpen();
    // True while open and on the frame it closed: the back key is its own then.
    [[nodiscard]] static bool TakesBackKey();

    void Open();
    void Close();

    struct Line {
        std::string_view keys;
        std::string_view what;
    };
    // Its title and lines for a language index (0 Korean, 1 English, 2 Japanese).
    [[nodiscard]] static std::string_view Title(int language);
    [[nodiscard]] static std::vector<Line> Lines(int language);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* overlay_ = nullptr;
    long long openedFrame_ = -1;
    long long closedFrame_ = -1;
};

}  // namespace game
