#pragma once
// The stage screen: the stage's cup, its 18 puzzle slots on two pages (the page
// remembered per stage under "ItemPage2" and the stage number), and the heart,
// which goes with the next page change. Coming back from a first solve, the
// page holding that puzzle is the one shown.

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Json.h"

namespace game {

class PageController;

class ItemStageController : public engine::Component {
public:
    static constexpr int PAGE_COUNT = 2;
    static constexpr int SLOTS_PER_PAGE = 9;

    PageController* pageController = nullptr;
    engine::Image* cupImage = nullptr;

    // "ItemPage2" followed by the stage number: ItemPage20 … ItemPage219.
    [[nodiscard]] static std::string PageKey(int stageNum);
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
