/*
 * Keeps the completion screen's words in a fixed table and picks one by text and language.
 */
#include "screens/complete/CompleteTexts.h"

#include <array>

namespace game {
namespace {

// [id][language]: Korean, English, Japanese.
constexpr std::array<std::array<std::string_view, 3>, 2> kTexts{{
    {"완성!", "Complete!", "完成！"},
    {"목록으로", "To the list", "リストへ"},
}};

}  // namespace

std::string_view CompleteTexts::Get(Id id, int language) {
    const std::size_t lang = language >= 0 && language <= 2 ? static_cast<std::size_t>(language) : 1;
    // Id's values are the row numbers, so a new Id needs its row at the same position.
    return kTexts[static_cast<std::size_t>(id)][lang];
}

}  // namespace game
