#pragma once
// The story screen ("PageStory"): the builder that lays out its objects and
// wires them. Scripts find "BackButton", "EpilogueButton", "ColorToggle",
// "RewardButton", "LockNotice" and each question-mark button
// "StoryStage_C_R" (column C, row R from the top) of the page shown.

namespace engine {
class Template;
}  // namespace engine

namespace game {

class PageStoryScene {
public:
    static constexpr const char* kName = "PageStory";
    static void Build();
    // The question-mark button's template, registered once per engine.
    static const engine::Template& StoryStageTemplate();
};

}  // namespace game
