#pragma once
// The play screen's own texts, in Korean, English and Japanese (by the
// language index: 0 Korean, 1 English, 2 Japanese).

#include <string>

namespace game {

class PlayTexts {
public:
    enum class Id { FailTitle, FailBody, BackTitle, BackBody, Replay, List, Reward, Reset, Count };

    [[nodiscard]] static const std::string& Get(Id id, int language);
    [[nodiscard]] static const std::string& Get(Id id);
};

}  // namespace game
