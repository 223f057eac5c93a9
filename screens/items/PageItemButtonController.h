#pragma once
// The stage list's buttons: a stage opens its puzzles (the stage number set
// first), the back button returns to the mode menu. When the list is made its
// pager shows the page remembered under "ItemPage".

#include "engine/Component.h"
#include "engine/Json.h"

namespace game {

class PageController;
class ProgressSetter;
class StageCompleteChecker;

class PageItemButtonController : public engine::Component {
public:
    static constexpr const char* PAGE_KEY = "ItemPage";
    static constexpr int PAGE_COUNT = 2;

    PageController* pageController = nullptr;
    // For the dump only.
    ProgressSetter* progressSetter = nullptr;
    StageCompleteChecker* stageCompleteChecker = nullptr;

    void NextPageButton(int stageNum);
    void BackButton();

    // The page shown, each stage's solved count and water level, the cafe.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
