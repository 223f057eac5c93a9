#pragma once
// The cafe panel of the stage list: one cafe item shown per fully solved stage,
// always the first ones in their fixed order (three full stages show items 0,
// 1 and 2, whichever stages they were), each unlocking its achievement again on
// every visit; the all-clear button once every puzzle is solved; and, until the
// first item is in, the invitation to start.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace game {

class StageCompleteChecker : public engine::Component {
public:
    std::vector<engine::GameObject*> stageImages;
    engine::GameObject* allClearButton = nullptr;
    engine::GameObject* cafeFillInfo = nullptr;
    engine::Text* cafeFillInfoText = nullptr;

    // The invitation by the language index (Korean for any index but 1 and 2).
    [[nodiscard]] static std::string_view FillInfoText(int language);
    // The all-clear button: the achievements screen, as the title's awards button.
    void AllClearButton();

    [[nodiscard]] int shownItems() const { return shownItems_; }

protected:
    void Start() override;

private:
    int shownItems_ = 0;
};

}  // namespace game
