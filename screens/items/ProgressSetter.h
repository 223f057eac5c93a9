#pragma once
// The stage list's cups: when the list is made, each stage's water rises to the
// share of its puzzles solved and its text reads "n/18" (always out of 18).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace game {

class ProgressSetter : public engine::Component {
public:
    // One per stage, in stage order (20 each).
    std::vector<engine::Image*> waterImages;
    std::vector<engine::Text*> progressTextes;

    // "7/18" for 7 solved puzzles.
    [[nodiscard]] static std::string ProgressText(int solved);

    // The solved count of each stage as the list was made.
    [[nodiscard]] const std::vector<int>& solvedCounts() const { return solved_; }

protected:
    void Awake() override;

private:
    std::vector<int> solved_;
};

}  // namespace game
