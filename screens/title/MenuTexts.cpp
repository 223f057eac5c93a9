/*
 * Looks up menu texts in a constant table by text id and language index; the views returned point
 * at literals and stay valid for the whole run.
 */
#include "screens/title/MenuTexts.h"

#include <array>

namespace game {
namespace {

// Rows are matched to ids by position alone, so a new id needs its row at the same place. A row
// left out would compile and leave the last entry empty.
constexpr std::size_t kCount = static_cast<std::size_t>(MenuTexts::Id::Count);

// [id][language]: Korean, English, Japanese.
constexpr std::array<std::array<std::string_view, 3>, kCount> kTexts{{
    {"시작", "START", "スタート"},
    {"게임 방법", "How to play", "遊び方"},
    {"인트로", "Intro", "イントロ"},
    {"평가하기", "Rate", "評価"},
    {"업적", "Awards", "実績"},
    {"종료", "Quit", "終了"},
    {"오늘은 여기까지 할까요?\n카페는 언제나 열려 있어요.", "Closing up for today?\nThe cafe will be waiting.",
     "今日はここまでにしますか？\nカフェはいつでも開いています。"},
    {"종료", "Quit", "終了"},
    {"계속하기", "Stay", "続ける"},
    {"모드 선택", "Choose a mode", "モード選択"},
    {"아이템", "Items", "アイテム"},
    {"20개 스테이지로\n카페를 채워요", "20 stages of puzzles\nto fill the cafe", "20ステージで\nカフェをうめよう"},
    {"스토리", "Story", "ストーリー"},
    {"20개의 에피소드,\n그림 속 이야기", "20 episodes,\na tale in pictures", "20のエピソード、\n絵の中の物語"},
    {"스테이지", "Stages", "ステージ"},
    {"[ITEM] 퍼즐을 풀어 카페를 채워주세요", "solve the [ITEM] puzzle and fill in the cafe",
     "[ITEM] パズルを解いてカフェを埋める"},
    {"모두 완성!", "All clear!", "オールクリア！"},
}};

// Maps any index outside 1 and 2, negative ones included, to column 0.
std::size_t Lang(int language) { return language == 1 || language == 2 ? static_cast<std::size_t>(language) : 0; }

}  // namespace

// Id::Count is not a text: it would index one past the last row.
std::string_view MenuTexts::Get(Id id, int language) { return kTexts[static_cast<std::size_t>(id)][Lang(language)]; }

std::string MenuTexts::StageName(int stageNum, int language) {
    const std::string number = std::to_string(stageNum + 1);
    switch (Lang(language)) {
        case 1: return "Stage " + number;
        case 2: return "ステージ " + number;
        default: return "스테이지 " + number;
    }
}

}  // namespace game
