/*
 * Turns the pager's page number into the story screen's picture, texts, grid of question-mark
 * buttons and colour or black view. Awake registers the dump section, restores the toggle and
 * hands the page holders to the pager, whose page changes arrive in ChangePage; Start then reacts
 * to a puzzle just solved on the current page. ChangePage sets _bigMapData and complete_ first,
 * because the later steps read them instead of taking them as arguments. SetOnOffButton asks the
 * pager for its page, so the pager must already stand on the new page when it reports a change.
 * Widget pointers left null are skipped.
 */
#include "screens/story/StoryStageController.h"

#include <algorithm>
#include <cmath>

#include "catalogue/BigMapData.h"
#include "catalogue/BigMapMgr.h"
#include "catalogue/MapMgr.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/StateDump.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "online/AdsMgr.h"
#include "screens/story/RewardChecker.h"
#include "screens/story/StoryStage.h"
#include "services/FadeImage.h"
#include "ui/OnOffToggle.h"
#include "services/PageController.h"

namespace game {
namespace {

constexpr const char* kSection = "story";

// Null while the app closes, so callers check the result before they use it.
BigMapMgr* BigMaps() { return BigMapMgr::AppIsClosing() ? nullptr : BigMapMgr::Instance(); }

// The height a wrapped text needs, estimated without the font: a CJK character
// is as wide as the font size, anything else a little over half of it, and a
// line breaks before the word (or CJK character) that would cross the width.
// Half a line to spare, so the last line is never cut off.
float TextHeight(const std::string& text, int fontSize, float width, float lineSpacing) {
    const float size = static_cast<float>(fontSize);
    float lineWidth = 0.0f;  // of the line so far, up to the word being read
    float wordWidth = 0.0f;
    int lines = 1;
    auto breakBefore = [&](float advance) {
        if (lineWidth + wordWidth + advance <= width) return;
        ++lines;
        lineWidth = 0.0f;
        if (wordWidth + advance > width) wordWidth = 0.0f;  // a word longer than a line breaks anywhere
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The UTF-8 length comes from the lead byte alone; a character cut off at the end of the
        // text just ends the loop.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        i += length;
        if (c == '\n') {
            ++lines;
            lineWidth = wordWidth = 0.0f;
        } else if (c == ' ') {
            // The finished word joins the line here. A space never breaks a line itself; the next
            // word's characters do so if they no longer fit.
            lineWidth += wordWidth + size * 0.28f;
            wordWidth = 0.0f;
        } else if (length >= 3) {
            // CJK: every character may start a line.
            lineWidth += wordWidth;
            // The pending word is settled into the line first, so a break before this character
            // leaves that word where it is.
            wordWidth = 0.0f;
            breakBefore(size);
            lineWidth += size;
        } else {
            breakBefore(size * 0.55f);
            wordWidth += size * 0.55f;
        }
    }
    // Three lines at size 20 and spacing 1 give 3.5 * 20 * 1.3 = 91 units. An empty text still
    // counts as one line.
    return (static_cast<float>(lines) + 0.5f) * size * 1.3f * lineSpacing;
}

}  // namespace

// Looked up afresh on each call, so no pointer to a destroyed screen is kept.
StoryStageController* StoryStageController::Current() {
    return engine::Object::FindObjectOfType<StoryStageController>();
}

// The smallest of the three limits, so a page below this count has a picture, a holder slot and an
// entry in isPageLoad. It is 0 when there is no manager, and Awake then leaves the pager alone.
int StoryStageController::PageCount() const {
    const BigMapMgr* maps = BigMaps();
    const int pictures = maps != nullptr ? static_cast<int>(maps->BigMapDatas().size()) : 0;
    return std::min({MAX_PAGE, pictures, static_cast<int>(pageHolders.size())});
}

int StoryStageController::CurPage() const { return pageController != nullptr ? pageController->CurPage : 0; }

void StoryStageController::Awake() {
    // The callback captures nothing and finds the screen when the dump is taken; it yields an
    // empty value when there is none.
    engine::StateDump::SetSection(kSection, [] {
        const StoryStageController* story = Current();
        return story != nullptr ? story->DumpState() : engine::Json();
    });
    BigMapMgr* maps = BigMaps();
    _bigMapData = maps != nullptr ? maps->GetBigMapData(0) : nullptr;
    if (onOffToggle != nullptr) {
        // The stored state is restored before the handlers are attached, so the restoring itself
        // can neither switch the view nor start a fade. With nothing stored the toggle starts off.
        onOffToggle->Init(engine::KeyValueStore::Main().GetInt(ON_OFF_KEY, 0) == 1);
        onOffToggle->OnChange.Subscribe([this](bool value) { SetOnOffButton(value); });
        onOffToggle->OnChange.Subscribe([this](bool value) { FadeSwitch(value); });
    }
    const int pages = PageCount();
    if (pageController == nullptr || pages == 0) return;
    // Holders beyond the collection (a shorter collection) are never shown.
    for (std::size_t i = static_cast<std::size_t>(pages); i < pageHolders.size(); ++i) {
        if (pageHolders[i] != nullptr) pageHolders[i]->SetActive(false);
    }
    pageController->Pages.assign(pageHolders.begin(), pageHolders.begin() + pages);
    // Subscribed before Init, so a page change raised while the pager restores its page is not
    // missed; that first change is what fills the screen.
    pageController->OnChangePage.Subscribe([this](int page) { ChangePage(page); });
    pageController->Init(PAGE_KEY, pages);
}

void StoryStageController::Start() {
    // A first solve of one of this page's puzzles comes back here: if it
    // finished the picture, the colour picture fades in with the epilogue
    // button. The flag is this screen's only when its puzzle is on this page.
    MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
    if (maps == nullptr || !maps->IsCurMapComplete() || _bigMapData == nullptr) return;
    const MapData* solved = maps->CurMapData();
    bool onPage = false;
    // The puzzle is matched by pointer, and both loops stop at the first match.
    for (int r = 0; r < _bigMapData->MAX_CHILD_COUNT && !onPage; ++r) {
        for (int c = 0; c < _bigMapData->MAX_CHILD_COUNT && !onPage; ++c) onPage = _bigMapData->GetMapData(c, r) == solved;
    }
    if (!onPage) return;
    // Cleared once the puzzle is known to be on this page, even if the picture is still
    // unfinished, so the same solve is not handled again on a later visit.
    maps->SetIsCurMapComplete(false);
    if (!_bigMapData->CheckCompleted() || onOffToggle == nullptr) return;
    if (onOffToggle->IsOn()) {
        // Already on: the page change showed the colour picture; it still fades in.
        if (fadeImage != nullptr) fadeImage->StartFade();
    } else {
        onOffToggle->SetIsOn(true);
    }
    // Runs after both branches, so the colour view is set whatever the toggle did; setting the
    // same view twice changes nothing more.
    SetOnOffButton(true);
}

void StoryStageController::OnDestroy() {
    // A newer story screen may already have registered the section under the same name; removing
    // it then would take away that screen's dump.
    if (Current() == this || Current() == nullptr) engine::StateDump::RemoveSection(kSection);
}

// Shows a page. `page` must lie in 0 to MAX_PAGE - 1, since it indexes isPageLoad and pageHolders
// unchecked.
void StoryStageController::ChangePage(int page) {
    BigMapMgr* maps = BigMaps();
    if (maps == nullptr) return;
    _bigMapData = maps->GetBigMapData(page);
    if (_bigMapData == nullptr) return;
    maps->SetCurPage(page);
    // Worked out before SetText, which picks the name or the story text by it.
    complete_ = _bigMapData->CheckCompleted();
    SetText(page);
    // Built once per visit; a second build would lay a second set of buttons over the first.
    if (!isPageLoad[static_cast<std::size_t>(page)]) CreatePage(page);
    const bool toggleOn = onOffToggle != nullptr && onOffToggle->IsOn();
    // Colour needs both a complete picture and the toggle on. The toggle itself keeps its position
    // on an unfinished page and is merely made unusable below, so a complete page reached later
    // shows colour again.
    SetOnOffButton(complete_ && toggleOn);
    if (onOffToggle != nullptr) onOffToggle->SetInteractable(complete_);
    // A fade begun on the previous page must not run on over the new picture.
    if (fadeImage != nullptr && fadeImage->IsFading()) fadeImage->StopFade();
    ShowLockNotice(page);
    if (rewardChecker != nullptr) rewardChecker->ChangePage(page);
}

// Hides the notice, then shows it again just for the last page of a full collection: page 19 of
// 20, when one of pictures 0 to 18 is unfinished. A shorter collection has no locked episode.
void StoryStageController::ShowLockNotice(int page) {
    if (lackLastStage == nullptr) return;
    lackLastStage->SetActive(false);
    const int pages = PageCount();
    if (page != pages - 1 || pages < MAX_PAGE) return;
    // Each earlier picture's completion is worked out now: a flag that nothing
    // has computed in this run yet would keep the lock shut wrongly.
    const BigMapMgr* maps = BigMaps();
    // maps cannot be null here: without a manager PageCount is 0 and the return above has been
    // taken.
    for (int i = 0; i < pages - 1; ++i) {
        BigMapData* picture = maps->GetBigMapData(i);
        if (picture != nullptr && !picture->CheckCompleted()) {
            lackLastStage->SetActive(true);
            return;
        }
    }
}

// Fills the page's holder with one button per unsolved puzzle; solved cells get none, so the
// picture shows through there.
void StoryStageController::CreatePage(int page) {
    // Marked before the checks below, so a page that lacks its picture, holder or template is not
    // tried again in this visit.
    isPageLoad[static_cast<std::size_t>(page)] = true;
    BigMapData* picture = BigMaps() != nullptr ? BigMaps()->GetBigMapData(page) : nullptr;
    engine::GameObject* holder = pageHolders[static_cast<std::size_t>(page)];
    if (picture == nullptr || holder == nullptr || pf_storyStage == nullptr) return;
    const int n = picture->MAX_CHILD_COUNT;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            MapData* puzzle = picture->GetMapData(c, r);
            if (puzzle == nullptr || puzzle->IsCompleted()) continue;
            engine::GameObject* button = engine::Object::Instantiate(*pf_storyStage, holder->transform());
            button->SetName("StoryStage_" + std::to_string(c) + "_" + std::to_string(r));
            // Rows run downwards, hence the negative y: column 2, row 1 stands at (96, -48) before
            // the holder is scaled.
            button->transform()->SetLocalPosition(
                {static_cast<float>(c) * IMAGE_CELL_SIZE, -static_cast<float>(r) * IMAGE_CELL_SIZE, 0.0f});
            if (auto* stage = button->GetComponent<StoryStage>()) {
                // A puzzle with saved progress gets the save mark; for the others the two question
                // marks alternate like a chessboard by c + r.
                stage->Init(puzzle, puzzle->IsSaved() ? saveMark : questionMarkSprites[static_cast<std::size_t>((c + r) % 2)]);
            }
        }
    }
    // Makes any N cover the same 480 units: 5 cells a side are drawn at scale 2, 96 units each,
    // and 20 cells at 0.5, 24 units each.
    const float scale = n > 0 ? static_cast<float>(GRID_CELLS) / static_cast<float>(n) : 1.0f;
    holder->transform()->SetLocalScale({scale, scale, scale});
}

// Reads _bigMapData and complete_, so ChangePage must have set both for this page.
void StoryStageController::SetText(int page) {
    if (_bigMapData == nullptr) return;
    const int episode = page + 1;
    // Padded to two digits: page 8 gives EPISODE_09 and page 9 gives EPISODE_10.
    if (titleText != nullptr) titleText->SetText(std::string("EPISODE_") + (episode < 10 ? "0" : "") + std::to_string(episode));
    const std::string size = std::to_string(_bigMapData->CELL_SIZE);
    if (mapSizeText != nullptr) mapSizeText->SetText(size + "x" + size);
    if (contentRectTransform != nullptr) {
        const engine::Vector3 at = contentRectTransform->localPosition();
        // Puts the scrolled text back to its top, so a page does not open where the last one was
        // left.
        contentRectTransform->SetLocalPosition({at.x, 0.0f, 0.0f});
    }
    if (complete_) {
        if (storyNameText != nullptr) storyNameText->gameObject()->SetActive(false);
        if (scrollView != nullptr) scrollView->SetActive(true);
        if (infoText != nullptr) {
            infoText->SetText(_bigMapData->MAP_INFO);
            if (contentRectTransform != nullptr && scrollView != nullptr) {
                // The content is as tall as its text, and at least as tall as the view.
                const engine::Rect view = scrollView->rectTransform()->rect();
                const float width = infoText->rectTransform()->rect().width;
                // Measured after SetText, from the text, font size and spacing the widget now
                // holds.
                const float height = TextHeight(infoText->text(), infoText->fontSize(), width, infoText->lineSpacing());
                contentRectTransform->SetSizeDelta({contentRectTransform->sizeDelta().x, std::max(view.height, height + 24.0f)});
            }
        }
    } else {
        if (storyNameText != nullptr) {
            storyNameText->gameObject()->SetActive(true);
            storyNameText->SetText(_bigMapData->MAP_NAME);
        }
        if (scrollView != nullptr) scrollView->SetActive(false);
    }
    // The total is the fixed MAX_PAGE, not PageCount, so a shorter collection still reads "/20".
    if (pageText != nullptr) pageText->SetText(std::to_string(episode) + "/" + std::to_string(MAX_PAGE));
}

void StoryStageController::SetOnOffButton(bool value) {
    const int page = CurPage();
    const BigMapMgr* maps = BigMaps();
    colorView_ = value;
    if (mapImage != nullptr && maps != nullptr) {
        // A coloured picture that cannot be read leaves the black one showing.
        std::shared_ptr<engine::Sprite> colour = value ? maps->GetColorSprite(page) : nullptr;
        // The black picture serves both the black view and a missing colour one.
        mapImage->sprite = colour ? colour : maps->GetBlackSprite(page);
        FitMapImage();
    }
    if (page >= 0 && static_cast<std::size_t>(page) < pageHolders.size() && pageHolders[static_cast<std::size_t>(page)] != nullptr) {
        // The question marks would cover the coloured picture, so the grid and the colour view
        // exclude each other.
        pageHolders[static_cast<std::size_t>(page)]->SetActive(!value);
    }
    if (EpilogueButton != nullptr) EpilogueButton->SetActive(value);
    engine::KeyValueStore::Main().SetInt(ON_OFF_KEY, value ? 1 : 0);
}

// Needs mapImage to be set; SetOnOffButton calls it inside that check.
void StoryStageController::FitMapImage() {
    // The grid covers the picture's first N cells a side; a picture whose side
    // leaves a remainder reaches past the grid by that much, right and down.
    if (_bigMapData == nullptr || _bigMapData->TEXTURE2D == nullptr || _bigMapData->MAX_CHILD_COUNT <= 0) return;
    const float used = static_cast<float>(_bigMapData->MAX_CHILD_COUNT * _bigMapData->CELL_SIZE);
    const float side = IMAGE_CELL_SIZE * static_cast<float>(GRID_CELLS);
    engine::RectTransform* rect = mapImage->rectTransform();
    // With 5 puzzles of 10 cells a side, 50 pixels fill the 480 units, so a texture 53 pixels wide
    // is drawn 508.8 units wide and its pixels still line up with the grid.
    rect->SetSizeDelta({side * static_cast<float>(_bigMapData->TEXTURE2D->width()) / used,
                        side * static_cast<float>(_bigMapData->TEXTURE2D->height()) / used});
}

// Follows the toggle's changes, while ChangePage sets the view directly; paging to a colour
// picture therefore starts no fade here.
void StoryStageController::FadeSwitch(bool value) {
    if (fadeImage == nullptr) return;
    if (value) {
        fadeImage->StartFade();
    } else {
        fadeImage->StopFade();
    }
}

// Also 0 for a page out of range or without a holder.
int StoryStageController::ButtonCount(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pageHolders.size() || pageHolders[static_cast<std::size_t>(page)] == nullptr) {
        return 0;
    }
    return static_cast<int>(pageHolders[static_cast<std::size_t>(page)]->GetComponentsInChildren<StoryStage>(true).size());
}

engine::Json StoryStageController::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    const int page = CurPage();
    state.Set("page", engine::Json(page));
    state.Set("title", engine::Json(titleText != nullptr ? titleText->text() : std::string()));
    state.Set("mapSize", engine::Json(mapSizeText != nullptr ? mapSizeText->text() : std::string()));
    state.Set("pageText", engine::Json(pageText != nullptr ? pageText->text() : std::string()));
    const bool nameShown = storyNameText != nullptr && storyNameText->gameObject()->activeSelf();
    // A hidden name or story text is written as null, which keeps it apart from a shown but empty
    // one.
    state.Set("name", nameShown ? engine::Json(storyNameText->text()) : engine::Json());
    const bool infoShown = scrollView != nullptr && scrollView->activeSelf() && infoText != nullptr;
    state.Set("info", infoShown ? engine::Json(infoText->text()) : engine::Json());
    state.Set("complete", engine::Json(complete_));
    state.Set("view", engine::Json(colorView_ ? "colour" : "black"));
    state.Set("fadingIn", engine::Json(fadeImage != nullptr && fadeImage->IsFading()));
    engine::Json toggle = engine::Json::MakeObject();
    toggle.Set("on", engine::Json(onOffToggle != nullptr && onOffToggle->IsOn()));
    toggle.Set("usable", engine::Json(onOffToggle != nullptr && onOffToggle->IsInteractable()));
    state.Set("toggle", std::move(toggle));
    state.Set("epilogueButton", engine::Json(EpilogueButton != nullptr && EpilogueButton->activeSelf()));
    state.Set("lockNotice", engine::Json(lackLastStage != nullptr && lackLastStage->activeSelf()));
    state.Set("buttons", engine::Json(ButtonCount(page)));
    const AdsMgr* ads = AdsMgr::AppIsClosing() ? nullptr : AdsMgr::Existing();
    // "none" stands for a missing ad manager or one without a kit.
    state.Set("ad", engine::Json(ads != nullptr && ads->kit ? ads->kit->VideoState() : std::string("none")));
    return state;
}

}  // namespace game
