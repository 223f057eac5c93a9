#pragma once
// The completion screen's own texts in Korean, English and Japanese (by the
// language index: 0 Korean, 1 English, 2 Japanese; any other index reads English).

#include <string_view>

namespace game {

class CompleteTexts {
public:
    enum class Id { Title, List };

    [[nodiscard]] static std::string_view Get(Id id, int language);
};

}  // namespace game
