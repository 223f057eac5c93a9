/*
 * Turns the catalogue document into registered puzzles grouped by stage, in two passes.
 * CatalogueReader first checks the whole document and collects plain Entry values; only if all of
 * them pass does ReadCatalogue make MapData records, which take registry numbers as they are
 * constructed. A fault near the end therefore leaves the registry and the stages untouched. The
 * atlas has to be loaded before the reading, since each square is checked against its dimensions.
 * Afterwards the stages point at records that the manager owns, and completion counts are worked
 * out from them on request.
 */
#include "catalogue/NormalMapMgr.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "catalogue/MapMgr.h"
#include "catalogue/SettingMgr.h"
#include "engine/PictureLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// Empty pieces are kept, so "a,,b" gives three items and an empty text gives one empty item. The
// items are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

// A decimal integer with optional surrounding white space and sign, within [lo, hi].
std::optional<long> ParseInteger(std::string_view text, long lo, long hi) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so one plus is taken off here; the next line
    // refuses a second, as in "++5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, otherwise "12a" would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
    return value;
}

// A puzzle's values copied out of the document; it has no registry number yet.
struct Entry {
    std::string name;
    std::string shownName;
    DataRect rect;
    int stage = 0;
};

// Walks the document once and stops at the first fault. It keeps a reference to the document and a
// plain pointer to the atlas, so both must outlive it; ReadCatalogue uses it as a temporary within
// one statement.
class CatalogueReader {
public:
    CatalogueReader(const XmlLoader::Document& document, const engine::Texture2D* atlas, int language)
        : document_(document), atlas_(atlas), language_(language) {}

    // The entries, or nullopt after the error line.
    std::optional<std::vector<Entry>> Read() {
        const XmlLoader::Document::Root single = document_.SingleRoot();
        if (!single.root) return Fail(single.at, single.problem);
        const pugi::xml_node root = single.root;
        if (std::string_view(root.name()) != NormalMapMgr::ROOT_NAME) {
            return Fail(root, std::string("the root element is <") + root.name() + ">, not <" +
                                  NormalMapMgr::ROOT_NAME + ">");
        }
        // Checked before any entry, because SquareFault reads the atlas's size through this
        // pointer.
        if (atlas_ == nullptr) {
            return Fail(root, std::string("the atlas picture ") + NormalMapMgr::ATLAS_PATH + " is missing");
        }
        std::vector<Entry> entries;
        int stageCount = 0;
        for (pugi::xml_node node : root.children()) {
            if (node.type() != pugi::node_element) continue;  // comments and text carry no attributes
            if (std::string_view(node.name()) != NormalMapMgr::ENTRY_NAME) {
                return Fail(node, std::string("an element <") + node.name() + "> where a <" + NormalMapMgr::ENTRY_NAME +
                                      "> puzzle is expected");
            }
            // Attributes are taken by position and not by name: 1 is the stage, 2 the square, 3
            // the names. The one at 0 has to be present but is not read.
            std::vector<pugi::xml_attribute> attributes(node.attributes_begin(), node.attributes_end());
            if (attributes.size() < 4) {
                return Fail(node, "a puzzle needs four attributes, found " + std::to_string(attributes.size()));
            }
            Entry entry;
            std::vector<std::string_view> square = SplitAtCommas(attributes[2].value());
            if (square.size() < 3) return Fail(node, Quote(attributes[2]) + " has fewer than three numbers");
            const char* fields[] = {"x", "y", "size"};
            std::int16_t numbers[3] = {};
            for (int i = 0; i < 3; ++i) {
                // The limits are those of DataRect's fields, so the cast below cannot change the
                // value.
                auto n = ParseInteger(square[static_cast<std::size_t>(i)], std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max());
                if (!n) {
                    return Fail(node, Quote(attributes[2]) + ": " + fields[i] + " \"" +
                                          std::string(square[static_cast<std::size_t>(i)]) + "\" is not a 16-bit number");
                }
                numbers[i] = static_cast<std::int16_t>(*n);
            }
            entry.rect = {numbers[0], numbers[1], numbers[2]};
            if (std::string fault = SquareFault(entry.rect); !fault.empty()) {
                return Fail(node, Quote(attributes[2]) + ": " + fault);
            }
            std::vector<std::string_view> names = SplitAtCommas(attributes[3].value());
            if (names.size() < 3) return Fail(node, Quote(attributes[3]) + " has fewer than three items");
            // The third item is taken whatever the language, so NAME stays the same when the
            // player changes language.
            entry.name = std::string(names[2]);
            // NameItem gives 0 to 2, which the count check above covers.
            entry.shownName = std::string(names[NormalMapMgr::NameItem(language_)]);
            auto stage = ParseInteger(attributes[1].value(), std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max());
            if (!stage) return Fail(node, Quote(attributes[1]) + " is not a stage number");
            entry.stage = static_cast<int>(*stage);
            if (entry.stage < 1) return Fail(node, "stage " + std::to_string(entry.stage) + " is below 1");
            // stageCount is the highest stage so far and starts at 0, so the first puzzle must be
            // in stage 1. Stages 1, 1, 2 pass; 1, 3 is refused here, and 1, 2, 1 by the check
            // below. ReadCatalogue depends on this when it adds stages.
            if (entry.stage > stageCount + 1) {
                return Fail(node, "stage " + std::to_string(entry.stage) + " skips stage " +
                                      std::to_string(stageCount + 1));
            }
            if (entry.stage < stageCount) {
                return Fail(node, "stage " + std::to_string(entry.stage) + " comes after stage " +
                                      std::to_string(stageCount) + " (stages must ascend)");
            }
            stageCount = std::max(stageCount, entry.stage);
            entries.push_back(std::move(entry));
        }
        if (entries.empty()) return Fail(root, "no puzzles");
        // Puzzles registered earlier count too: with 30000 in the registry, 2767 more still fit
        // and 2768 do not. The sum is made in long so that it cannot wrap.
        if (static_cast<long>(MapMgr::MAP_COUNT) + static_cast<long>(entries.size()) >
            std::numeric_limits<std::int16_t>::max()) {
            return Fail(root, "too many puzzles for 16-bit numbers");
        }
        return entries;
    }

private:
    // Gives the fault as text, or an empty string when the square is usable.
    std::string SquareFault(DataRect r) const {
        if (r.size < MapData::MIN_SIZE || r.size > MapData::MAX_SIZE) {
            return "the side " + std::to_string(r.size) + " is outside " + std::to_string(MapData::MIN_SIZE) + " to " +
                   std::to_string(MapData::MAX_SIZE);
        }
        // The sums are made in int, so a large x cannot overflow 16 bits. Touching the edge is
        // allowed: x 80 with side 20 fits a width of 100.
        if (r.x < 0 || r.y < 0 || r.x + r.size > atlas_->width() || r.y + r.size > atlas_->height()) {
            return "the square lies outside the atlas (" + std::to_string(atlas_->width()) + " x " +
                   std::to_string(atlas_->height()) + ")";
        }
        return {};
    }
    static std::string Quote(const pugi::xml_attribute& a) {
        return std::string("attribute ") + a.name() + "=\"" + a.value() + "\"";
    }
    // Returns nullopt so that a caller can log the fault and leave in one statement. The line
    // number is left out when LineOf gives none above 0.
    std::nullopt_t Fail(const pugi::xml_node& node, const std::string& what) const {
        const int line = document_.LineOf(node);
        engine::Log::Error(document_.path + (line > 0 ? ": line " + std::to_string(line) : std::string()) + ": " + what);
        return std::nullopt;
    }

    const XmlLoader::Document& document_;
    const engine::Texture2D* atlas_;
    const int language_;
};

}  // namespace

void NormalMapMgr::Awake() {
    if (!InstanceCheck()) return;
    if (!atlas) atlas = engine::PictureLoader::Load(ATLAS_PATH);
    if (cups.empty()) {
        for (int i = 0; i < MAX_STAGE; ++i) {
            const std::string path = CUP_PATH + std::to_string(i);
            // A picture that fails to load still takes its place as null, so the later cups keep
            // the index of their stage. It costs only a warning, unlike a missing atlas, which
            // makes the catalogue fail.
            cups.push_back(engine::PictureLoader::Load(path));
            if (!cups.back()) engine::Log::Warning("NormalMapMgr: no cup picture " + path);
        }
    }
    std::unique_ptr<XmlLoader::Document> document = XmlLoader::Read(XML_PATH);
    // ReadCatalogue sets the flag itself on a fault; setting it here also covers a document that
    // could not be read at all.
    if (!document || !ReadCatalogue(*document, SettingMgr::LANGUAGE())) loadFailed_ = true;
}

// The names and the language indexes are ordered differently: 1 and 2 change places.
std::size_t NormalMapMgr::NameItem(int language) {
    if (language == 1) return 2;
    if (language == 2) return 1;
    return 0;
}

bool NormalMapMgr::ReadCatalogue(const XmlLoader::Document& document, int language) {
    std::optional<std::vector<Entry>> entries = CatalogueReader(document, atlas.get(), language).Read();
    if (!entries) {
        engine::Resources::Main().CountFailedRead();
        loadFailed_ = true;
        return false;
    }
    for (Entry& entry : *entries) {
        // Constructing the record registers it, so the order of this loop decides the puzzle
        // numbers.
        maps_.push_back(std::make_unique<MapData>(std::move(entry.name), entry.rect, atlas));
        maps_.back()->SetShownName(std::move(entry.shownName));
        // Adding one stage is enough, because the reader let stage numbers rise by at most one at
        // a time.
        if (static_cast<int>(stages_.size()) < entry.stage) stages_.emplace_back();
        // Catalogue stages count from 1 and stages_ from 0. The stage keeps a plain pointer, which
        // stays valid as maps_ grows because each record is allocated on its own.
        stages_[static_cast<std::size_t>(entry.stage - 1)].AddMapData(maps_.back().get());
    }
    return true;
}

MapData* NormalMapMgr::GetCurMap(int index) const {
    // SetStageNum takes any value, so the range is checked here. StageNum 0 is the catalogue's
    // stage 1.
    if (stageNum_ < 0 || stageNum_ >= MaxStage()) return nullptr;
    const NormalMapStage& stage = stages_[static_cast<std::size_t>(stageNum_)];
    // Tested first because Item throws outside its range, while callers here get null.
    return index >= 0 && index < stage.Count() ? stage.Item(index) : nullptr;
}

std::shared_ptr<engine::Sprite> NormalMapMgr::GetCupSprite(int index) {
    if (index < 0 || index >= static_cast<int>(cups.size()) || !cups[static_cast<std::size_t>(index)]) return nullptr;
    // The sprite list is sized on request, since the cups may come from the scene or from Awake.
    // Each sprite covers its whole picture and is made once, then shared by later calls.
    if (cupSprites_.size() < cups.size()) cupSprites_.resize(cups.size());
    auto& sprite = cupSprites_[static_cast<std::size_t>(index)];
    if (!sprite) {
        const auto& cup = cups[static_cast<std::size_t>(index)];
        sprite = engine::Sprite::Create(cup, engine::Rect(0, 0, static_cast<float>(cup->width()),
                                                          static_cast<float>(cup->height())));
    }
    return sprite;
}

int NormalMapMgr::GetStageCompleteCount(int index) const {
    if (index < 0 || index >= MaxStage()) return 0;
    return stages_[static_cast<std::size_t>(index)].GetCompleteCount();
}

int NormalMapMgr::GetCompletedCount() const {
    int count = 0;
    // An empty stage would count as complete, but ReadCatalogue puts a puzzle into each stage as
    // it adds it.
    for (const NormalMapStage& stage : stages_) count += stage.IsComplete() ? 1 : 0;
    return count;
}

}  // namespace game
