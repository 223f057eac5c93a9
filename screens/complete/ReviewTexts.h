#pragma once
// The review dialogue's texts in the game's three languages (by the language
// index: 0 Korean, 1 English, 2 Japanese; any other index reads English).

#include <string_view>

namespace game {

class ReviewTexts {
public:
    enum class Question { First, Rating, Feedback };
    enum class Part { Main, Button1, Button2 };

    [[nodiscard]] static std::string_view Get(Question question, Part part, int language);
};

}  // namespace game
