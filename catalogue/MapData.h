#pragma once
// One puzzle: its number in MapMgr's registry (and bit of the completion
// record), its display name, its square in the shared atlas, and the two flags
// the saved boards and completion records set.

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/DataRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace game {

class MapData {
public:
    // The sides a puzzle may have: the catalogues refuse any other where they are
    // read (the packed boards go to 20; 40 still plays at full speed).
    static constexpr int MIN_SIZE = 5;
    static constexpr int MAX_SIZE = 40;

    // Registers the record with MapMgr first and keeps the number it hands out.
    MapData(std::string name, DataRect dataRect, std::shared_ptr<engine::Texture2D> totalTexture2D);
    // A board outside the catalogue (the tutorial): not registered, NUMBER stays 0.
    MapData(std::string name, DataRect dataRect, std::shared_ptr<engine::Texture2D> totalTexture2D, bool howTo);
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    const std::int16_t NUMBER;
    const std::string NAME;
    const DataRect DATA_RECT;
    const std::shared_ptr<engine::Texture2D> TOTAL_TEXTURE2D;

    // The puzzle's picture cut from the atlas (pivot at the centre), made on the
    // first request and kept.
    [[nodiscard]] std::shared_ptr<engine::Sprite> Sprite();

    // The name shown to the player: the catalogue's name in the language the run
    // started in, or NAME when the puzzle has no other (story squares, the tutorial).
    // NAME itself stays the catalogue's third item, which stored data relies on.
    [[nodiscard]] const std::string& ShownName() const { return shownName_.empty() ? NAME : shownName_; }
    void SetShownName(std::string name) { shownName_ = std::move(name); }

    [[nodiscard]] bool IsSaved() const { return isSaved_; }
    void SetIsSaved(bool value) { isSaved_ = value; }
    [[nodiscard]] bool IsCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool value) { isCompleted_ = value; }

private:
    std::shared_ptr<engine::Sprite> sprite_;
    std::string shownName_;
    bool isSaved_ = false;
    bool isCompleted_ = false;
};

}  // namespace game
