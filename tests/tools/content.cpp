// The committed item content beside the catalogue itself (which ctest proves
// with nonogram-check): the tutorial board and its pages, the cups and the
// cafe panel.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <set>

#include "tools/checker/Checker.h"

namespace nonocheck {
namespace {

// Tests committed assets through the checker library's own loaders. The tutorial test replays the
// page goals on an empty 5x5 board, copying cells from the dog picture goal by goal, so a change
// to either the picture or the goal list can break it. The other tests cover the tutorial texts,
// the cup and cafe pictures and the item catalogue. No state passes between tests: each loads its
// own files below kAssets, whose trailing slash lets paths be joined by plain concatenation.
const std::string kAssets = std::string(NONOGRAM_SOURCE_DIR) + "/assets/";

// Board lines as the tutorial names them: rows from the bottom, columns from the left.
std::vector<std::uint8_t> BoardRow(const Grid& g, int y) {
    // Grid rows count from the top, hence the flip: on a board 5 high, row 3 reads At(x, 1).
    std::vector<std::uint8_t> line;
    for (int x = 0; x < g.width; ++x) line.push_back(g.At(x, g.height - 1 - y) ? 1 : 0);
    return line;
}
std::vector<std::uint8_t> BoardCol(const Grid& g, int x) {
    std::vector<std::uint8_t> line;
    for (int y = g.height - 1; y >= 0; --y) line.push_back(g.At(x, g.height - 1 - y) ? 1 : 0);
    return line;
}

TEST(TutorialBoard, FitsTheGoalsOfItsPages) {
    const Grid dog = WholePicture(LoadPng(kAssets + "Textures/HowTo/dog.png"));
    // The loop below hard-codes 5 and 4 - row, so a picture of another size has to stop the test
    // here.
    ASSERT_EQ(dog.width, 5);
    ASSERT_EQ(dog.height, 5);
    EXPECT_TRUE(CheckGrid("dog", dog).Passes()) << TextReport(CheckGrid("dog", dog));

    // Pages 3 to 7: (column, row), -1 = none. The player completes each goal
    // exactly; the next goal must still be open then.
    const std::vector<std::pair<int, int>> goals = {{-1, 3}, {1, -1}, {3, -1}, {-1, 2}, {2, 1}};
    Grid marked(5, 5);
    // A negative index counts as done. Comparing runs is enough because marked only receives cells
    // that dog fills, so equal runs mean equal cells.
    auto complete = [&](int col, int row) {
        const bool colDone = col < 0 || RunsOf(BoardCol(marked, col)) == RunsOf(BoardCol(dog, col));
        const bool rowDone = row < 0 || RunsOf(BoardRow(marked, row)) == RunsOf(BoardRow(dog, row));
        return colDone && rowDone;
    };
    for (const auto& [col, row] : goals) {
        // An empty line would match the blank board at once, leaving the player nothing to do.
        if (col >= 0) {
            EXPECT_FALSE(RunsOf(BoardCol(dog, col)).empty()) << "column " << col << " is empty";
        }
        if (row >= 0) {
            EXPECT_FALSE(RunsOf(BoardRow(dog, row)).empty()) << "row " << row << " is empty";
        }
        // Earlier goals cross this one and could fill it by accident, so it is tested before its
        // own cells are marked.
        EXPECT_FALSE(complete(col, row)) << "goal (" << col << ", " << row << ") is met before its page";
        for (int i = 0; i < 5; ++i) {
            if (col >= 0 && dog.At(col, 4 - i)) marked.Set(col, 4 - i, true);
            if (row >= 0 && dog.At(i, 4 - row)) marked.Set(i, 4 - row, true);
        }
        EXPECT_TRUE(complete(col, row));
    }
    EXPECT_NE(marked, dog) << "the board must not finish before the last page";
}

TEST(TutorialText, HasEightPagesInThreeLanguages) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kAssets + "Xml/HowTo.xml").c_str()));
    int pages = 0;
    for (pugi::xml_node page : doc.document_element().children()) {
        ++pages;
        for (const char* lang : {"./eng", "./jap", "./kor"}) {
            // A missing language element yields a null node, whose text is empty, so it fails like
            // a blank one.
            EXPECT_FALSE(std::string(page.select_node(lang).node().child_value()).empty()) << "page " << pages << " " << lang;
        }
    }
    EXPECT_EQ(pages, 8);
}

TEST(ItemArt, CupsAndCafeItemsAreAllThereAndAllDifferent) {
    // Identical pixel data collapses into one set entry, so the final size falls short when two
    // cups match.
    std::set<std::vector<std::uint8_t>> cups;
    for (int i = 0; i < kItemStages; ++i) cups.insert(LoadPng(kAssets + "Textures/Cups/" + std::to_string(i) + ".png").rgba);
    EXPECT_EQ(cups.size(), static_cast<std::size_t>(kItemStages));

    const Picture background = LoadPng(kAssets + "Textures/Cafe/background.png");
    std::set<std::vector<std::uint8_t>> items;
    for (int i = 0; i < 20; ++i) {
        const Picture item = LoadPng(kAssets + "Textures/Cafe/" + std::to_string(i) + ".png");
        EXPECT_EQ(item.width, background.width);
        EXPECT_EQ(item.height, background.height);
        EXPECT_GT(WholePicture(item).FilledCount(), 0) << "cafe item " << i << " is blank";
        items.insert(item.rgba);
    }
    EXPECT_EQ(items.size(), 20u);
}

TEST(ItemCatalogue, NamesAreUniqueAndSizesAreTheFourBoards) {
    const Catalogue c = LoadItemCatalogue(kAssets);
    ASSERT_TRUE(c.present);
    // The message is evaluated only on failure, when front() has an element to return.
    EXPECT_TRUE(c.errors.empty()) << c.errors.front();
    std::set<std::string> names;
    for (const auto& p : c.puzzles) {
        names.insert(p.name);
        EXPECT_TRUE(p.size == 5 || p.size == 10 || p.size == 15 || p.size == 20) << p.name;
    }
    EXPECT_EQ(names.size(), c.puzzles.size());
}

}  // namespace
}  // namespace nonocheck
