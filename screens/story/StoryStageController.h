#pragma once
// The story screen: one page per episode, paged by swipes and remembered under
// "StoryPage". A page shows its big picture with a question-mark button over
// every unsolved small puzzle (built the first time the page is shown in a
// visit, scaled so every grid covers the same area), the episode's title, the
// size of its puzzles, its name or (once complete) its story text, and the page
// number. A complete picture can be shown in colour with the toggle (stored
// under "Story_OnOff"), which also offers the epilogue button; the last
// episode is locked behind a notice until every other picture is complete.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sprite.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Template;
class Text;
}  // namespace engine

namespace game {

class BigMapData;
class FadeImage;
class OnOffToggle;
class PageController;
class RewardChecker;

class StoryStageController : public engine::Component {
public:
    static constexpr int MAX_PAGE = 20;
    static constexpr float IMAGE_CELL_SIZE = 48.0f;
    static constexpr const char* ON_OFF_KEY = "Story_OnOff";
    static constexpr const char* PAGE_KEY = "StoryPage";
    // A grid is drawn at the size of this many 48-unit cells a side, whatever its N.
    static constexpr int GRID_CELLS = 10;

    PageController* pageController = nullptr;
    const engine::Template* pf_storyStage = nullptr;
    std::array<std::shared_ptr<engine::Sprite>, 2> questionMarkSprites;
    std::shared_ptr<engine::Sprite> saveMark;
    // One per episode, the pager's pages; each holds that episode's buttons.
    std::vector<engine::GameObject*> pageHolders;
    engine::Image* mapImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* mapSizeText = nullptr;
    engine::Text* storyNameText = nullptr;
    engine::Text* pageText = nullptr;
    engine::Text* infoText = nullptr;
    engine::GameObject* scrollView = nullptr;
    engine::RectTransform* contentRectTransform = nullptr;
    OnOffToggle* onOffToggle = nullptr;
    engine::GameObject* EpilogueButton = nullptr;
    FadeImage* fadeImage = nullptr;
    engine::GameObject* lackLastStage = nullptr;
    RewardChecker* rewardChecker = nullptr;
    // Whether a page's grid has been built in this visit.
    std::array<bool, MAX_PAGE> isPageLoad{};

    void ChangePage(int page);
    void CreatePage(int page);
    void SetText(int page);
    // The colour picture (grid hidden, epilogue offered) or the black one; stored.
    void SetOnOffButton(bool value);

    [[nodiscard]] int CurPage() const;
    [[nodiscard]] BigMapData* bigMapData() const { return _bigMapData; }
    [[nodiscard]] bool isColorView() const { return colorView_; }
    // The question-mark buttons built on a page (0 when it is not built).
    [[nodiscard]] int ButtonCount(int page) const;
    // The "story" dump section: page, title, mapSize, pageText, name and info
    // (null while hidden), complete, view ("colour" or "black"), fadingIn,
    // toggle {on, usable}, epilogueButton, lockNotice, buttons (built on the
    // page shown) and ad (the last video's state).
    [[nodiscard]] engine::Json DumpState() const;
    [[nodiscard]] static StoryStageController* Current();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FadeSwitch(bool value);
    void ShowLockNotice(int page);
    void FitMapImage();
    [[nodiscard]] int PageCount() const;

    BigMapData* _bigMapData = nullptr;
    bool complete_ = false;
    bool colorView_ = false;
};

}  // namespace game
