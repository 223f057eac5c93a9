#pragma once
// The epilogue screen "PageEpliogue": the episode's title and a scroll view
// holding the column of its pictures with their captions; one column per
// episode, of which only the episode last shown on the story screen gets its
// pictures. Object names scripts use: "BackButton", "EpilogueScroll",
// "EpilogueTitle", "Column<i>", "Caption<k>".

namespace game {

class PageEpliogueScene {
public:
    static constexpr const char* kName = "PageEpliogue";
    static constexpr int EPISODES = 20;
    static constexpr int MAX_PICTURES = 8;

    static void Build();
};

}  // namespace game
