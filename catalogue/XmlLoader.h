#pragma once
// Loads a packed XML text resource ("Xml/nonolo") and parses it. The text is
// kept with the document so that a reader can name the line of a node it
// refuses.

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

class XmlLoader {
public:
    struct Document {
        std::string path;  // the resource path it was read from
        std::string text;
        pugi::xml_document doc;

        // 1-based line of the node in the text, 0 when unknown.
        [[nodiscard]] int LineOf(const pugi::xml_node& node) const;
        [[nodiscard]] int LineOfOffset(std::ptrdiff_t offset) const;

        // The document's one root element; when there is none or more than one,
        // `root` is null and `problem` names the fault at node `at`.
        struct Root {
            pugi::xml_node root;
            pugi::xml_node at;
            const char* problem = nullptr;
        };
        [[nodiscard]] Root SingleRoot() const;
    };

    // The parsed resource, or null after an error line in the log (missing
    // resource, or text that is not well-formed XML, with its line).
    [[nodiscard]] static std::unique_ptr<Document> Read(std::string_view filePath);
    // The same from text already in hand; `path` names it in the error line.
    [[nodiscard]] static std::unique_ptr<Document> Parse(std::string_view path, std::string text);
};

}  // namespace game
