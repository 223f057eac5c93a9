/*
 * Fills the stage cups and their texts once, in Awake, from the counts the catalogue gives at that
 * moment; puzzles solved later do not change these cups.
 */
#include "screens/items/ProgressSetter.h"

#include <string>

#include "catalogue/NormalMapMgr.h"
#include "catalogue/NormalMapStage.h"

namespace game {

std::string ProgressSetter::ProgressText(int solved) {
    return std::to_string(solved) + "/" + std::to_string(NormalMapStage::MAX_COUNT);
}

void ProgressSetter::Awake() {
    const NormalMapMgr* items = NormalMapMgr::AppIsClosing() ? nullptr : NormalMapMgr::Instance();
    // Runs to the longer of the two lists, so a null or missing image or text still leaves solved_
    // with an entry for that stage; 9 of 18 solved fills half a cup.
    for (std::size_t i = 0; i < waterImages.size() || i < progressTextes.size(); ++i) {
        const int solved = items != nullptr ? items->GetStageCompleteCount(static_cast<int>(i)) : 0;
        solved_.push_back(solved);
        if (i < waterImages.size() && waterImages[i] != nullptr) {
            waterImages[i]->fillAmount = static_cast<float>(solved) / static_cast<float>(NormalMapStage::MAX_COUNT);
        }
        if (i < progressTextes.size() && progressTextes[i] != nullptr) progressTextes[i]->SetText(ProgressText(solved));
    }
}

}  // namespace game
