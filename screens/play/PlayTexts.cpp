/*
 * Looks texts up in one constant table whose row is the Id's value and whose column is the
 * language, so the rows must stay in the order of Id, and Id::Count is no valid argument.
 */
#include "screens/play/PlayTexts.h"

#include <array>

#include "catalogue/SettingMgr.h"

namespace game {
namespace {

// Korean, English, Japanese.
const std::array<std::array<std::string, 3>, static_cast<std::size_t>(PlayTexts::Id::Count)> kTexts{{
    {"게임 오버", "Game over", "ゲームオーバー"},
    {"라이프를 모두 잃었어요.\n다시 할까요?", "You have no lives left.\nTry again?",
     "ライフがなくなりました。\nもう一度挑戦しますか？"},
    {"잠깐!", "Wait!", "ちょっと待って！"},
    {"처음부터 다시 할까요,\n목록으로 돌아갈까요?", "Start this puzzle over,\nor go back to the list?",
     "最初からやり直しますか？\nリストに戻りますか？"},
    {"다시 하기", "Replay", "やり直す"},
    {"목록", "List", "リスト"},
    {"라이프 받기", "Get lives", "ライフをもらう"},
    {"초기화", "Reset", "リセット"},
}};

}  // namespace

const std::string& PlayTexts::Get(Id id, int language) {
    // Any index but 0 and 2 reads the English column: 1, 7 and -1 all give 1.
    const int column = language == 0 ? 0 : (language == 2 ? 2 : 1);
    return kTexts[static_cast<std::size_t>(id)][static_cast<std::size_t>(column)];
}

const std::string& PlayTexts::Get(Id id) { return Get(id, SettingMgr::LANGUAGE()); }

}  // namespace game
