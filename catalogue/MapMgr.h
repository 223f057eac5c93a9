#pragma once
// The registry of every puzzle: hands out the numbers 0, 1, 2, … in
// registration order, keeps the list in number order, remembers the puzzle
// being played, and cuts a puzzle's solution colours out of its atlas.
// Numbers are only ever looked up through GetMapData, which refuses numbers
// outside the registry (a stored number may be stale or damaged).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "catalogue/ColorGrid.h"
#include "catalogue/CompleteData.h"
#include "catalogue/DataRect.h"
#include "catalogue/MapData.h"
#include "catalogue/SaveDataFile.h"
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

    // The instance if one exists; never makes one (for the state dump).
    [[nodiscard]] static MapMgr* Existing() { return instance.get(); }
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

    // Completion records (the bits and their stored and cloud copies live in
    // CompleteData, made at the start step once every puzzle is registered).
    void LoadLocalCompleteData();
    // Records a first completion of puzzle `mapIdx`; a number outside the registry is ignored.
    void SaveLocalCompleteData(int mapIdx);
    [[nodiscard]] bool IsAllClear() const { return completeData_ != nullptr && completeData_->IsAllClear(); }
    [[nodiscard]] int CompleteCount() const { return completeData_ != nullptr ? completeData_->CompleteCount() : 0; }
    [[nodiscard]] CompleteData* completeData() const { return completeData_.get(); }

    // Saved boards (the file work lives in SaveDataFile). Indexes the file and
    // sets IsSaved on every puzzle with a usable entry.
    void LoadSavedMap();
    // The current puzzle's saved board, which also sets the automatic check for
    // this run; false (outputs 0, 0, empty) when there is none.
    bool GetSaveInfos(int& hintCount, int& lifeCount, std::string& value);
    // Writes puzzle `mapIdx`'s board and sets its IsSaved; false when nothing was written.
    bool SaveMap(int mapIdx, bool autoCheck, int hintCount, int lifeCount, const std::string& saveInfos);
    // Removes the current puzzle's saved board and gives back its entry (a null
    // node when there is none); IsSaved is cleared either way.
    pugi::xml_node DeleteSavedMap();
    // Puts an entry back (a lost board revived), replacing any of its number.
    void AddSavedMap(const pugi::xml_node& node);
    [[nodiscard]] SaveDataFile* saveDataFile() const { return saveDataFile_.get(); }

protected:
    void Awake() override;
    // The start step: completion records, the cloud read when signed in, saved
    // boards; then the player is told once if any of it was damaged or cannot be written.
    void Start() override;

private:
    void TellStorageProblems() const;

    MapData* curMapData_ = nullptr;
    bool isCurMapComplete_ = false;
    std::string _dataPath = "/SaveData2.xml";
    std::unique_ptr<CompleteData> completeData_;
    std::unique_ptr<SaveDataFile> saveDataFile_;
};

}  // namespace game
