#pragma once
// The stage screen "PageItem2": the stage's name and cup with its "n/18", the
// 18 puzzle slots on two pages of nine, page dots, and the back button.
//
// Object names scripts use: "Slot0" … "Slot17", "BackButton", "CupImage",
// "SlotPages" (the pager, with "Page0" and "Page1").

namespace game {

class PageItem2Scene {
public:
    static constexpr const char* kName = "PageItem2";
    static void Build();
};

}  // namespace game
