#pragma once
// The registry of every puzzle: hands out the numbers 0, 1, 2, … in
// registration order, keeps the list in number order, remembers the puzzle
// being played, and cuts a puzzle's solution colours out of its atlas.
// Numbers are only ever looked up through GetMapData, which refuses numbers
// outside the registry (a stored number may be stale or damaged).

#include <cstdint>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "catalogue/ColorGrid.h"
#include "catalogue/DataRect.h"
#include "catalogue/MapData.h"
#include "engine/Color.h"
#include "engine/Texture2D.h"
#include "services/MonoSingleton.h"

namespace game {

class MapMgr : public MonoSingleton<MapMgr> {
public:
    // Number of registered puzzles: the next number to hand out. Back to 0 with
    // every new engine.
    static std::int16_t MAP_COUNT;

    std::vector<MapData*> list_MapInfo;
    bool IsHowTo = false;

    // Appends the record and returns its number.
    std::int16_t AddMapData(MapData* mapData);
    // The puzzle with this number, or null when there is none.
    [[nodiscard]] MapData* GetMapData(int number) const;

    [[nodiscard]] MapData* CurMapData() const { return curMapData_; }
    void SetCurMapData(MapData* mapData) { curMapData_ = mapData; }
    [[nodiscard]] bool IsCurMapComplete() const { return isCurMapComplete_; }
    void SetIsCurMapComplete(bool value) { isCurMapComplete_ = value; }

    // The solution colours of `dataRect` in the atlas, [y, x] from the square's bottom row.
    static void GetMapColors(const engine::Texture2D& totalTexture2D, DataRect dataRect, ColorGrid& colors);
    // newColors[i, j] = colors[i × size + j]: a block's pixel list (row by row from
    // its bottom row) as a grid indexed [row, column].
    static void OneDimensionalColorToTwoDimensionalColor(const std::vector<engine::Color>& colors, ColorGrid& newColors,
                                                         int size);

    // Records a first completion of puzzle `mapIdx`. The completion record's
    // bits and their storage come with the completion records; here the puzzle
    // is marked. A number outside the registry is ignored.
    void SaveLocalCompleteData(int mapIdx);
    // Removes the current puzzle's saved board and gives back its record (a null
    // node while there is no saved-boards file).
    pugi::xml_node DeleteSavedMap();

protected:
    void Awake() override;

private:
    MapData* curMapData_ = nullptr;
    bool isCurMapComplete_ = false;
};

}  // namespace game
