/*
 * Turns swipes and keys into page changes. Both go through Turn, then NextPage or PrevPage checks
 * the edge, and ChangePage stores the number, shows the page and tells listeners. Init must come
 * first, as it sets the page count and the key.
 */
#include "services/PageController.h"

#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "services/SoundMgr.h"
#include "services/Swipe.h"
#include "ui/PopUp.h"

namespace game {

void PageController::Init(const std::string& key, int maxPage) {
    _maxPage = maxPage;
    _key = key;
    int page = engine::KeyValueStore::Main().GetInt(_key, 0);
    // A stored 7 with a maxPage of 5 falls back to page 0.
    if (page < 0 || page >= _maxPage) page = 0;
    // This also raises OnChangePage, so a listener that needs the first page must subscribe before
    // Init.
    ChangePage(page);
    // Init can run again with another key; subscribing twice would turn two pages per swipe.
    if (subscribed_) return;
    subscribed_ = true;
    Swipe* swipe = GetComponent<Swipe>();
    if (swipe == nullptr) swipe = gameObject()->AddComponent<Swipe>();
    swipe->OnLeftSwipe.Subscribe([this] { Turn(true); });
    swipe->OnRightSwipe.Subscribe([this] { Turn(false); });
}

void PageController::ChangePage(int page) {
    CurPage = page;
    engine::KeyValueStore::Main().SetInt(_key, CurPage);
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        if (Pages[i] != nullptr) Pages[i]->SetActive(static_cast<int>(i) == CurPage);
    }
    OnChangePage(CurPage);
}

void PageController::NextPage() {
    if (CurPage >= _maxPage - 1) return;
    ChangePage(CurPage + 1);
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("story_page_change");
    }
}

void PageController::PrevPage() {
    if (CurPage <= 0) return;
    ChangePage(CurPage - 1);
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("story_page_change");
    }
}

void PageController::Turn(bool next) {
    if (PopUp::IsOpenPopUp()) return;
    if (next) {
        NextPage();
    } else {
        PrevPage();
    }
}

void PageController::Update() {
    // The count is 0 until Init has run, so earlier key presses are ignored.
    if (!turnWithKeys || _maxPage == 0) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Right) || Input::GetKeyDown(KeyCode::PageDown)) Turn(true);
    if (Input::GetKeyDown(KeyCode::Left) || Input::GetKeyDown(KeyCode::PageUp)) Turn(false);
}

}  // namespace game
