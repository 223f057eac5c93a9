#pragma once
// The local account's achievements screen: a full-screen overlay above every
// other canvas listing the 20 achievements with their titles in the player's
// language and whether each is unlocked. The close button or the back key
// (Escape) closes it. Lives until closed or until the scene changes.

#include <set>
#include <string>

#include "engine/Component.h"

namespace game {

class AchievementsOverlay : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "AchievementsOverlay";
    static constexpr int SORTING_ORDER = 900;

    // Opens the overlay (replacing one already open) and returns it.
    static AchievementsOverlay* Show(const std::set<std::string>& unlockedIds);
    // The open overlay, or null.
    [[nodiscard]] static AchievementsOverlay* Current();

    void Close();
    [[nodiscard]] int unlockedCount() const { return unlockedCount_; }

protected:
    void Update() override;

private:
    int unlockedCount_ = 0;
};

}  // namespace game
