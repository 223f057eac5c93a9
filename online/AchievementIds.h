#pragma once
// The game's 20 achievements: achievement k is earned once k + 1 item stages
// are fully completed. Each key stands for the identifier the game services
// issue for this game; the identifiers are settings of the build (the local
// account uses the keys themselves). The titles are shown by the local
// achievements screen, in the player's language.

#include <array>
#include <string_view>

namespace game {

class AchievementIds {
public:
    static constexpr int COUNT = 20;

    struct Achievement {
        std::string_view key;
        std::string_view id;
        std::string_view eng;
        std::string_view jap;
        std::string_view kor;
    };

    // Row `index` (0 … 19), or null outside the table.
    [[nodiscard]] static const Achievement* Get(int index);
    // The title in language index `language` (0 Korean, 1 English, 2 Japanese).
    [[nodiscard]] static std::string_view Title(const Achievement& achievement, int language);

    static const std::array<Achievement, COUNT> TABLE;
};

}  // namespace game
