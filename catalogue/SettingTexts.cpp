/*
 * Looks up a pop-up text in a fixed table, with the id as row and the language index as column.
 */
#include "catalogue/SettingTexts.h"

#include <array>

#include "catalogue/SettingMgr.h"

namespace game {
namespace {

// Korean, English, Japanese: the order of the language index.
using Row = std::array<std::string_view, 3>;
// Rows must follow the order of Id, since nothing else ties a text to its id. A new id without a
// row would compile and give empty texts.
constexpr std::array<Row, static_cast<int>(SettingTexts::Id::Count)> kTexts{{
    {"설정", "Settings", "設定"},
    {"자동 체크", "Auto check", "自動チェック"},
    {"자동 채우기", "Auto fill", "自動塗り"},
    {"컬러 보기", "Colour view", "カラー表示"},
    {"배경음악", "Music", "BGM"},
    {"효과음", "Sound effects", "効果音"},
    {"확대/축소", "Zoom", "ズーム"},
    {"한 손 모드", "One-hand mode", "片手モード"},
}};

}  // namespace

std::string_view SettingTexts::Get(Id id, int language) {
    const int row = static_cast<int>(id);
    // Count is not a text, so it gives an empty view instead of reading past the table.
    if (row < 0 || row >= static_cast<int>(Id::Count)) return {};
    if (language < 0 || language > 2) language = 1;
    return kTexts[row][language];
}

std::string_view SettingTexts::Get(Id id) { return Get(id, SettingMgr::LANGUAGE()); }

}  // namespace game
