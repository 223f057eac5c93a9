/*
 * Checks that sections are dumped in the order they were set, that a null one is left out while an
 * empty array stays, and that they can be replaced or removed.
 */
#include "engine/StateDump.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StateDump, SectionsInOrderWithoutTheEmptyOnes) {
    int lives = 3;
    // Captures lives by reference, so setting it to 0 later turns this section null.
    StateDump::SetSection("board", [&] { return lives > 0 ? Json(lives) : Json(); });
    StateDump::SetSection("popups", [] { return Json::MakeArray(); });
    EXPECT_EQ(StateDump::Sections().Serialize(), R"({"board":3,"popups":[]})");
    lives = 0;
    EXPECT_EQ(StateDump::Sections().Serialize(), R"({"popups":[]})");
    // Replacing keeps the place; a provider may remove sections while the dump runs.
    StateDump::SetSection("board", [] {
        // The running dump still shows popups as []; the removal shows afterwards.
        StateDump::RemoveSection("popups");
        return Json("x");
    });
    EXPECT_EQ(StateDump::Sections().Serialize(), R"({"board":"x","popups":[]})");
    EXPECT_FALSE(StateDump::HasSection("popups"));
    EXPECT_EQ(StateDump::Section("board"), Json("x"));
    EXPECT_TRUE(StateDump::Section("popups").isNull());
    StateDump::RemoveSection("board");
    EXPECT_EQ(StateDump::Sections().Serialize(), "{}");
}

}  // namespace
}  // namespace engine
