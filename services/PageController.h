#pragma once
// A pager over page objects: exactly one page is shown, a left swipe turns to
// the next page and a right swipe to the previous one (the Swipe on the same
// object, added when there is none), and the page shown is remembered in the
// stored settings under the pager's key, so leaving and coming back (also after
// a restart) shows the same page. A turn past the first or last page does
// nothing and plays nothing. Swipes and keys are ignored while a pop-up is open,
// so a drag on a pop-up never turns the page behind it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace game {

class PageController : public engine::Component {
public:
    // The page objects, wired in the scene or set by the owner before Init.
    std::vector<engine::GameObject*> Pages;
    int CurPage = 0;
    // Called with the page number after every page change.
    engine::Event<int> OnChangePage;
    // Desktop: Left / Page Up turn back, Right / Page Down turn on.
    bool turnWithKeys = false;

    // Shows the page stored under `key` (0 when none, or when the stored number is
    // not a page of this pager) and listens to the swipes.
    void Init(const std::string& key, int maxPage);
    void NextPage();
    void PrevPage();

    [[nodiscard]] int maxPage() const { return _maxPage; }
    [[nodiscard]] const std::string& key() const { return _key; }

protected:
    void Update() override;

private:
    void ChangePage(int page);
    void Turn(bool next);

    int _maxPage = 0;
    std::string _key;
    bool subscribed_ = false;
};

}  // namespace game
