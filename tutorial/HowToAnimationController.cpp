/*
 * Drives the tutorial page by page. Awake loads one text per page from the XML, fills a table of
 * step functions and plays page 0; after that the Next button or the board's stroke check raises
 * page_ and calls PlayAnimation again. Each play sets the text, runs the page's step to place the
 * text box and the blocking areas, then sizes the font and the card to the result. Steps change
 * only what differs from the page before, so pages must be played in order. CanTouch tests points
 * against the areas those steps have placed.
 */
#include "tutorial/HowToAnimationController.h"

#include <algorithm>
#include <string_view>

#include "catalogue/SettingMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "tutorial/HowToLogicHintGroupController.h"
#include "tutorial/HowToMapChecker.h"

namespace game {
namespace {

using engine::Vector2;

// Rough glyph widths of the interface font, as shares of the font size: Latin
// letters and digits, and the wide Japanese and Korean characters.
constexpr float kNarrow = 0.56f;
constexpr float kWide = 1.0f;
constexpr float kLineSkip = 1.45f;
constexpr int kLargestFont = 30;
constexpr int kSmallestFont = 14;
constexpr float kCardMargin = 14.0f;

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // The lead byte's top bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3.
    // Everything else counts as 4, so the caller always moves forward.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

// How many lines the text takes at `fontSize` wrapped at `width`: words stay
// whole where they fit, wide characters break anywhere.
int LinesAt(std::string_view text, int fontSize, float width) {
    const float size = static_cast<float>(fontSize);
    int lines = 1;
    float line = 0.0f;
    float word = 0.0f;  // the narrow run since the last break chance
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = SequenceLength(lead);
        i += n;
        if (lead == '\n') {
            ++lines;
            line = word = 0.0f;
            continue;
        }
        const bool wide = n > 1;
        const float w = (wide ? kWide : kNarrow) * size;
        // A space only adds width and ends the run, so it never wraps by itself; the next glyph
        // does.
        if (lead == ' ') {
            word = 0.0f;
            line += w;
            continue;
        }
        // At size 10 a narrow glyph is 5.6 wide. With width 30, "ab cdef" reaches 28 after d; e
        // would make 33.6, so a second line starts with cd (11.2) carried over. The line > 0 test
        // keeps a glyph wider than the box from opening an extra line before it.
        if (line + w > width && line > 0.0f) {
            ++lines;
            // A narrow word moves to the next line whole.
            line = wide ? 0.0f : std::min(word, width);
            word = wide ? 0.0f : word;
        }
        line += w;
        word = wide ? 0.0f : word + w;
    }
    return lines;
}

}  // namespace

void HowToAnimationController::Awake() {
    if (infoText != nullptr) textRect_ = infoText->gameObject()->rectTransform();
    XmlLoad();
    InitAnim();
    PlayAnimation();
    // The callback looks the script up at dump time instead of capturing this, so it holds no
    // pointer to a destroyed component.
    engine::StateDump::SetSection("tutorial", [] {
        const auto* script = engine::Object::FindObjectOfType<HowToAnimationController>();
        return script != nullptr ? script->DumpState() : engine::Json();
    });
    dumped_ = true;
}

void HowToAnimationController::OnDestroy() {
    // Only an instance that got through Awake's registration removes the section.
    if (dumped_) engine::StateDump::RemoveSection("tutorial");
}

void HowToAnimationController::XmlLoad() {
    _infoTexts.clear();
    _maxPage = 0;
    const std::unique_ptr<XmlLoader::Document> file = XmlLoader::Read(XML_PATH);
    // On either early return no texts are left and _maxPage is 0, so NextButton does nothing and
    // PlayAnimation shows an empty text.
    if (!file) return;  // the loader has logged why
    const XmlLoader::Document::Root root = file->SingleRoot();
    if (!root.root) {
        engine::Log::Error(std::string("HowToAnimationController: ") + XML_PATH + ": " + root.problem);
        return;
    }
    const int language = SettingMgr::LANGUAGE();
    const char* path = language == 1 ? "./eng" : (language == 2 ? "./jap" : "./kor");
    for (pugi::xml_node page = root.root.first_child(); page; page = page.next_sibling()) {
        if (page.type() != pugi::node_element) continue;
        ++_maxPage;
        const pugi::xml_node text = page.select_node(path).node();
        if (!text) {
            engine::Log::Warning(std::string("HowToAnimationController: page ") + std::to_string(_maxPage - 1) +
                                 " has no " + (path + 2) + " text");
        }
        // A missing translation still adds an entry, an empty string, because pugixml's null node
        // yields empty text; without it the later texts would shift by one page.
        _infoTexts.emplace_back(text.text().get());
    }
}

void HowToAnimationController::InitAnim() {
    _animations.clear();
    // Page 0 has no step: the empty function keeps the table index equal to the page number.
    _animations.emplace_back(nullptr);
    _animations.emplace_back([this] {
        SetText({10.0f, 315.0f}, {558.0f, 150.0f});
        if (howTo1 != nullptr) howTo1->SetActive(true);
    });
    _animations.emplace_back([this] {
        SetText({5.0f, 296.0f}, {517.0f, 77.0f});
        if (howTo1 != nullptr) howTo1->SetActive(false);
        if (howTo2 != nullptr) howTo2->SetActive(true);
    });
    _animations.emplace_back([this] {
        SetText({0.0f, 54.0f}, {558.0f, 150.0f});
        if (howTo2 != nullptr) howTo2->SetActive(false);
        if (nextButton != nullptr) nextButton->SetActive(false);
        // Area 0 is only moved by these steps, never activated, so here it keeps the shown state
        // it already had.
        MoveArea(0, {0.0f, 888.0f});
        ShowArea(1, {0.0f, -456.0f});
    });
    _animations.emplace_back([this] {
        SetText({140.0f, 208.0f}, {282.0f, 322.0f});
        MoveArea(0, {-482.0f, 504.0f});
        MoveArea(1, {382.0f, 504.0f});
        ShowArea(2, {0.0f, -744.0f});
    });
    _animations.emplace_back([this] {
        SetText({-70.0f, 283.0f}, {280.0f, 70.0f});
        MoveArea(0, {-290.0f, 504.0f});
        MoveArea(1, {574.0f, 504.0f});
    });
    _animations.emplace_back([this] {
        SetText({-15.0f, -143.0f}, {508.0f, 194.0f});
        MoveArea(0, {0.0f, 792.0f});
        MoveArea(1, {0.0f, -552.0f});
        HideArea(2);
    });
    _animations.emplace_back([this] {
        // Only the position is set, so the box keeps page 6's size of 508 by 194.
        SetTextPos({-15.0f, -143.0f});
        MoveArea(0, {-386.0f, 696.0f});
        MoveArea(1, {478.0f, 696.0f});
        ShowArea(2, {0.0f, -648.0f});
    });
    // Indexed by page like _animations. Page 3 wants row 3, page 4 column 1, and page 7 both
    // column 2 and row 1.
    checkLines = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, 3}, {1, -1}, {3, -1}, {-1, 2}, {2, 1}};
}

void HowToAnimationController::PlayAnimation() {
    if (infoText != nullptr) {
        const bool known = page_ >= 0 && page_ < static_cast<int>(_infoTexts.size());
        infoText->SetText(known ? _infoTexts[static_cast<std::size_t>(page_)] : std::string());
    }
    if (page_ >= 0 && page_ < static_cast<int>(_animations.size())) {
        if (const auto& step = _animations[static_cast<std::size_t>(page_)]) step();
    }
    // Fitting comes last because it reads the new text and the box size the step has just set.
    FitText();
    FollowCard();
}

void HowToAnimationController::NextButton() {
    if (page_ + 1 >= _maxPage) return;
    ++page_;
    PlayAnimation();
}

bool HowToAnimationController::CanTouch(Vector2 screenPos) const {
    const engine::Camera* camera = engine::Camera::main();
    const Vector2 world =
        camera != nullptr ? camera->ScreenToWorldPoint(engine::Vector3(screenPos.x, screenPos.y, 0.0f)).xy() : screenPos;
    for (const engine::BoxCollider2D* area : maskCollider2Ds) {
        if (area != nullptr && area->gameObject()->activeInHierarchy() && area->OverlapPoint(world)) return false;
    }
    return true;
}

void HowToAnimationController::ReleaseAreas() {
    for (int k = 0; k < AREA_COUNT; ++k) HideArea(k);
}

void HowToAnimationController::SetText(Vector2 pos, Vector2 size) {
    SetTextPos(pos);
    if (textRect_ != nullptr) textRect_->SetSizeDelta(size);
}

void HowToAnimationController::SetTextPos(Vector2 pos) {
    if (textRect_ != nullptr) textRect_->SetLocalPosition(engine::Vector3(pos.x, pos.y, 0.0f));
}

// Placed before it is activated, so the area does not appear at its old position. The index is
// unchecked: k must lie in 0 to AREA_COUNT - 1.
void HowToAnimationController::ShowArea(int k, Vector2 pos) {
    MoveArea(k, pos);
    if (engine::BoxCollider2D* area = maskCollider2Ds[static_cast<std::size_t>(k)]) area->gameObject()->SetActive(true);
}

void HowToAnimationController::MoveArea(int k, Vector2 pos) {
    if (engine::BoxCollider2D* area = maskCollider2Ds[static_cast<std::size_t>(k)]) {
        area->transform()->SetLocalPosition(engine::Vector3(pos.x, pos.y, 0.0f));
    }
}

void HowToAnimationController::HideArea(int k) {
    if (engine::BoxCollider2D* area = maskCollider2Ds[static_cast<std::size_t>(k)]) area->gameObject()->SetActive(false);
}

void HowToAnimationController::FitText() {
    if (infoText == nullptr || textRect_ == nullptr) return;
    const Vector2 box = textRect_->sizeDelta();
    int size = kLargestFont;
    // Steps down one point at a time until the wrapped text's height fits. In a 280 by 70 box,
    // text that wraps to two lines needs 2 * 1.45 * 24 = 69.6 at size 24, but 72.5 at 25. At the
    // smallest size the loop ends even if the text is still too tall.
    while (size > kSmallestFont && (LinesAt(infoText->text(), size, box.x) * kLineSkip * static_cast<float>(size) > box.y))
        --size;
    infoText->SetFontSize(size);
}

void HowToAnimationController::FollowCard() {
    if (infoCard == nullptr || textRect_ == nullptr) return;
    infoCard->SetLocalPosition(textRect_->localPosition());
    // The margin is added on both sides: a 280 by 70 text box gives a 308 by 98 card.
    infoCard->SetSizeDelta(textRect_->sizeDelta() + Vector2(2.0f * kCardMargin, 2.0f * kCardMargin));
}

engine::Json HowToAnimationController::DumpState() const {
    using engine::Json;
    Json state = Json::MakeObject();
    state.Set("page", Json(page_));
    state.Set("maxPage", Json(_maxPage));
    state.Set("text", Json(infoText != nullptr ? infoText->text() : std::string()));
    state.Set("nextButton", Json(nextButton != nullptr && nextButton->activeSelf()));
    Json areas = Json::MakeArray();
    for (const engine::BoxCollider2D* area : maskCollider2Ds) {
        Json a = Json::MakeObject();
        a.Set("shown", Json(area != nullptr && area->gameObject()->activeSelf()));
        Json box = Json::MakeArray();
        // An unset area still gets an entry with an empty box, so positions in the array match the
        // area numbers.
        if (area != nullptr) {
            const engine::Vector3 p = area->transform()->localPosition();
            box.Push(Json(static_cast<double>(p.x)));
            box.Push(Json(static_cast<double>(p.y)));
            box.Push(Json(static_cast<double>(area->size.x)));
            box.Push(Json(static_cast<double>(area->size.y)));
        }
        a.Set("box", box);
        areas.Push(a);
    }
    state.Set("areas", areas);
    // The board: its cells as on the play board's dump, and the lines still incomplete.
    const auto* board = engine::Object::FindObjectOfType<HowToMapChecker>();
    const auto* lines = engine::Object::FindObjectOfType<HowToLogicHintGroupController>();
    state.Set("cells", board != nullptr && board->IsBuilt() ? Json(board->GetStateInfos()) : Json());
    state.Set("remaining", lines != nullptr ? Json(lines->remainLogicGroupCount) : Json());
    state.Set("complete", Json(lines != nullptr && lines->IsComplete()));
    return state;
}

}  // namespace game
