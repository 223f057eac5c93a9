#pragma once
// The settings pop-up's texts in the game's three languages, chosen by the
// language index (0 Korean, 1 English, 2 Japanese; any other index reads English).

#include <string_view>

namespace game {

class SettingTexts {
public:
    enum class Id { Title, AutoCheck, AutoFill, MapColor, Bgm, Sound, Zoom, OneHandMode, Count };

    [[nodiscard]] static std::string_view Get(Id id, int language);
    // In the language of this run (SettingMgr::LANGUAGE).
    [[nodiscard]] static std::string_view Get(Id id);
};

}  // namespace game
