#pragma once
// The stage list "PageItem": the cafe panel at the top, the 20 stages below on
// two pages of ten (a cup whose water shows the solved share and "n/18"), page
// dots, and the back button.
//
// Object names scripts use: "StageButton0" … "StageButton19", "BackButton",
// "CafePanel" with "CafeItem0" … "CafeItem19", "AllClearButton" and
// "CafeFillInfo", "StagePages" (the pager, with "Page0" and "Page1").

namespace game {

class PageItemScene {
public:
    static constexpr const char* kName = "PageItem";
    static void Build();
};

}  // namespace game
