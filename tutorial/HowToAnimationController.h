#pragma once
// The tutorial's script: eight pages, each with its explanation text in the
// player's language, a step that rearranges the screen (the text box, two
// illustrations, the Next button and three blocking areas) and a goal of clue
// lines the player must complete before the page advances by itself. Pages 0
// to 2 have no goal and advance with the Next button (or any stroke).
//
// The blocking areas are shown as a dimmed layer with the open part of the
// board left clear; their boxes lie in the screen's canvas, whose units are
// the camera's world units, so a screen point is taken into world space before
// it is tested.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Vector2.h"

namespace game {

class HowToAnimationController : public engine::Component {
public:
    static constexpr const char* XML_PATH = "Xml/HowTo";
    static constexpr int AREA_COUNT = 3;

    // A page's goal: the column and the row that must be complete; -1 = none.
    struct CheckLine {
        int x = -1;
        int y = -1;
        bool operator==(const CheckLine&) const = default;
    };

    std::vector<CheckLine> checkLines;
    std::array<engine::BoxCollider2D*, AREA_COUNT> maskCollider2Ds{};
    engine::Text* infoText = nullptr;
    engine::GameObject* howTo1 = nullptr;
    engine::GameObject* howTo2 = nullptr;
    engine::GameObject* nextButton = nullptr;
    // The card behind the text; it follows the text's box with a margin.
    engine::RectTransform* infoCard = nullptr;

    [[nodiscard]] int Page() const { return page_; }
    void SetPage(int page) { page_ = page; }
    [[nodiscard]] int MaxPage() const { return _maxPage; }
    [[nodiscard]] const std::vector<std::string>& infoTexts() const { return _infoTexts; }

    void XmlLoad();
    void InitAnim();
    // Shows the current page's text and runs its step.
    void PlayAnimation();
    // Bound to the Next button.
    void NextButton();
    // False when a shown blocking area holds the screen point.
    [[nodiscard]] bool CanTouch(engine::Vector2 screenPos) const;
    // The last page's goal is met: the areas are lifted so the rest of the
    // picture can be finished (on the last page they would keep cells of the
    // picture out of reach for good).
    void ReleaseAreas();

    // {"page", "maxPage", "text", "areas": [{"shown", "box": [x, y, w, h]}]}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetText(engine::Vector2 pos, engine::Vector2 size);
    void SetTextPos(engine::Vector2 pos);
    void ShowArea(int k, engine::Vector2 pos);
    void MoveArea(int k, engine::Vector2 pos);
    void HideArea(int k);
    // The text's size for the box: the largest that fits the page's words.
    void FitText();
    void FollowCard();

    std::vector<std::string> _infoTexts;
    std::vector<std::function<void()>> _animations;
    int _maxPage = 0;
    int page_ = 0;
    engine::RectTransform* textRect_ = nullptr;
    bool dumped_ = false;
};

}  // namespace game
