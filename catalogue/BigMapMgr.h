#pragma once
// The story collection: reads "Xml/BigMap" once, when the manager is made,
// with every title and story text in the run's language, and makes one big
// picture per element in page order; each registers its small puzzles with
// MapMgr. It also holds the black-and-white and the coloured picture of every
// page. A collection that breaks the expected shape is refused as a whole
// (nothing registered) with one error line naming the resource, the line and
// the fault, and counts as a failed resource read, so start-up stops.
//
// The managers scene makes it after NormalMapMgr, so the story puzzles are
// numbered after the item puzzles; players' records depend on that order.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/BigMapData.h"
#include "catalogue/XmlLoader.h"
#include "engine/Sprite.h"
#include "services/MonoSingleton.h"

namespace game {

class BigMapMgr : public MonoSingleton<BigMapMgr> {
  public:
    static constexpr const char* XML_PATH = "Xml/BigMap";
    // Picture i of each kind is this path followed by i (from 0).
    static constexpr const char* BLACK_PATH = "Textures/BigMap/Black/";
    static constexpr const char* COLOR_PATH = "Textures/BigMap/Color/";

    // Supplied with the scene, one per big picture in page order; each black one
    // must cover its whole picture, since the puzzles are cut from the picture
    // under it. When left empty they are loaded from BLACK_PATH and COLOR_PATH:
    // the black ones at once, the coloured ones (shown only on a finished story
    // page) when first asked for, after a check at start that each is there.
    std::vector<std::shared_ptr<engine::Sprite>> _BlackSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _ColorSprites;

    // Index = story page.
    [[nodiscard]] const std::vector<std::unique_ptr<BigMapData>>& BigMapDatas() const {
        return bigMapDatas_;
    }
    // The big picture of `page`, or null when there is none.
    [[nodiscard]] BigMapData* GetBigMapData(int page) const;

    // The story page last shown (0-based): set by the story list, read by the epilogue.
    [[nodiscard]] int CurPage() const { return curPage_; }
    void SetCurPage(int page) { curPage_ = page; }

    // The coloured and the black-and-white picture of big picture `idx`, or null.
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetColorSprite(int idx) const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetBlackSprite(int idx) const;

    // "./eng" for language index 1, "./jap" for 2, "./kor" otherwise.
    [[nodiscard]] static const char* LanguagePath(int language);

    // Reads a parsed collection with its texts in `language` (the language index)
    // into big pictures and the registry, loading the pictures first when none
    // were supplied. False, after one error line, when the collection breaks the
    // shape or a picture is missing or cannot be cut; nothing is then registered.
    bool ReadMap(const XmlLoader::Document& document, int language);
    [[nodiscard]] bool loadFailed() const { return loadFailed_; }

  protected:
    void Awake() override;

  private:
    void LoadPictures(std::size_t count);

    std::vector<std::unique_ptr<BigMapData>> bigMapDatas_;
    // The coloured pictures loaded so far, when they come from COLOR_PATH.
    bool colorOnDemand_ = false;
    mutable std::vector<std::shared_ptr<engine::Sprite>> colorLoaded_;
    int curPage_ = 0;
    bool loadFailed_ = false;
};

}  // namespace game
