/*
 * Runs the help list from one lasting component, while the list itself is a separate canvas built
 * on each opening and destroyed on each closing. overlay_ is both the handle to that canvas and
 * the open flag. Open and Close also note the frame number, so that a single key press is not
 * acted on twice: once by the list and once by the screen behind it. The static queries go through
 * g_help and answer false when there is no help object.
 */
#include "screens/ControlsHelp.h"

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "screens/MenuUi.h"
#include "services/CafePalette.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kVeil = Color(0x6B / 255.0f, 0x44 / 255.0f, 0x38 / 255.0f, 0.7f);
// Height of one row, in the canvas's units; the panel's height and the rows' positions both follow
// from it.
constexpr float kRow = 46.0f;

// Set by Create and cleared by OnDestroy; not owned here.
ControlsHelp* g_help = nullptr;

}  // namespace

ControlsHelp* ControlsHelp::Create() {
    GameObject* go = GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(go);
    // The section captures no object: it asks IsOpen each time, which copes with a missing help
    // object.
    engine::StateDump::SetSection("controlsHelp", [] {
        engine::Json state = engine::Json::MakeObject();
        state.Set("open", engine::Json(IsOpen()));
        return state;
    });
    g_help = go->AddComponent<ControlsHelp>();
    return g_help;
}

bool ControlsHelp::IsOpen() { return g_help != nullptr && g_help->overlay_ != nullptr; }

bool ControlsHelp::TakesBackKey() {
    // If Escape closes the list in frame 120, this still holds for the rest of frame 120 and is
    // false from 121 on. Without the second test, a screen updated after the list would take the
    // same press as its own.
    return IsOpen() || (g_help != nullptr && g_help->closedFrame_ == engine::Time::frameCount());
}

void ControlsHelp::OnDestroy() {
    // A help object that is no longer the current one must not clear the pointer or remove the
    // section of its successor.
    if (g_help != this) return;
    g_help = nullptr;
    engine::StateDump::RemoveSection("controlsHelp");
}

// An index other than 1 or 2 gives Korean, here and in Lines.
std::string_view ControlsHelp::Title(int language) {
    return language == 1 ? "Controls" : language == 2 ? "操作方法" : "조작 방법";
}

// The views point at string literals, so they stay valid after the vector is gone. The three lists
// hold the same eleven entries in the same order; a new control has to be added to each.
std::vector<ControlsHelp::Line> ControlsHelp::Lines(int language) {
    if (language == 1) {
        return {{"Left button / touch", "Fill along a row or column"},
                {"Right button", "The same stroke with crosses"},
                {"Wheel, Ctrl + plus/minus", "Zoom the board in and out"},
                {"Arrow keys", "Move the cursor; turn pages"},
                {"Z or Space, X", "Fill, cross (one-hand: Enter)"},
                {"Ctrl+Z, Ctrl+Y", "Undo, redo"},
                {"Page Up, Page Down", "Previous, next puzzle or page"},
                {"Esc", "Back, or close a pop-up"},
                {"F11", "Full screen on and off"},
                {"F12", "Save a screenshot"},
                {"F1 or ?", "Show or hide this list"}};
    }
    if (language == 2) {
        return {{"左ボタン / タッチ", "行か列に沿って塗る"},
                {"右ボタン", "同じなぞりで×をつける"},
                {"ホイール、Ctrl + ＋/－", "盤面を拡大・縮小"},
                {"矢印キー", "カーソル移動、ページめくり"},
                {"Z またはスペース、X", "塗る、×（片手モードは Enter）"},
                {"Ctrl+Z、Ctrl+Y", "元に戻す、やり直す"},
                {"Page Up、Page Down", "前・次のパズルやページ"},
                {"Esc", "戻る、ポップアップを閉じる"},
                {"F11", "全画面の切り替え"},
                {"F12", "スクリーンショットを保存"},
                {"F1 または ?", "この一覧の表示・非表示"}};
    }
    return {{"왼쪽 버튼 / 터치", "가로줄이나 세로줄을 따라 칠하기"},
            {"오른쪽 버튼", "같은 방식으로 X 표시"},
            {"휠, Ctrl + 플러스/마이너스", "보드 확대와 축소"},
            {"방향키", "커서 이동, 페이지 넘기기"},
            {"Z 또는 스페이스, X", "칠하기, X 표시 (한 손 모드: Enter)"},
            {"Ctrl+Z, Ctrl+Y", "되돌리기, 다시 하기"},
            {"Page Up, Page Down", "이전·다음 퍼즐이나 페이지"},
            {"Esc", "뒤로 가기, 팝업 닫기"},
            {"F11", "전체 화면 켜기와 끄기"},
            {"F12", "스크린샷 저장"},
            {"F1 또는 ?", "이 목록 보이기와 숨기기"}};
}

void ControlsHelp::Open() {
    if (overlay_ != nullptr) return;
    // Lets Update ignore an Escape pressed in the frame of the opening.
    openedFrame_ = engine::Time::frameCount();
    engine::Transform* canvas = MenuUi::Canvas("ControlsHelpCanvas");
    canvas->gameObject()->GetComponent<engine::Canvas>()->sortingOrder = SORTING_ORDER;
    overlay_ = canvas->gameObject();
    engine::Object::DontDestroyOnLoad(overlay_);

    // The veil takes every touch; a tap anywhere closes the list.
    GameObject* veil = GameObject::CreateUI("Veil", canvas);
    veil->rectTransform()->Stretch();
    MenuUi::AddImage(veil, nullptr, kVeil, true);
    veil->AddComponent<engine::Button>()->onClick.Subscribe([this] { Close(); });

    // Read on each opening, so a changed language shows the next time the list is opened.
    const int language = SettingMgr::LANGUAGE();
    const std::vector<Line> lines = Lines(language);
    // Eleven lines give 150 + 46 * 11 = 656; a longer list makes the panel grow by itself.
    const float height = 150.0f + kRow * static_cast<float>(lines.size());
    GameObject* panel = MenuUi::Element("Panel", MenuUi::SafeArea(canvas), MenuUi::kCentre, {0.0f, 0.0f},
                                        {552.0f, height});
    MenuUi::AddImage(panel, "popup_panel_plain", cafe::kCream, false);
    GameObject* title = MenuUi::Element("Title", panel->transform(), MenuUi::kTop, {0.0f, -52.0f}, {500.0f, 56.0f});
    MenuUi::AddText(title, 30, cafe::kBerry)->SetText(std::string(Title(language)));
    // Centre of the first row: -108 - 23 = -131. Each row goes 46 lower, so the eleventh sits at
    // -591, within the panel's 656.
    float y = -108.0f - kRow / 2.0f;
    int n = 0;
    for (const Line& line : lines) {
        // Numbered names keep the objects apart: "Row0Keys" and "Row0What" make up the first line.
        const std::string row = "Row" + std::to_string(n++);
        GameObject* keys = MenuUi::Element(row + "Keys", panel->transform(), MenuUi::kTop, {-136.0f, y},
                                           {228.0f, kRow - 6.0f});
        engine::Text* k = MenuUi::AddText(keys, 17, cafe::kBerry, engine::TextAnchor::MiddleLeft);
        k->SetBold(true);
        k->SetText(std::string(line.keys));
        GameObject* what = MenuUi::Element(row + "What", panel->transform(), MenuUi::kTop, {124.0f, y},
                                           {264.0f, kRow - 6.0f});
        MenuUi::AddText(what, 17, cafe::kCocoa, engine::TextAnchor::MiddleLeft)->SetText(std::string(line.what));
        y -= kRow;
    }
}

void ControlsHelp::Close() {
    if (overlay_ == nullptr) return;
    engine::Object::Destroy(overlay_);
    // Cleared at once, so IsOpen turns false in this same frame and a second Close does nothing.
    overlay_ = nullptr;
    closedFrame_ = engine::Time::frameCount();
}

void ControlsHelp::Update() {
    using engine::Input;
    using engine::KeyCode;
    // F1 is handled first and ends the update, so an Escape pressed in the same frame cannot close
    // a list that F1 has just opened.
    if (Input::GetKeyDown(KeyCode::F1)) {
        if (overlay_ != nullptr) {
            Close();
        } else {
            Open();
        }
        return;
    }
    // The frame test matters when other code calls Open: an Escape down in that same frame leaves
    // the new list up.
    if (overlay_ != nullptr && openedFrame_ != engine::Time::frameCount() && Input::GetKeyDown(KeyCode::Escape)) {
        Close();
    }
}

}  // namespace game
