#pragma once
// The title menu's, the mode menu's and the item screens' own texts in Korean,
// English and Japanese (by the language index: 0 Korean, 1 English, 2 Japanese;
// any other index reads Korean, as the cafe's invitation does).

#include <string>
#include <string_view>

namespace game {

class MenuTexts {
public:
    enum class Id {
        Start,
        HowTo,
        Intro,
        Review,
        Achievements,
        ExitTitle,
        ExitQuestion,
        ExitQuit,
        ExitStay,
        ModeTitle,
        ItemMode,
        ItemModeInfo,
        StoryMode,
        StoryModeInfo,
        StagesTitle,
        CafeFillInfo,
        AllClear,
        Count
    };

    [[nodiscard]] static std::string_view Get(Id id, int language);
    // "Stage 1" … "Stage 20" for the stage numbers 0 … 19.
    [[nodiscard]] static std::string StageName(int stageNum, int language);
};

}  // namespace game
