/*
 * Builds a modal list of achievements in code and tears it down again. Show closes an overlay that
 * is still open, makes the canvas, backing, panel and one row per achievement, and adds its own
 * component last, once the unlocked rows are counted. Texts and faces follow the language
 * SettingMgr gives while the tree is built, so a later change shows only when the overlay is
 * opened again. Which overlay is open is recorded by object name alone: Current looks for it and
 * Close changes it.
 */
#include "online/AchievementsOverlay.h"

#include <string_view>

#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "online/AchievementIds.h"
#include "services/CafePalette.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kVeil = Color(0x6B / 255.0f, 0x44 / 255.0f, 0x38 / 255.0f, 0.6f);
using namespace cafe;  // the shared palette
// A row still to earn is a darker latte with cocoa writing (about 6:1), an
// earned one foam with its state in bold berry.
constexpr Color kLocked = kLatte;

// The twenty rows fill the panel between its header and the close button.
constexpr float kRowHeight = 34.0f;
// Row positions run from 323 down to 323 - 19 * 34 = -323, so the list sits evenly about the
// panel's middle. This value is half of 19 * 34: a new row height or row count has to change it
// too.
constexpr float kFirstRowY = 323.0f;

// Anchors the element to its parent's middle, so a position is an offset from there with y growing
// upward: the header sits at 396, the close button at -394.
GameObject* Element(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Place({0.5f, 0.5f}, position, size);
    return go;
}

// Gives a flat colour, as no sprite is set. Only the backing, the panel and the close button pass
// true for raycast; the header and the rows let a touch through.
engine::Image* Fill(GameObject* go, Color color, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

engine::Text* Label(GameObject* go, std::string_view text, int size, Color color, engine::TextAnchor anchor) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->color = color;
    label->SetAlignment(anchor);
    label->raycastTarget = false;
    const int language = SettingMgr::LANGUAGE();
    label->SetFace(language == 0 ? engine::Text::Face::Korean
                                 : language == 2 ? engine::Text::Face::Japanese : engine::Text::Face::Default);
    label->SetText(std::string(text));
    return label;
}

// An index other than 1 or 2 falls back to Korean. The result is a view of one of the arguments,
// so these must outlive it, as the literals passed here do.
std::string_view Pick(std::string_view kor, std::string_view eng, std::string_view jap) {
    const int language = SettingMgr::LANGUAGE();
    return language == 1 ? eng : language == 2 ? jap : kor;
}

}  // namespace

AchievementsOverlay* AchievementsOverlay::Current() {
    GameObject* go = GameObject::Find(OBJECT_NAME);
    return go != nullptr ? go->GetComponent<AchievementsOverlay>() : nullptr;
}

AchievementsOverlay* AchievementsOverlay::Show(const std::set<std::string>& unlockedIds) {
    if (AchievementsOverlay* open = Current()) open->Close();
    GameObject* root = GameObject::CreateUI(OBJECT_NAME);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = SORTING_ORDER;
    // Scaled as the menus are: by the height on a screen as wide as 9:16 or
    // wider, so the 880-unit panel fits a tablet or a landscape window too.
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = SettingMgr::CANVAS_SCALE_MATCH();
    engine::Transform* ui = root->transform();

    // The dim backing takes every touch, so nothing behind it reacts.
    GameObject* backing = GameObject::CreateUI("Backing", ui);
    backing->rectTransform()->Stretch();
    Fill(backing, kVeil, true);

    GameObject* panel = Element("Panel", ui, {0.0f, 0.0f}, {520.0f, 880.0f});
    Fill(panel, kCream, true);
    engine::Transform* body = panel->transform();
    GameObject* header = Element("Header", body, {0.0f, 396.0f}, {520.0f, 88.0f});
    Fill(header, kRose, false);
    Label(Element("Title", header->transform(), {}, {480.0f, 60.0f}), Pick("업적", "Achievements", "実績"), 32,
          Color::white(), engine::TextAnchor::MiddleCenter);

    const std::string_view unlockedText = Pick("달성", "Unlocked", "達成");
    const std::string_view lockedText = Pick("미달성", "Locked", "未達成");
    int unlocked = 0;
    for (int i = 0; i < AchievementIds::COUNT; ++i) {
        const AchievementIds::Achievement& achievement = *AchievementIds::Get(i);
        // The set is searched for the row's id, not its key; ids are what GameServiceMgr hands to
        // the client when it unlocks an achievement.
        const bool isUnlocked = unlockedIds.count(std::string(achievement.id)) > 0;
        if (isUnlocked) ++unlocked;
        const std::string name = "Achievement" + std::to_string(i);
        // Row 2 lands at 323 - 68 = 255. Each row is 30 units high on a pitch of 34, which leaves
        // a gap of 4.
        GameObject* row = Element(name.c_str(), body, {0.0f, kFirstRowY - kRowHeight * static_cast<float>(i)},
                                  {480.0f, kRowHeight - 4.0f});
        Fill(row, isUnlocked ? kFoam : kLocked, false);
        Label(Element("Name", row->transform(), {-60.0f, 0.0f}, {340.0f, kRowHeight - 4.0f}),
              AchievementIds::Title(achievement, SettingMgr::LANGUAGE()), 20, kCocoa, engine::TextAnchor::MiddleLeft);
        engine::Text* state = Label(Element("State", row->transform(), {180.0f, 0.0f}, {110.0f, kRowHeight - 4.0f}),
                                    isUnlocked ? unlockedText : lockedText, 18, isUnlocked ? kBerry : kCocoa,
                                    engine::TextAnchor::MiddleRight);
        state->SetBold(isUnlocked);
    }

    GameObject* close = Element("CloseButton", body, {0.0f, -394.0f}, {200.0f, 60.0f});
    Fill(close, kBerry, true);
    Label(Element("Label", close->transform(), {}, {200.0f, 60.0f}), Pick("닫기", "Close", "閉じる"), 24,
          Color::white(), engine::TextAnchor::MiddleCenter);

    auto* overlay = root->AddComponent<AchievementsOverlay>();
    overlay->unlockedCount_ = unlocked;
    auto* button = close->AddComponent<engine::Button>();
    // The overlay sits on the root and the button below it in the same tree, so the captured
    // pointer lasts as long as the button can be pressed.
    button->onClick.Subscribe([overlay] { overlay->Close(); });
    return overlay;
}

void AchievementsOverlay::Close() {
    // Renamed at once so a new overlay in the same frame is not taken for this one.
    gameObject()->SetName("AchievementsOverlay (closed)");
    // This component sits on the root, so the whole tree goes with it, not just the panel.
    engine::Object::Destroy(gameObject());
}

void AchievementsOverlay::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

}  // namespace game
