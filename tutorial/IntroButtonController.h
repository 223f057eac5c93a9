#pragma once
// The intro's page buttons: pages 0 to 2 turn to the next page behind the
// white flash (the cover comes up over 1 s, the pages change under it, then it
// clears over 1 s); the last page's button marks the intro as seen and leads
// to the tutorial on a first play, else to the title menu. The skip button
// turns straight to the last page. The intro's music and the hidden settings
// button come with the screen's entry in the screen table.

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace game {

class IntroButtonController : public engine::Component {
public:
    static constexpr int PAGE_COUNT = 4;
    static constexpr float FLASH_TIME = 1.0f;
    static constexpr float MUSIC_FADE_OUT = 0.5f;

    std::array<engine::GameObject*, PAGE_COUNT> pages{};

    // Bound to the page buttons with their number: 0 to 2 turn the page, 3 leaves.
    void Next(int value);
    void LastNext();
    // Bound to the skip button.
    void Skip();

    // The page shown last (the one a running turn goes to).
    [[nodiscard]] int page() const { return page_; }

private:
    engine::Task TurnPage(int to);

    int page_ = 0;
};

}  // namespace game
