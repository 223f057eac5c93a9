#pragma once
// The item collection: reads the catalogue "Xml/nonolo" once, when the manager
// is made, registers every puzzle with MapMgr in catalogue order and groups the
// puzzles into stages. A catalogue that breaks the expected shape (other
// element names, no puzzle, a side outside 5 to 40, ...) is refused
// as a whole (nothing registered) with one error line naming the resource, the
// line and the fault, and counts as a failed resource read, so start-up stops.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/MapData.h"
#include "catalogue/NormalMapStage.h"
#include "catalogue/XmlLoader.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "services/MonoSingleton.h"

namespace game {

class NormalMapMgr : public MonoSingleton<NormalMapMgr> {
public:
    static constexpr int MAX_STAGE = 20;
    static constexpr const char* XML_PATH = "Xml/nonolo";
    // The catalogue's root and puzzle elements; a catalogue with other names, or
    // with no puzzle, is refused.
    static constexpr const char* ROOT_NAME = "nonolo";
    static constexpr const char* ENTRY_NAME = "Map";
    static constexpr const char* ATLAS_PATH = "Textures/nonolo";
    static constexpr const char* CUP_PATH = "Textures/Cups/";

    // Supplied with the scene; when left empty they are loaded from ATLAS_PATH
    // and CUP_PATH + stage index.
    std::shared_ptr<engine::Texture2D> atlas;
    std::vector<std::shared_ptr<engine::Texture2D>> cups;

    [[nodiscard]] int StageNum() const { return stageNum_; }
    void SetStageNum(int value) { stageNum_ = value; }
    [[nodiscard]] int MaxStage() const { return static_cast<int>(stages_.size()); }
    [[nodiscard]] const std::vector<NormalMapStage>& stages() const { return stages_; }

    // Puzzle `index` of stage StageNum, or null when there is none.
    [[nodiscard]] MapData* GetCurMap(int index) const;
    // The cup picture of stage `index`, or null.
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetCupSprite(int index);
    // Completed puzzles of stage `index` (0 for a stage that does not exist).
    [[nodiscard]] int GetStageCompleteCount(int index) const;
    // Stages whose every puzzle is completed.
    [[nodiscard]] int GetCompletedCount() const;

    // Reads a parsed catalogue into the registry and the stages, each puzzle's
    // shown name in `language` (the language index, as SettingMgr::LANGUAGE). False,
    // after one error line, when the catalogue breaks the shape; nothing is then registered.
    bool ReadCatalogue(const XmlLoader::Document& document, int language = 1);
    // Which item of a puzzle's names (Korean, Japanese, English) is shown in a
    // language: 0 Korean, 1 English, 2 Japanese; any other index reads Korean, as
    // the story texts do.
    [[nodiscard]] static std::size_t NameItem(int language);
    [[nodiscard]] bool loadFailed() const { return loadFailed_; }

protected:
    void Awake() override;

private:
    int stageNum_ = 0;
    bool loadFailed_ = false;
    std::vector<NormalMapStage> stages_;
    std::vector<std::unique_ptr<MapData>> maps_;  // the collection owns its records
    std::vector<std::shared_ptr<engine::Sprite>> cupSprites_;
};

}  // namespace game
