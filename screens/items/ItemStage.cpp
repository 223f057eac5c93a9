/*
 * Fills one slot from the current stage's puzzle data and handles its press. Init fetches the
 * puzzle and picks one of four looks; Kind makes the same tests in the same order for the dump. A
 * press hands the slot's MapData pointer to MapMgr before the play scene is loaded, and Init
 * compares pointers with MapMgr on the way back to find the newly solved slot. The heart it
 * creates is kept in a static reference, so the stage screen can remove it later.
 */
#include "screens/items/ItemStage.h"

#include <algorithm>

#include "catalogue/MapMgr.h"
#include "catalogue/NormalMapMgr.h"
#include "engine/Button.h"
#include "engine/Time.h"
#include "screens/SceneMgr.h"
#include "services/PaticleMgr.h"
#include "services/SoundMgr.h"

namespace game {
namespace {
// Slack for adding up frame times in floating point: a total less than 0.0001 s short of LERP_TIME
// counts as done and costs no extra frame.
constexpr double kEpsilon = 1e-4;

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

std::string ItemStage::SizeText(int side) { return std::to_string(side) + " X " + std::to_string(side); }

void ItemStage::Init(int mapIndex) {
    const NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    _mapData = items != nullptr ? items->GetCurMap(mapIndex) : nullptr;
    auto* button = GetComponent<engine::Button>();
    if (button != nullptr) button->SetInteractable(_mapData != nullptr);
    if (_mapData == nullptr) {
        // Past the stage's last puzzle: an empty slot.
        Show(_mapImage, false);
        Show(_sizeText, false);
        if (_nameText != nullptr) _nameText->SetText("");
        return;
    }
    if (_mapData->IsCompleted()) {
        if (_nameText != nullptr) _nameText->SetText(_mapData->ShownName());
        if (_mapImage != nullptr) {
            _mapImage->sprite = _mapData->Sprite();
            _mapImage->color.a = 1.0f;
        }
        Show(_mapImage, true);
        Show(_sizeText, false);
        MapMgr* maps = MapMgr::AppIsClosing() ? nullptr : MapMgr::Instance();
        if (maps != nullptr && maps->IsCurMapComplete() && maps->CurMapData() == _mapData) {
            // Cleared as soon as it is used, so a later Init does not repeat the reveal.
            // ItemStageController::Awake needs the flag still set to choose the page, which holds
            // because Init is called from its Start.
            maps->SetIsCurMapComplete(false);
            if (PaticleMgr* effects = PaticleMgr::Instance()) {
                engine::GameObject* heart = effects->CreatePaticle(PaticleMgr::HEART_PATICLE, paticleParent);
                if (heart != nullptr) heart->transform()->SetPosition(transform()->position());
                PATICLE = heart;
            }
            StartCoroutine(CompleteEvent());
        }
        return;
    }
    if (_nameText != nullptr) _nameText->SetText("");
    if (_sizeText != nullptr) _sizeText->SetText(SizeText(_mapData->DATA_RECT.size));
    Show(_sizeText, true);
    // The saved mark takes the place of the size text shown just above. Without an image to carry
    // the mark, the size text stays.
    if (_mapData->IsSaved() && _mapImage != nullptr) {
        _mapImage->sprite = saveSprite;
        _mapImage->color.a = 1.0f;
        Show(_mapImage, true);
        Show(_sizeText, false);
    } else {
        Show(_mapImage, false);
    }
}

// Two phases, each LERP_TIME long: a wait at alpha 0, then a ramp of elapsed / LERP_TIME. With
// frames of 0.2 s the ramp gives 0.4, 0.8, then 1.2 cut to 1.0, and the loop ends.
engine::Task ItemStage::CompleteEvent() {
    if (_mapImage == nullptr) co_return;
    _mapImage->color.a = 0.0f;
    co_await engine::WaitSeconds(LERP_TIME);
    double elapsed = 0.0;
    while (elapsed + kEpsilon < LERP_TIME) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        _mapImage->color.a = static_cast<float>(std::min(1.0, elapsed / LERP_TIME));
    }
    // The last step lands exactly on full opacity.
    _mapImage->color.a = 1.0f;
    _mapImage->fillAmount = 1.0f;
}

void ItemStage::ButtonClick() {
    if (_mapData == nullptr) return;
    SceneMgr* scenes = SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance();
    // One puzzle per change: a second press while the cover comes up asks for nothing.
    if (scenes == nullptr || scenes->IsChanging()) return;
    if (!SoundMgr::AppIsClosing()) {
        if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx("basic_button");
    }
    if (MapMgr* maps = MapMgr::Instance()) maps->SetCurMapData(_mapData);
    scenes->LoadPlayScene();
}

const char* ItemStage::Kind() const {
    if (_mapData == nullptr) return "empty";
    if (_mapData->IsCompleted()) return "picture";
    return _mapData->IsSaved() ? "saved" : "size";
}

// The keys between "kind" and "heart" are set only when they apply, so after Init an empty slot
// gives just those two.
engine::Json ItemStage::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("kind", engine::Json(Kind()));
    if (_mapData != nullptr) state.Set("number", engine::Json(static_cast<int>(_mapData->NUMBER)));
    if (_mapData != nullptr && _mapData->IsCompleted()) state.Set("name", engine::Json(_mapData->ShownName()));
    if (_sizeText != nullptr && _sizeText->gameObject()->activeSelf()) state.Set("size", engine::Json(_sizeText->text()));
    if (_mapImage != nullptr && _mapImage->gameObject()->activeSelf()) state.Set("alpha", engine::Json(_mapImage->color.a));
    // The heart is shared by the slots, so a slot claims it only when it lies less than one unit
    // from the slot's own position.
    const engine::GameObject* heart = PATICLE.get();
    state.Set("heart", engine::Json(heart != nullptr && _mapData != nullptr &&
                                    (heart->transform()->position() - transform()->position()).magnitude() < 1.0f));
    return state;
}

}  // namespace game
