#include "ui/PopUp.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/UiSound.h"

namespace game {

std::vector<engine::Ref<PopUp>>& PopUp::popUpStack() {
    // One stack for the whole run; a new engine (a new run, or the next test)
    // starts with it empty.
    static std::vector<engine::Ref<PopUp>> stack;
    static const bool resetRegistered = [] {
        engine::Engine::AddResetHook([] { stack.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return stack;
}

void PopUp::Awake() {
    if (_popUp != nullptr) _popUp->SetActive(false);
}

void PopUp::OnDestroy() {
    // A pop-up whose scene goes while it is open leaves the stack, so the stack never
    // holds a pop-up that is gone; not while the whole app is closing.
    if (isOpen_ && !UiSound::AppIsClosing()) ClosePopUp(false);
}

void PopUp::OpenPopUp() {
    if (isOpen_) return;
    if (_popUp != nullptr) _popUp->SetActive(true);
    PushPopUp();
    isOpen_ = true;
}

void PopUp::ClosePopUp(bool sound) {
    if (!isOpen_) return;
    if (_popUp != nullptr) _popUp->SetActive(false);
    PopPopUp();
    isOpen_ = false;
    closeEvent.Invoke();
    if (sound) {
        UiSound::Play("basic_button");
    }
}

void PopUp::PushPopUp() { popUpStack().emplace_back(this); }

void PopUp::PopPopUp() {
    // Pop-ups close in the reverse order of opening, so this is normally the top
    // entry. One closed from code while another lies over it takes its own entry
    // out, not the other's: otherwise the open one would leave the stack and the
    // closed one would stay on it, and the back key could never reach either.
    auto& stack = popUpStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->get() == this) {
            stack.erase(std::next(it).base());
            return;
        }
    }
}

bool PopUp::IsOpenPopUp() {
    auto& stack = popUpStack();
    // Entries whose pop-up is gone without closing (only possible at app close) do not count.
    std::erase_if(stack, [](const engine::Ref<PopUp>& p) { return p.get() == nullptr; });
    return !stack.empty();
}

void PopUp::CloseTopPopUp() {
    if (!IsOpenPopUp()) return;
    popUpStack().back()->ClosePopUp(true);
}

bool PopUp::CanCloseTopPopUp() {
    if (!IsOpenPopUp()) return false;
    return popUpStack().back()->CanClose;
}

std::vector<std::string> PopUp::OpenPopUpNames() {
    std::vector<std::string> names;
    for (const auto& p : popUpStack()) {
        PopUp* popUp = p.get();
        if (popUp == nullptr) continue;
        names.push_back(popUp->_popUp != nullptr ? popUp->_popUp->name() : popUp->name());
    }
    return names;
}

std::size_t PopUp::StackSize() {
    return IsOpenPopUp() ? popUpStack().size() : 0;
}

}  // namespace game
