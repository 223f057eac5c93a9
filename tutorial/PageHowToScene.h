#pragma once
// The tutorial screen "PageHowTo": the 5 x 5 "dog" board with its clue strips,
// the O and X buttons, the explanation card with its two illustrations, the
// Next and cancel buttons and the three blocking areas, all wired to the
// tutorial's board rules, touch mode and script.
//
// Object names scripts use: "Board" (its cells as `cell X Y`), "OButton",
// "XButton", "NextButton", "CancelButton", "MaskArea0" … "MaskArea2",
// "InfoText". The layout is the 576 x 1024 design space in world units. The
// script's positions are local to a layer whose origin is kLayerOffset: the
// board's centre is at (46, 120) in that layer and a cell 96 units across, so
// its moves of 768 x 1248 blocking boxes leave exactly the goal's lines open.

#include "engine/Vector2.h"

namespace game {

class PageHowToScene {
public:
    static constexpr const char* kName = "PageHowTo";
    static constexpr engine::Vector2 kLayerOffset{0.0f, -60.0f};
    static constexpr engine::Vector2 kBoardInLayer{46.0f, 120.0f};
    static constexpr engine::Vector2 kBoardCentre{kBoardInLayer.x + kLayerOffset.x, kBoardInLayer.y + kLayerOffset.y};
    static constexpr engine::Vector2 kAreaSize{768.0f, 1248.0f};
    // Where the text box stands on page 0, in the layer, and areas 0 and 1: one
    // above the other they dim the whole screen while the first pages explain.
    static constexpr engine::Vector2 kFirstTextPos{0.0f, 300.0f};
    static constexpr engine::Vector2 kFirstTextSize{540.0f, 150.0f};
    static constexpr engine::Vector2 kFirstAreaPos{0.0f, 120.0f};
    static constexpr engine::Vector2 kFirstArea1Pos{0.0f, 120.0f - kAreaSize.y};

    static void Build();
};

}  // namespace game
