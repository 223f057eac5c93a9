#pragma once
// A modal window that opens and closes on request. Every open pop-up of the game
// sits on one shared stack, last opened on top, so the back key can always close
// the one on top and a screen can ask whether any is open before its own back
// action. The component sits on a holder object; `_popUp` is the window it shows
// and hides.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace game {

class PopUp : public engine::Component {
public:
    // Raised each time the pop-up closes (after IsOpen has been cleared).
    engine::Event<> closeEvent;
    // The window, shown when open and hidden when closed; set in the scene.
    engine::GameObject* _popUp = nullptr;
    // The back key may close this pop-up (only the play screen asks).
    bool CanClose = true;

    [[nodiscard]] bool IsOpen() const { return isOpen_; }

    // Shows the window and pushes it; nothing when already open.
    void OpenPopUp();
    // Hides the window, takes it off the stack and raises closeEvent; with sound,
    // then plays "basic_button". Nothing when not open.
    void ClosePopUp(bool sound);

    // At least one pop-up is open.
    [[nodiscard]] static bool IsOpenPopUp();
    // Close the top pop-up with sound / read its CanClose. Both need an open
    // pop-up (callers ask IsOpenPopUp first); with none they do nothing / say false.
    static void CloseTopPopUp();
    [[nodiscard]] static bool CanCloseTopPopUp();
    // The open pop-ups, bottom first, by their window's name (the holder's when
    // there is no window): the "popups" dump section.
    [[nodiscard]] static std::vector<std::string> OpenPopUpNames();
    [[nodiscard]] static std::size_t StackSize();

    void PushPopUp();
    void PopPopUp();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<PopUp>>& popUpStack();
    bool isOpen_ = false;
};

}  // namespace game
