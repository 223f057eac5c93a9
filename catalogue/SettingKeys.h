#pragma once
// Every key of the stored-settings store the game uses, with its owner. Booleans
// are stored as 1 (true) and 0 (false) and read as true only when the stored
// integer is 1. Numbers in composed keys are plain decimal without leading zeros.

#include <string>

namespace game::SettingKeys {

// Options (SettingMgr), int, default 1 except one-hand mode (0).
inline constexpr const char* UseAutoCheck = "UseAutoCheck";
inline constexpr const char* UseAutoFill = "UseAutoFill";
inline constexpr const char* UseMapColor = "UseMapColor";
inline constexpr const char* UseBgm = "UseBgm";
inline constexpr const char* UseSound = "UseSound";
inline constexpr const char* UseZoom = "UseZoom";
inline constexpr const char* UseOneHandMode = "UseOneHandMode";

// Progress flags (SettingMgr), int.
inline constexpr const char* FirstPlay = "FirstPlay2";          // default 1; 0 once a puzzle is completed
inline constexpr const char* ShowIntro = "ShowIntro";           // default 0; 1 once the intro played to its end
inline constexpr const char* ShowReviewPopUp = "ShowReviewPopUp";  // default 0; 1 once the review prompt showed
// The play screen's first-play hint on cancelling a stroke (CancelHandAnim), int.
inline constexpr const char* ShowCancelHint = "ShowCancelHint";    // default 0; 1 once the hint showed

// Completion bits in Base64 (completion records), string, default empty.
inline constexpr const char* LocalCompleteData = "LocalCompleteData";
// Page shown on the item stage menu (2 pages), int, default 0.
inline constexpr const char* ItemPage = "ItemPage";
// Page shown in the story list (20 pages), int, default 0.
inline constexpr const char* StoryPage = "StoryPage";
// Story picture switch: 1 shows the coloured picture; int, default 0.
inline constexpr const char* StoryOnOff = "Story_OnOff";

// Achievement `index` (0 to 19) was unlocked; written as 1, never read.
[[nodiscard]] inline std::string AcievementUnlock(int index) { return "Acievement_Unlock" + std::to_string(index); }
// Page shown on a stage's puzzle list (0-based stage; 2 pages), int, default 0.
[[nodiscard]] inline std::string ItemPage2(int stage) { return "ItemPage2" + std::to_string(stage); }
// The episode's reward was earned; written as 1, never read.
[[nodiscard]] inline std::string EpisodeReward(int page) { return "episode_reward" + std::to_string(page); }

}  // namespace game::SettingKeys
