/*
 * Builds the story pages in two passes so that a refusal comes before the first big picture is
 * made. ReadShape turns the XML into a list of entries without pictures, TakePictures then
 * attaches and checks a picture for each, and only when both succeed does ReadMap construct the
 * BigMapData objects. Entries, supplied sprites, lazily loaded coloured pictures and finished
 * pages are matched purely by position, so their order must agree. Awake runs the whole chain
 * once, and the getters afterwards answer null for an index outside their list.
 */
#include "catalogue/BigMapMgr.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "catalogue/MapMgr.h"
#include "engine/PictureLoader.h"
#include "catalogue/SettingMgr.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {
namespace {

// A decimal integer with optional surrounding white space and sign.
std::optional<int> ParseInteger(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so one plus is removed by hand; "++5"
    // is refused on the next line.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: for "12px" the parse stops after the 2, end is short of the
    // text's end, and the result is nullopt. A number too big for int is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A null texture gives a null sprite, so a failed load can be passed straight in and tested by the
// caller. The sizes are read before the texture is moved into the sprite.
std::shared_ptr<engine::Sprite> WholePicture(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return nullptr;
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    return engine::Sprite::Create(std::move(texture), engine::Rect(0, 0, w, h));
}

// Reads through sprite.texture without a check, so the caller must have ruled out a null texture
// first, as TakePictures does.
bool CoversWholePicture(const engine::Sprite& sprite) {
    return sprite.rect == engine::Rect(0, 0, static_cast<float>(sprite.texture->width()),
                                       static_cast<float>(sprite.texture->height()));
}

// One big picture between the two passes: ReadShape fills all but the picture, which stays null
// until TakePictures accepts it. The node is a handle into the document and is used for the line
// in error messages, so the document must outlive the entry.
struct Entry {
    pugi::xml_node node;
    int cellSize = 0;
    std::string name;
    std::string info;
    std::shared_ptr<engine::Texture2D> picture;
};

// Holds the document by reference and is meant for one read. ReadShape has to run before
// TakePictures, because it makes the entries and also sets root_, which the final puzzle count
// check reports against.
class CollectionReader {
  public:
    CollectionReader(const XmlLoader::Document& document, int language)
        : document_(document), language_(language) {}

    // The entries without their pictures, or nullopt after the error line.
    std::optional<std::vector<Entry>> ReadShape() {
        const XmlLoader::Document::Root single = document_.SingleRoot();
        if (!single.root) return Fail(single.at, single.problem);
        const pugi::xml_node root = single.root;
        root_ = root;
        const char* path = BigMapMgr::LanguagePath(language_);
        // Skipping two characters drops the "./" of the XPath, so "./eng" appears in messages as
        // "eng" in quotes. Each path LanguagePath returns must keep that prefix.
        const std::string language = std::string("\"") + (path + 2) + "\"";
        std::vector<Entry> entries;
        for (pugi::xml_node node : root.children()) {
            if (node.type() != pugi::node_element)
                continue;  // comments and text carry no attributes
            // Attributes are taken by position and not by name: the second one is the cell size,
            // whatever it is called. Swapping two attributes in the XML therefore changes the
            // meaning.
            std::vector<pugi::xml_attribute> attributes(node.attributes_begin(),
                                                        node.attributes_end());
            if (attributes.size() < 2) {
                return Fail(node,
                            "a big picture needs two attributes (its name and cell size), found " +
                                std::to_string(attributes.size()));
            }
            // Only the very first child is looked at; a node of another kind in that place is
            // refused even when an element follows it.
            const pugi::xml_node wrapper = node.first_child();
            if (wrapper.type() != pugi::node_element) {
                return Fail(node,
                            "its first child is not the element holding the \"eng\", \"jap\" and "
                            "\"kor\" texts");
            }
            const pugi::xml_node text = wrapper.select_node(path).node();
            if (!text) return Fail(wrapper, "no " + language + " element");
            if (!text.first_attribute())
                return Fail(text, "the " + language + " element has no title attribute");
            const std::optional<int> cellSize = ParseInteger(attributes[1].value());
            if (!cellSize) return Fail(node, Quote(attributes[1]) + " is not a cell size");
            // This check comes before TakePictures, which divides the picture width by the cell
            // size.
            if (*cellSize < MapData::MIN_SIZE || *cellSize > MapData::MAX_SIZE) {
                return Fail(node, "cell size " + std::to_string(*cellSize) + " is outside " +
                                      std::to_string(MapData::MIN_SIZE) + " to " +
                                      std::to_string(MapData::MAX_SIZE) + " (the side of its puzzles)");
            }
            // The title is the first attribute of the language element and the story is its text.
            // An element without text gives an empty story and is still accepted.
            entries.push_back(
                {node, *cellSize, text.first_attribute().value(), text.text().get(), nullptr});
        }
        if (entries.empty()) return Fail(root, "no big pictures");
        return entries;
    }

    // Takes each entry's black-and-white picture and checks that its grid can be
    // cut and that its coloured picture is there. False after the error line.
    // `color` empty: the coloured pictures are looked for at COLOR_PATH.
    bool TakePictures(std::vector<Entry>& entries,
                      const std::vector<std::shared_ptr<engine::Sprite>>& black,
                      const std::vector<std::shared_ptr<engine::Sprite>>& color) {
        long puzzles = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            const std::string index = std::to_string(i);
            const std::string blackName =
                std::string("the black-and-white picture ") + BigMapMgr::BLACK_PATH + index;
            // A list of supplied sprites that is too short counts as a missing picture here, while
            // sprites beyond the last entry are ignored.
            const engine::Sprite* sprite = i < black.size() ? black[i].get() : nullptr;
            if (sprite == nullptr || !sprite->texture) {
                return Refuse(entry.node,
                              "big picture " + index + ": " + blackName + " is missing");
            }
            // The puzzles are cut from the texture and not from the sprite's rectangle, so a
            // sprite showing only a part would yield squares the sprite does not show.
            if (!CoversWholePicture(*sprite)) {
                return Refuse(entry.node, "big picture " + index +
                                              ": its black-and-white sprite covers only part of " +
                                              "its picture");
            }
            const int w = sprite->texture->width();
            const int h = sprite->texture->height();
            const std::string size = std::to_string(w) + " x " + std::to_string(h);
            const std::string cell = std::to_string(entry.cellSize);
            // Whole cells across decide the grid, and the same number of rows is needed. With
            // cells of 20, a 105 x 110 picture gives 5 and uses 100 x 100 of it, with a warning
            // below; a 100 x 85 picture also gives 5 but needs a height of 100 and is refused.
            const int count = w / entry.cellSize;
            if (count < 1 || h < entry.cellSize) {
                return Refuse(entry.node, "big picture " + index + ": " + blackName + " (" + size +
                                              ") is smaller than one cell of " + cell + " pixels");
            }
            if (h < count * entry.cellSize) {
                return Refuse(entry.node, "big picture " + index + ": " + blackName + " (" + size +
                                              ") is too short for " + std::to_string(count) +
                                              " rows of " + cell + "-pixel squares");
            }
            if (w > std::numeric_limits<std::int16_t>::max() ||
                h > std::numeric_limits<std::int16_t>::max()) {
                return Refuse(entry.node, "big picture " + index + ": " + blackName + " (" + size +
                                              ") is too large for 16-bit squares");
            }
            if (w != count * entry.cellSize || h != count * entry.cellSize) {
                engine::Log::Warning(Where(entry.node) + "big picture " + index + ": " + blackName +
                                     " (" + size + ") is cut into " + std::to_string(count) +
                                     " x " + std::to_string(count) + " squares of " + cell +
                                     " pixels; the rest on the right and at the bottom is "
                                     "not used");
            }
            // An empty list means the coloured pictures are loaded later, so only their presence
            // is probed now; a gap is thus found at start and not when a finished page first shows
            // one.
            const bool colored = color.empty()
                                     ? engine::PictureLoader::Probe(BigMapMgr::COLOR_PATH + index)
                                     : i < color.size() && color[i] != nullptr && color[i]->texture;
            if (!colored) {
                return Refuse(entry.node, "big picture " + index + ": the coloured picture " +
                                              BigMapMgr::COLOR_PATH + index + " is missing");
            }
            entry.picture = sprite->texture;
            puzzles += static_cast<long>(count) * count;
        }
        // The puzzles already registered and those of this whole collection are added up before
        // the first is made. A total of 32767 passes and 32768 is refused.
        if (static_cast<long>(MapMgr::MAP_COUNT) + puzzles >
            std::numeric_limits<std::int16_t>::max()) {
            return Refuse(root_, "too many puzzles for 16-bit numbers");
        }
        return true;
    }

  private:
    static std::string Quote(const pugi::xml_attribute& a) {
        return std::string("attribute ") + a.name() + "=\"" + a.value() + "\"";
    }
    std::string Where(const pugi::xml_node& node) const {
        const int line = document_.LineOf(node);
        return document_.path + (line > 0 ? ": line " + std::to_string(line) : std::string()) +
               ": ";
    }
    // Returning nullopt_t lets ReadShape log and leave in a single return statement; Refuse does
    // the same for the functions that return bool.
    std::nullopt_t Fail(const pugi::xml_node& node, const std::string& what) const {
        engine::Log::Error(Where(node) + what);
        return std::nullopt;
    }
    bool Refuse(const pugi::xml_node& node, const std::string& what) const {
        Fail(node, what);
        return false;
    }

    const XmlLoader::Document& document_;
    const int language_;
    pugi::xml_node root_;
};

}  // namespace

// The result is an XPath relative to the wrapper element of an entry. An unknown index falls back
// to Korean.
const char* BigMapMgr::LanguagePath(int language) {
    if (language == 1) return "./eng";
    if (language == 2) return "./jap";
    return "./kor";
}

void BigMapMgr::Awake() {
    if (!InstanceCheck()) return;
    if (SettingMgr::Existing() == nullptr) {
        engine::Log::Warning(
            "BigMapMgr: made before SettingMgr; the story texts follow language index " +
            std::to_string(SettingMgr::LANGUAGE()));
    }
    std::unique_ptr<XmlLoader::Document> document = XmlLoader::Read(XML_PATH);
    // A document that could not be read and a collection that was refused both end here with
    // loadFailed_ set. The document stays alive for the whole of ReadMap, whose entries point into
    // it.
    if (!document || !ReadMap(*document, SettingMgr::LANGUAGE())) loadFailed_ = true;
}

// The old pages are dropped first, so a failure leaves the list empty. A later success does not
// clear loadFailed_.
bool BigMapMgr::ReadMap(const XmlLoader::Document& document, int language) {
    bigMapDatas_.clear();
    CollectionReader reader(document, language);
    std::optional<std::vector<Entry>> entries = reader.ReadShape();
    if (entries) {
        // Pictures are loaded only after the shape is accepted, since the number of entries tells
        // how many there are. One empty list is enough to call LoadPictures, which keeps the list
        // that was supplied.
        if (_BlackSprites.empty() || _ColorSprites.empty()) LoadPictures(entries->size());
        if (!reader.TakePictures(*entries, _BlackSprites, _ColorSprites)) entries.reset();
    }
    if (!entries) {
        engine::Resources::Main().CountFailedRead();
        loadFailed_ = true;
        return false;
    }
    bigMapDatas_.reserve(entries->size());
    // Everything that can be refused has been checked by now. Each constructor registers its
    // puzzles, so the order of this loop fixes both the page index and the puzzle numbers.
    for (Entry& entry : *entries) {
        bigMapDatas_.push_back(std::make_unique<BigMapData>(std::move(entry.picture),
                                                            std::move(entry.name),
                                                            std::move(entry.info), entry.cellSize));
    }
    return true;
}

void BigMapMgr::LoadPictures(std::size_t count) {
    // The black pictures hold the puzzles; the coloured ones (18 MB in all) wait
    // until a finished page shows one.
    colorOnDemand_ = _ColorSprites.empty();
    // This has to come before the early return below, because the black sprites may be supplied
    // while the coloured ones are not. The cache gets one empty slot per page.
    colorLoaded_.assign(colorOnDemand_ ? count : 0, nullptr);
    if (!_BlackSprites.empty()) return;
    for (std::size_t i = 0; i < count; ++i) {
        // A failed load still adds a null entry, which keeps index i on page i and lets
        // TakePictures name the right picture as missing.
        _BlackSprites.push_back(WholePicture(engine::PictureLoader::Load(BLACK_PATH + std::to_string(i))));
    }
}

BigMapData* BigMapMgr::GetBigMapData(int page) const {
    if (page < 0 || page >= static_cast<int>(bigMapDatas_.size())) return nullptr;
    return bigMapDatas_[static_cast<std::size_t>(page)].get();
}

std::shared_ptr<engine::Sprite> BigMapMgr::GetColorSprite(int idx) const {
    if (colorOnDemand_) {
        if (idx < 0 || idx >= static_cast<int>(colorLoaded_.size())) return nullptr;
        std::shared_ptr<engine::Sprite>& loaded = colorLoaded_[static_cast<std::size_t>(idx)];
        // The loaded sprite is kept in the mutable cache, so a later call returns the same one. If
        // the load fails the slot stays null and the next call tries again.
        if (!loaded) loaded = WholePicture(engine::PictureLoader::Load(COLOR_PATH + std::to_string(idx)));
        return loaded;
    }
    if (idx < 0 || idx >= static_cast<int>(_ColorSprites.size())) return nullptr;
    return _ColorSprites[static_cast<std::size_t>(idx)];
}

std::shared_ptr<engine::Sprite> BigMapMgr::GetBlackSprite(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(_BlackSprites.size())) return nullptr;
    return _BlackSprites[static_cast<std::size_t>(idx)];
}

}  // namespace game
