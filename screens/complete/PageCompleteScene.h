#pragma once
// The completion screen "PageComplete": the finished picture in its frame with
// the puzzle's name, the completion burst, the list button and the review
// pop-up, all wired.
//
// Object names scripts use: "CompleteMapImage", "NameText", "CompleteAni",
// "ListButton", "ReviewPopUp" (with "MainText", "Button1" — the negative
// answer — and "Button2").

namespace game {

class PageCompleteScene {
public:
    static constexpr const char* kName = "PageComplete";

    // The scene builder.
    static void Build();
};

}  // namespace game
