#pragma once
// The scene names of the game's screens, as the engine knows them.

namespace game {

struct SceneNames {
    // The start-up scene: the opening clip, then the sign-in and the managers' load.
    static constexpr const char* Loading = "Loading";
    static constexpr const char* MgrLoading = "MgrLoading";
    static constexpr const char* Page1 = "Page1";
    static constexpr const char* Page2 = "Page2";
    static constexpr const char* PageItem = "PageItem";
    static constexpr const char* PageItem2 = "PageItem2";
    static constexpr const char* PageStory = "PageStory";
    static constexpr const char* PageEpliogue = "PageEpliogue";
    static constexpr const char* PagePlay = "PagePlay";
    static constexpr const char* PageComplete = "PageComplete";
    static constexpr const char* PageHowTo = "PageHowTo";
    static constexpr const char* PageIntro = "PageIntro";
};

}  // namespace game
