#pragma once
// Reads the packed puzzle collections the way the game does: the item
// catalogue "Xml/nonolo" cut from the atlas "Textures/nonolo", and the small
// puzzles of the story collection "Xml/BigMap" cut from its black-and-white
// pictures. Problems are collected, not thrown, so one run reports them all.

#include <string>
#include <vector>

#include "tools/checker/Puzzle.h"

namespace nonocheck {

struct PackedPuzzle {
    std::string collection;  // "nonolo" or "BigMap"
    int index = 0;           // position in its collection, from 0
    int stage = 0;           // item stage (1-based) or story episode (0-based)
    std::string name;
    std::string picture;     // the picture file it is cut from, relative to the assets folder
    int x = 0;               // its square in that picture, y from the top edge
    int y = 0;
    int size = 0;
    Grid grid;
};

struct Catalogue {
    bool present = false;  // false when the collection's text resource does not exist
    std::vector<PackedPuzzle> puzzles;
    std::vector<std::string> errors;  // problems of the collection as a whole
};

// The item catalogue's expected shape: this many stages of this many puzzles.
inline constexpr int kItemStages = 20;
inline constexpr int kItemsPerStage = 18;

[[nodiscard]] Catalogue LoadItemCatalogue(const std::string& assetsDir);
[[nodiscard]] Catalogue LoadItemCatalogueText(const std::string& xml, const std::string& atlasPath);

// The story's black-and-white pictures are found with `blackPattern`, a path
// relative to the assets folder in which "{i}" stands for the 0-based episode
// and "{n}" for the 1-based one. With an empty pattern the episode element's
// first attribute is tried as a resource path ("Textures/BigMap/Black/0"),
// then the usual layouts (DefaultBlackPatterns).
[[nodiscard]] Catalogue LoadStoryCatalogue(const std::string& assetsDir, const std::string& blackPattern = {});
[[nodiscard]] const std::vector<std::string>& DefaultBlackPatterns();

// The three numbers of a square: "x, y, size", split at commas.
// Throws std::invalid_argument when an item is not a number.
[[nodiscard]] std::vector<int> ParseSquare(const std::string& text);
// Item 2 of a comma-separated list, verbatim (spaces kept); throws when missing.
[[nodiscard]] std::string ThirdItem(const std::string& text);

}  // namespace nonocheck
