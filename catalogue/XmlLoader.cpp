/*
 * Turns XML text into a Document that keeps the source beside the parsed tree, so that a node or a
 * parse error can be traced back to its line. Read loads the text and hands it to Parse, and both
 * give null on failure. SingleRoot then checks the top level of a parsed document.
 */
#include "catalogue/XmlLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

int XmlLoader::Document::LineOfOffset(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

int XmlLoader::Document::LineOf(const pugi::xml_node& node) const { return LineOfOffset(node.offset_debug()); }

std::unique_ptr<XmlLoader::Document> XmlLoader::Read(std::string_view filePath) {
    std::optional<std::string> text = engine::Resources::Main().LoadText(filePath);
    if (!text) return nullptr;  // the resources have logged it
    auto document = Parse(filePath, std::move(*text));
    // Only a failed parse is counted here, as a failed load has already returned above.
    if (!document) engine::Resources::Main().CountFailedRead();
    return document;
}

std::unique_ptr<XmlLoader::Document> XmlLoader::Parse(std::string_view path, std::string text) {
    auto document = std::make_unique<Document>();
    document->path = std::string(path);
    // The parser's offsets refer to this text, so it must stay unchanged for as long as lines are
    // looked up.
    document->text = std::move(text);
    pugi::xml_parse_result result =
        document->doc.load_buffer(document->text.data(), document->text.size(), pugi::parse_default);
    if (!result) {
        engine::Log::Error(document->path + ": line " + std::to_string(document->LineOfOffset(result.offset)) +
                           ": not well-formed XML (" + result.description() + ")");
        return nullptr;
    }
    return document;
}

XmlLoader::Document::Root XmlLoader::Document::SingleRoot() const {
    Root found;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() != pugi::node_element) continue;
        // A second element gives a result without a root, carrying that element and the reason, so
        // a caller can report its line.
        if (found.root) return {pugi::xml_node(), node, "more than one root element"};
        found.root = node;
    }
    if (!found.root) return {pugi::xml_node(), doc, "no root element"};
    return found;
}

}  // namespace game
