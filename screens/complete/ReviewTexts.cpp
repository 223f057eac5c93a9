/*
 * Looks up one string of the review dialogue in a constant table, by question, then language, then
 * part. The returned views point at string literals, so they stay valid for the whole run.
 */
#include "screens/complete/ReviewTexts.h"

#include <array>

namespace game {
namespace {

struct Texts {
    std::string_view main;
    std::string_view button1;
    std::string_view button2;
};

// [question][language]: Korean, English, Japanese.
constexpr std::array<std::array<Texts, 3>, 3> kTexts{{
    {{
        {"이 게임 어떠세요?\n즐거우신가요?", "그저그래요", "괜찮군요"},
        {"Enjoying this nonolo?", "Not really", "Yes"},
        {"このゲームはいかが？\n楽しいでしょうか？", "まあまあ", "大丈夫ですね"},
    }},
    {{
        {"감사합니다^^?\n평가를 부탁드려도 될까요?", "다음에 할게요", "평가해준다"},
        {"How about a rating\non the App Store, then?", "No, thanks", "Ok, sure"},
        {"ありがとうございます^^\n評価をお願いし求めることができる?", "後でよ", "評価してくれる"},
    }},
    {{
        {"고칠점이 있으면 말씀해 주세요^^\n반영할 수 있도록 하겠습니다.", "다음에 할게요", "고칠점 말해준다"},
        {"Would you mind giving\nus some feedback?", "No, thanks", "Ok, sure"},
        {"修正点があれば教えてください\n反映することができます。", "後でよ", "修正点を教えてくれる"},
    }},
}};

}  // namespace

std::string_view ReviewTexts::Get(Question question, Part part, int language) {
    // The range is checked before the cast, since a negative int would turn into a huge index.
    const std::size_t lang = language >= 0 && language <= 2 ? static_cast<std::size_t>(language) : 1;
    // The enum's value is the row number, so the table's blocks must keep the order of Question:
    // Rating is 1 and reads the second block.
    const Texts& texts = kTexts[static_cast<std::size_t>(question)][lang];
    switch (part) {
        case Part::Main: return texts.main;
        case Part::Button1: return texts.button1;
        case Part::Button2: return texts.button2;
    }
    return texts.main;
}

}  // namespace game
