#pragma once
// The board's hint uses: three per board, and how many cells one use reveals
// at most. (Revealing cells comes with the lives and hints.)

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Text.h"

namespace game {

class MapRenderer;

class HintButtonController : public engine::Component {
public:
    MapRenderer* mapRenderer = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Text* hintText = nullptr;
    int RemainedHintCount = 3;
    int checkCellCount = 2;
    engine::Event<int> OnUseHint;

    // After a saved board may have set RemainedHintCount.
    void Init();
    void SetUI();
};

}  // namespace game
