#pragma once
// The start-up scene's sequence. The opening clip plays while the managers
// scene "MgrLoading" loads behind it with its activation held; once the clip
// has ended the still background and the loading animation take its place and
// the player is signed in to the game services. The managers scene comes in
// when it is loaded, the sign-in has answered (either way) and ANIM_TIME has
// been counted on frames without the clip playing.
//
// Neither wait is endless: a sign-in that has not answered after
// SIGN_IN_TIME_OUT is given up, and a clip not prepared after
// PREPARE_TIME_OUT is skipped; each logs one warning and the game goes on
// offline or without the clip.

#include <memory>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "engine/VideoPlayer.h"

namespace game {

class Loading : public engine::Component {
public:
    static constexpr float ANIM_TIME = 2.0f;
    static constexpr float SIGN_IN_TIME_OUT = 5.0f;
    static constexpr float PREPARE_TIME_OUT = 3.0f;

    // Wired in the scene.
    engine::GameObject* animationObject = nullptr;
    engine::GameObject* videoTexture = nullptr;  // carries the Image the frames are shown on
    engine::GameObject* backGroundImage = nullptr;
    engine::VideoPlayer* videoPlayer = nullptr;

    bool logicCallBackCheck = false;  // the sign-in has answered (or was given up)
    bool isPlayAnim = false;          // the clip has ended; the loading animation shows

    // Frame time counted while the clip was not playing.
    [[nodiscard]] float elapsed() const { return elapsed_; }
    [[nodiscard]] const std::shared_ptr<engine::AsyncOperation>& managersLoad() const { return load_; }
    // {"video", "isPlayAnim", "signInAnswered", "elapsed", "progress"}.
    [[nodiscard]] engine::Json DumpState() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task LoadManagers();
    void ClipEnded();
    void ShowFrame();
    void Animate();

    std::shared_ptr<engine::AsyncOperation> load_;
    std::shared_ptr<bool> answered_;  // outlives this scene: a late answer finds it
    float elapsed_ = 0.0f;
    float sinceStart_ = 0.0f;
    float sinceSignIn_ = 0.0f;
    int shownFrame_ = -1;
    bool dumped_ = false;
};

}  // namespace game
