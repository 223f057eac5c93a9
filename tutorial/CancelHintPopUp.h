#pragma once
// Builds the play screen's cancel hint: a pop-up "CancelHintPopUp" over the
// board with the hint's text and its hand animation; a tap anywhere closes it.
// Called by the play screen's builder after the board's own objects.

namespace game {

class CancelHintPopUp {
public:
    static constexpr const char* kName = "CancelHintPopUp";

    static void Build();
};

}  // namespace game
