#pragma once
// The mode menu "Page2": two cards, the item collection and the story, the pen
// mark drawn over the chosen one, and the back button.
//
// Object names scripts use: "ItemButton", "StoryButton", "BackButton",
// "MakerEffect".

namespace game {

class Page2Scene {
public:
    static constexpr const char* kName = "Page2";
    static void Build();
};

}  // namespace game
