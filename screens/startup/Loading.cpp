/*
 * Runs two things side by side: the coroutine LoadManagers loads the managers scene and holds back
 * its activation, while Update moves from the clip to the animation and sign-in. They meet in
 * logicCallBackCheck, which Update or the sign-in callback sets and the coroutine reads, and in
 * elapsed_, which the coroutine counts and Animate reads.
 */
#include "screens/startup/Loading.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "online/GameServiceMgr.h"
#include "screens/SceneNames.h"

namespace game {

void Loading::Start() {
    // The callback captures this, so OnDestroy must remove the section; dumped_ limits that to a
    // component whose Start ran.
    engine::StateDump::SetSection("loading", [this] { return DumpState(); });
    dumped_ = true;
    StartCoroutine(LoadManagers());
}

void Loading::OnDestroy() {
    if (dumped_) engine::StateDump::RemoveSection("loading");
}

engine::Task Loading::LoadManagers() {
    elapsed_ = 0.0f;
    load_ = engine::SceneManager::LoadSceneAsync(SceneNames::MgrLoading);
    if (!load_) co_return;
    load_->allowSceneActivation = false;
    while (!load_->isDone()) {
        // Time before the clip plays counts too: 0.5 s of preparing leaves 1.5 s of the 2 s to
        // pass after it ends.
        if (videoPlayer == nullptr || !videoPlayer->isPlaying()) elapsed_ += engine::Time::deltaTime();
        if (load_->progress() >= 0.9f && logicCallBackCheck && elapsed_ >= ANIM_TIME) load_->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

void Loading::Update() {
    const float dt = engine::Time::deltaTime();
    sinceStart_ += dt;
    if (!isPlayAnim) {
        const bool prepared = videoPlayer != nullptr && videoPlayer->isPrepared();
        // Prepared but not playing is read as ended, so a player that reported prepared before
        // playing would have its clip skipped.
        if (prepared && !videoPlayer->isPlaying()) {
            ClipEnded();
        } else if (!prepared && sinceStart_ >= PREPARE_TIME_OUT - 1e-4f) {
            engine::Log::Warning("Loading: the opening clip was not ready in 3 s; starting without it");
            ClipEnded();
        } else {
            ShowFrame();
        }
    } else if (!logicCallBackCheck) {
        sinceSignIn_ += dt;
        if (answered_ && *answered_) {
            logicCallBackCheck = true;
        } else if (sinceSignIn_ >= SIGN_IN_TIME_OUT - 1e-4f) {
            engine::Log::Warning("Game services sign-in did not answer in 5 s; playing offline");
            logicCallBackCheck = true;
        }
    }
    // Tested afresh, so the animation starts in the same frame ClipEnded runs.
    if (isPlayAnim) Animate();
}

void Loading::ClipEnded() {
    isPlayAnim = true;
    if (backGroundImage != nullptr) backGroundImage->SetActive(true);
    if (videoTexture != nullptr) videoTexture->SetActive(false);
    if (animationObject != nullptr) animationObject->SetActive(true);
    answered_ = std::make_shared<bool>(false);
    // The callback holds this as a raw pointer, and the weak flag is how it learns whether the
    // component still lives. Capturing the shared_ptr instead would keep the flag alive and let a
    // late answer write to a destroyed component.
    std::weak_ptr<bool> flag = answered_;
    GameServiceMgr::Instance()->SignIn([this, flag](bool) {
        // An answer after this scene has gone changes nothing here.
        auto answered = flag.lock();
        if (!answered) return;
        *answered = true;
        logicCallBackCheck = true;
    });
}

void Loading::ShowFrame() {
    if (videoPlayer == nullptr || videoTexture == nullptr) return;
    const int frame = videoPlayer->frame();
    if (frame == shownFrame_) return;
    if (auto* image = videoTexture->GetComponent<engine::Image>()) {
        image->sprite = videoPlayer->currentFrame();
        shownFrame_ = frame;
    }
}

void Loading::Animate() {
    // The steam over the loading cup breathes once a second.
    if (animationObject == nullptr) return;
    if (auto* image = animationObject->GetComponent<engine::Image>()) {
        // Alpha is 1 at whole seconds of elapsed_ and 0.5 at the half seconds between.
        image->color.a = 0.75f + 0.25f * std::cos(elapsed_ * 2.0f * 3.14159265f);
    }
}

engine::Json Loading::DumpState() const {
    engine::Json state = engine::Json::MakeObject();
    const char* video = videoPlayer == nullptr        ? "none"
                        : videoPlayer->isPlaying()    ? "playing"
                        : videoPlayer->isPrepared()   ? "ended"
                                                      : "unprepared";
    state.Set("video", engine::Json(video));
    state.Set("isPlayAnim", engine::Json(isPlayAnim));
    state.Set("signInAnswered", engine::Json(logicCallBackCheck));
    state.Set("elapsed", engine::Json(static_cast<double>(elapsed_)));
    state.Set("progress", engine::Json(load_ ? static_cast<double>(load_->progress()) : 0.0));
    return state;
}

}  // namespace game
