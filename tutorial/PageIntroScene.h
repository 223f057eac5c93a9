#pragma once
// The intro screen "PageIntro": the scrolling picture story (five pictures
// that fade in as the scroll reaches them, their captions, the falling leaves,
// the note, the scroll prompt) ending on the first page's picture and its
// button, then three more pages turned behind the white flash.
//
// Object names scripts use: "IntroScroll" (the scroll view), "SkipButton",
// "PageButton0" … "PageButton3", "ScrollDownPlease", "IntroPage0" … "IntroPage3".

namespace game {

class PageIntroScene {
public:
    static constexpr const char* kName = "PageIntro";
    static constexpr const char* XML_PATH = "Xml/Intro";

    static void Build();
};

}  // namespace game
