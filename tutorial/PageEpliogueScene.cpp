/*
 * Builds the epilogue screen in one pass: header, scroll view, then one column per episode. The
 * current episode comes from the BigMapMgr and decides both the title and which column loads its
 * pictures. The columns are built inactive in a holder and handed, with the scroll content, to a
 * ContentSetter. That object is made last because it needs both.
 */
#include "tutorial/PageEpliogueScene.h"

#include <memory>
#include <string>
#include <vector>

#include "catalogue/BigMapData.h"
#include "catalogue/BigMapMgr.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PictureLoader.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "screens/MenuUi.h"
#include "services/CafePalette.h"
#include "tutorial/ContentImage.h"
#include "tutorial/ContentObjects.h"
#include "tutorial/ContentSetter.h"
#include "tutorial/EpliogueButtonController.h"
#include "tutorial/ScrollKeys.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace cafe;

// Height left free above the scroll view for the back button and the title.
constexpr float kHeader = 130.0f;
// Height of the caption strip along each picture's lower edge.
constexpr float kCaptionBand = 78.0f;

// Loads picture k of an episode, both counted from 0, so the first of episode 3 is
// "Textures/Epilogue/3/0". A null result tells Column that the episode has no more pictures.
std::shared_ptr<engine::Sprite> Picture(int episode, int k) {
    auto texture = engine::PictureLoader::Load("Textures/Epilogue/" + std::to_string(episode) + "/" + std::to_string(k));
    if (!texture) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
}

// One episode's column: its pictures, each with a caption band over its lower edge.
ContentObjects* Column(int episode, bool withPictures, Transform* parent) {
    // Anchor and pivot are both at the top centre, so the column keeps its top edge in place
    // whatever its height.
    GameObject* column = GameObject::CreateUI("Column" + std::to_string(episode), parent);
    column->rectTransform()->Place({0.5f, 1.0f}, {}, {0.0f, 0.0f}, {0.5f, 1.0f});
    // An episode that is not the current one gets an empty column and loads no textures.
    for (int k = 0; withPictures && k < PageEpliogueScene::MAX_PICTURES; ++k) {
        std::shared_ptr<engine::Sprite> sprite = Picture(episode, k);
        // The first missing number ends the list, so pictures must be numbered without gaps: with
        // 0, 1 and 3 present, only 0 and 1 are shown.
        if (!sprite) break;
        GameObject* picture = GameObject::CreateUI("Picture" + std::to_string(k), column->transform());
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = sprite;
        // The picture does not take pointer hits itself.
        image->raycastTarget = false;
        picture->AddComponent<ContentImage>();
        GameObject* band = GameObject::CreateUI("Band", picture->transform());
        // The anchors span the picture's lower edge, so a width delta of 0 means the band is as
        // wide as the picture at any size.
        band->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        band->rectTransform()->SetPivot({0.5f, 0.0f});
        band->rectTransform()->SetSizeDelta({0.0f, kCaptionBand});
        MenuUi::AddImage(band, nullptr, Color(kFoam.r, kFoam.g, kFoam.b, 0.88f), false);
        GameObject* caption = GameObject::CreateUI("Caption" + std::to_string(k), band->transform());
        caption->rectTransform()->Stretch({14.0f, 6.0f}, {14.0f, 6.0f});
        engine::Text* text = MenuUi::AddText(caption, 22, kCocoa);
        text->SetLineSpacing(1.05f);
    }
    column->AddComponent<ContentObjects>();
    // Each column is handed back inactive, the current one too.
    column->SetActive(false);
    return column->GetComponent<ContentObjects>();
}

}  // namespace

void PageEpliogueScene::Build() {
    // Without a BigMapMgr the screen still builds, with episode 0 and an empty title.
    const BigMapMgr* bigMaps = engine::Object::FindObjectOfType<BigMapMgr>();
    const int current = bigMaps != nullptr ? bigMaps->CurPage() : 0;
    const BigMapData* data = bigMaps != nullptr ? bigMaps->GetBigMapData(current) : nullptr;

    Transform* canvas = MenuUi::Canvas("EpilogueCanvas");
    MenuUi::Background(canvas, "bg_story", kCream);
    Transform* safe = MenuUi::SafeArea(canvas);
    auto* buttons = GameObject::Create("EpliogueButtonController")->AddComponent<EpliogueButtonController>();

    GameObject* back = MenuUi::Element("BackButton", safe, MenuUi::kTopLeft, {56.0f, -62.0f}, {80.0f, 80.0f});
    // The lambda copies the pointer, as the local variable is gone by the time the button is
    // pressed.
    MenuUi::AddButton(back, "btn_back_normal", "btn_back_pressed", kRose)->onClick.Subscribe([buttons] {
        buttons->BackButton();
    });
    GameObject* title = MenuUi::Element("EpilogueTitle", safe, MenuUi::kTop, {30.0f, -62.0f}, {400.0f, 70.0f});
    engine::Text* titleText = MenuUi::AddText(title, 34, kBerry);
    titleText->SetBold(true);
    titleText->SetText(data != nullptr ? data->MAP_NAME : std::string());

    // The scroll view below the header; the column hangs from the content's top.
    GameObject* scroll = GameObject::CreateUI("EpilogueScroll", safe);
    scroll->rectTransform()->Stretch({0.0f, 24.0f}, {0.0f, kHeader});
    // Alpha 0 gives the scroll area an image while the background stays visible through it.
    MenuUi::AddImage(scroll, nullptr, Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    scroll->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::CreateUI("Content", scroll->transform());
    // The content is 480 wide and starts with no height; its top pivot makes any later height
    // extend downwards.
    content->rectTransform()->Place({0.5f, 1.0f}, {}, {480.0f, 0.0f}, {0.5f, 1.0f});
    auto* scrollRect = scroll->AddComponentWith<engine::ScrollRect>(
        [&](engine::ScrollRect& s) { s.content = content->rectTransform(); });
    // Added after the ScrollRect because it takes a pointer to it, along with the viewport and the
    // content.
    scroll->AddComponentWith<ScrollKeys>([&](ScrollKeys& k) {
        k.scrollRect = scrollRect;
        k.viewport = scroll->rectTransform();
        k.content = content->rectTransform();
    });

    // The columns wait in a holder until the setter takes the current one.
    GameObject* holder = GameObject::CreateUI("Columns", safe);
    holder->rectTransform()->Stretch();
    std::vector<ContentObjects*> columns;
    for (int episode = 0; episode < EPISODES; ++episode) {
        // Columns are added in episode order, so an entry's position in the list is its episode
        // number. Episodes without pictures need their entry too, or the later ones would shift.
        columns.push_back(Column(episode, episode == current, holder->transform()));
    }
    GameObject::Create("ContentSetter")->AddComponentWith<ContentSetter>([&](ContentSetter& s) {
        s.contentRectTransform = content->rectTransform();
        s._contentObjects = columns;
    });
}

}  // namespace game
