/*
 * Keeps the fixed list of achievements with their titles in three languages, and looks up a row by
 * index and a title by language. The position of a row is its achievement number, so reordering
 * rows changes which achievement a number means. The texts are views of string literals, so they
 * stay valid for the whole run.
 */
#include "online/AchievementIds.h"

namespace game {

// The key is used for both key and id. The titles go in the order English, Japanese, Korean, as
// the struct's fields do; all have the same type, so a swapped pair would still compile.
#define NONOGRAM_ACHIEVEMENT(key, eng, jap, kor) Achievement{key, key, eng, jap, kor}

// COUNT fixes the size: one row too many does not compile, but one too few does and leaves a last
// row of empty texts. Change COUNT together with the rows.
const std::array<AchievementIds::Achievement, AchievementIds::COUNT> AchievementIds::TABLE{{
    NONOGRAM_ACHIEVEMENT("achievement_i_brought_a_pretty_bowl", "A Pretty Bowl", "かわいいお皿", "예쁜 그릇"),
    NONOGRAM_ACHIEVEMENT("achievement_i_read_interesting_books", "A Good Read", "おもしろい本", "재미있는 책"),
    NONOGRAM_ACHIEVEMENT("achievement_eat_a_sweet_cake", "Something Sweet", "あまいケーキ", "달콤한 케이크"),
    NONOGRAM_ACHIEVEMENT("achievement_i_put_the_pots", "Pots on the Shelf", "ポットを並べて", "나란히 놓인 주전자"),
    NONOGRAM_ACHIEVEMENT("achievement_i_brought_two_forks", "Two Forks", "フォークをふたつ", "포크 두 개"),
    NONOGRAM_ACHIEVEMENT("achievement_i_brought_another_book", "One More Book", "もう一冊", "책 한 권 더"),
    NONOGRAM_ACHIEVEMENT("achievement_i_wrote_funny_phrases", "Chalkboard Jokes", "黒板のひとこと", "칠판 위의 농담"),
    NONOGRAM_ACHIEVEMENT("achievement_i_got_someone_elses_drink", "Wrong Cup", "ちがうカップ", "바뀐 컵"),
    NONOGRAM_ACHIEVEMENT("achievement_i_added_an_interior", "A Cosy Corner", "すてきな模様替え", "아늑한 구석"),
    NONOGRAM_ACHIEVEMENT("achievement_the_sun_came_into_the_cafe", "Morning Sun", "朝の日差し", "아침 햇살"),
    NONOGRAM_ACHIEVEMENT("achievement_i_sat_on_the_fluffy_sofa", "Fluffy Sofa", "ふかふかソファ", "푹신한 소파"),
    NONOGRAM_ACHIEVEMENT("achievement_the_cat_came_to_play", "A Visiting Cat", "ねこのお客さん", "놀러 온 고양이"),
    NONOGRAM_ACHIEVEMENT("achievement_i_hung_a_cute_cat_picture_frame", "Cat on the Wall", "ねこの額縁", "고양이 액자"),
    NONOGRAM_ACHIEVEMENT("achievement_i_have_another_cute_cat_picture_frame", "Another Cat Frame", "もうひとつの額縁",
                         "액자 하나 더"),
    NONOGRAM_ACHIEVEMENT("achievement_i_have_bright_lighting", "Bright Lights", "明るい照明", "밝은 조명"),
    NONOGRAM_ACHIEVEMENT("achievement_there_are_two_lights", "Two Lamps", "ランプがふたつ", "두 개의 등"),
    NONOGRAM_ACHIEVEMENT("achievement_i_received_a_beautiful_flower_pot", "A Gift of Flowers", "花のおくりもの",
                         "꽃 선물"),
    NONOGRAM_ACHIEVEMENT("achievement_the_grass_was_grown_outside_the_cafe", "Green Doorstep", "店先の緑",
                         "가게 앞 풀밭"),
    NONOGRAM_ACHIEVEMENT("achievement_remy_came_to_tavi", "Remy Drops By", "レミーが来た", "레미가 왔어요"),
    NONOGRAM_ACHIEVEMENT("achievement_remy_and_tavi_are_facing_each_other", "Face to Face", "向かい合って",
                         "마주 보며"),
}};

#undef NONOGRAM_ACHIEVEMENT

// The range is checked while the index is still signed; -1 and 20 both give null. Callers share
// the table's own row and must not free it.
const AchievementIds::Achievement* AchievementIds::Get(int index) {
    if (index < 0 || index >= COUNT) return nullptr;
    return &TABLE[static_cast<std::size_t>(index)];
}

// Korean is index 0 and also the fallback, so an index such as 7 gives the Korean title.
std::string_view AchievementIds::Title(const Achievement& achievement, int language) {
    switch (language) {
        case 1: return achievement.eng;
        case 2: return achievement.jap;
        default: return achievement.kor;
    }
}

}  // namespace game
