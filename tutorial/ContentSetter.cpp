/*
 * Fills the epilogue screen in one go from Awake: it picks the episode, shows and sizes that
 * episode's column, moves it into the scroll content, then writes the captions. SetText and
 * DumpState both find the captions by searching under contentRectTransform, so the column has to
 * be there first. An episode_ of -1 means no column was found. In that case no captions are set
 * and no dump section is registered.
 */
#include "tutorial/ContentSetter.h"

#include <string_view>

#include "catalogue/BigMapMgr.h"
#include "catalogue/SettingMgr.h"
#include "catalogue/XmlLoader.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "tutorial/ContentObjects.h"

namespace game {
namespace {

// Keeps empty parts, so positions still match the captions: "a//b" gives "a", "" and "b". Empty
// text gives one empty part, never an empty list.
std::vector<std::string> Split(std::string_view text, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = text.find(at, from);
        parts.emplace_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

std::vector<engine::Text*> Captions(const engine::RectTransform* content) {
    return content != nullptr ? content->gameObject()->GetComponentsInChildren<engine::Text>(false)
                              : std::vector<engine::Text*>{};
}

}  // namespace

void ContentSetter::Awake() {
    const BigMapMgr* bigMaps = engine::Object::FindObjectOfType<BigMapMgr>();
    // With no BigMapMgr about, the first episode is shown.
    episode_ = bigMaps != nullptr ? bigMaps->CurPage() : 0;
    if (episode_ < 0 || episode_ >= static_cast<int>(_contentObjects.size()) ||
        _contentObjects[static_cast<std::size_t>(episode_)] == nullptr) {
        engine::Log::Error("ContentSetter: no epilogue column for episode " + std::to_string(episode_));
        episode_ = -1;
        return;
    }
    ContentObjects* c = _contentObjects[static_cast<std::size_t>(episode_)];
    // Activated before Init, which measures only active pictures; a column still hidden would
    // count none.
    c->gameObject()->SetActive(true);
    c->Init();
    if (contentRectTransform != nullptr) {
        contentRectTransform->SetSizeDelta(c->Size());
        c->transform()->SetParent(contentRectTransform);
        // Reset after the change of parent, since a local position is relative to the parent.
        c->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // Must come after the column is moved in, or its captions would not be found.
    SetText();
    // The callback looks the setter up at each dump instead of holding this, and gives an empty
    // value when there is none.
    engine::StateDump::SetSection("epilogue", [] {
        const auto* setter = engine::Object::FindObjectOfType<ContentSetter>();
        return setter != nullptr ? setter->DumpState() : engine::Json();
    });
    dumped_ = true;
}

void ContentSetter::OnDestroy() {
    // An instance that stopped early in Awake registered nothing, so it leaves the section alone.
    if (dumped_) engine::StateDump::RemoveSection("epilogue");
}

void ContentSetter::SetText() {
    const std::unique_ptr<XmlLoader::Document> file = XmlLoader::Read(XML_PATH);
    if (!file) return;  // the loader has logged why
    const XmlLoader::Document::Root root = file->SingleRoot();
    if (!root.root) {
        engine::Log::Error(std::string("ContentSetter: ") + XML_PATH + ": " + root.problem);
        return;
    }
    pugi::xml_node entry;
    int index = 0;
    for (pugi::xml_node n = root.root.first_child(); n; n = n.next_sibling()) {
        // Comments and other non-element nodes do not advance the index, so episode 1 is the
        // second element whatever lies between.
        if (n.type() != pugi::node_element) continue;
        if (index++ == episode_) {
            entry = n;
            break;
        }
    }
    const int language = SettingMgr::LANGUAGE();
    const char* path = language == 1 ? "./eng" : (language == 2 ? "./jap" : "./kor");
    const pugi::xml_node text = entry ? entry.select_node(path).node() : pugi::xml_node();
    if (!text) {
        // Adding 2 to path skips the "./" and leaves the bare language tag for the message.
        engine::Log::Warning("ContentSetter: episode " + std::to_string(episode_) + " has no " + (path + 2) +
                             " captions");
        return;
    }
    const std::vector<std::string> parts = Split(text.text().get(), '/');
    const std::vector<engine::Text*> captions = Captions(contentRectTransform);
    if (parts.size() < captions.size()) {
        engine::Log::Warning("ContentSetter: episode " + std::to_string(episode_) + " has " +
                             std::to_string(parts.size()) + " captions for " + std::to_string(captions.size()) +
                             " pictures");
    }
    // Stops at the shorter list: 3 parts for 5 captions set the first three and leave the last two
    // as they were. Surplus parts are dropped without a warning.
    for (std::size_t i = 0; i < captions.size() && i < parts.size(); ++i) captions[i]->SetText(parts[i]);
}

engine::Json ContentSetter::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    state.Set("episode", episode_ >= 0 ? engine::Json(episode_) : engine::Json());
    engine::Json captions = engine::Json::MakeArray();
    for (const engine::Text* text : Captions(contentRectTransform)) captions.Push(engine::Json(text->text()));
    state.Set("captions", captions);
    return state;
}

}  // namespace game
