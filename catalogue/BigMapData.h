#pragma once
// One big picture of the story collection: a square black-and-white picture
// cut into MAX_CHILD_COUNT × MAX_CHILD_COUNT small puzzles of CELL_SIZE
// pixels, each an ordinary registered puzzle. Its title and story text are in
// the language of the run.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/MapData.h"
#include "engine/Texture2D.h"

namespace game {

class BigMapData {
  public:
    // Stores the fields, then makes and registers the small puzzles row by row
    // from the top, left to right. A picture narrower (or shorter) than one cell,
    // or a cell size below 1, gives no small puzzles; the collection's reader
    // refuses such pictures before it gets here.
    BigMapData(std::shared_ptr<engine::Texture2D> texture2D, std::string mapName,
               std::string mapInfo, int cellSize);
    BigMapData(const BigMapData&) = delete;
    BigMapData& operator=(const BigMapData&) = delete;

    // Small puzzles per side for a picture of this size: the width in whole
    // cells (what is left over on the right and at the bottom is not used),
    // never more than fit into the height.
    [[nodiscard]] static int ChildCountOf(int width, int height, int cellSize);

    const std::shared_ptr<engine::Texture2D> TEXTURE2D;
    const std::string MAP_NAME;
    const std::string MAP_INFO;
    const int CELL_SIZE;
    const int MAX_CHILD_COUNT;

    // The small puzzle at column x, row y (row 0 at the top), or null outside the grid.
    [[nodiscard]] MapData* GetMapData(int x, int y) const;
    // True when every small puzzle is finished; once true it stays true.
    bool CheckCompleted();
    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }

  private:
    void CreateChilds();

    bool isCompleted_ = false;
    // [row, column] as row × MAX_CHILD_COUNT + column; the picture owns its puzzles.
    std::vector<std::unique_ptr<MapData>> _mapDatas;
};

}  // namespace game
