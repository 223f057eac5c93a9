#pragma once
// The one way screens change. Each operation picks its target, its cover
// (white, black or none) and its bookkeeping: where a board returns to, giving
// every pooled object back before a board's scene goes, the music fade before
// the intro. A covered change brings the cover up over 0.5 s, lets the new
// screen in only once the cover is opaque, then takes the cover away over
// 0.5 s; a direct change switches at the end of the frame with no cover.
//
// While a change is under way (from the request until the new screen is in),
// further requests are dropped with a log line: a tap and the back key in the
// same fade must not load two screens (a held load also holds back every load
// asked for after it, and the second would free a board whose crosses were
// already returned).

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "services/MonoSingleton.h"

namespace game {

class SceneMgr : public MonoSingleton<SceneMgr> {
public:
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float INTRO_BGM_FADE_TIME = 0.5f;

    void LoadPage1Scene(bool isWhiteFade);
    // Direct, pooled objects returned first (the tutorial's cancel leaves a board).
    void LoadPage1Scene();
    void LoadPage2Scene();
    void LoadPageItemScene();
    void LoadPageItem2Scene();
    void LoadPageStoryScene();
    void LoadPageEpliogueScene();
    // The caller makes the chosen puzzle MapMgr's current one first.
    void LoadPlayScene();
    // Back to the list the board was chosen from (ScreenGraph), covered, black.
    void LoadPrevScene();
    // The active scene again, direct.
    void LoadRePlayScene();
    void LoadCompleteScene();
    void LoadHowToScene();
    void LoadIntroScene();

    // The covered load itself, run on this object so it outlives the screen that
    // asked for it.
    engine::Task FadeLoadingScene(std::string sceneName, bool isWhiteFade);

    // From the request until the new screen is in and its cover has begun to clear.
    [[nodiscard]] bool IsChanging() const { return covering_ || (pending_ && !pending_->isDone()); }
    [[nodiscard]] const std::string& prevSceneName() const { return _prevSceneName; }
    // A scripted start straight into a board says which list it belongs to
    // (ScreenGraph::RememberListOf); the screens themselves never call this.
    void SetPrevSceneName(std::string name) { _prevSceneName = std::move(name); }
    [[nodiscard]] static SceneMgr* Existing() { return instance.get(); }
    // {"changing": bool, "prevScene": name, "settingsButton": shown, "puzzle": number}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // False (logged) while a change is under way or for an unknown scene.
    bool CanChange(const std::string& sceneName);
    void Covered(const std::string& sceneName, bool isWhiteFade, bool leavesBoard);
    void Direct(const std::string& sceneName, bool leavesBoard);
    engine::Task CoveredLoad(std::string sceneName, bool isWhiteFade, bool leavesBoard);
    // Returns what was lent after the request, just before the switch.
    engine::Task CollectBeforeSwitch();
    static void CollectPooledObjects();

    std::string _prevSceneName;
    std::shared_ptr<engine::AsyncOperation> pending_;
    bool covering_ = false;
    bool ready_ = false;
};

}  // namespace game
