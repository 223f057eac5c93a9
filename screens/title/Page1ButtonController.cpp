/*
 * Carries out the title menu's button presses: it plays a click, then asks the scene manager, the
 * device or the game service to act.
 */
#include "screens/title/Page1ButtonController.h"

#include "engine/Device.h"
#include "online/GameServiceMgr.h"
#include "screens/SceneMgr.h"
#include "services/SoundMgr.h"
#include "ui/PopUp.h"

#ifndef NONOGRAM_STORE_PACKAGE_ID
// Used when the build does not define its own package id.
#define NONOGRAM_STORE_PACKAGE_ID "com.cafe.nonogram"
#endif

namespace game {
namespace {

// Stays silent when the sound manager is closing or absent, so the button's action still goes on.
void Play(const char* clip) {
    if (SoundMgr::AppIsClosing()) return;
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayEfx(clip);
}

// Null while the app closes; the scene buttons then do nothing after their click.
SceneMgr* Scenes() { return SceneMgr::AppIsClosing() ? nullptr : SceneMgr::Instance(); }

}  // namespace

std::string Page1ButtonController::ReviewUrl() {
    return std::string("market://details?id=") + NONOGRAM_STORE_PACKAGE_ID;
}

void Page1ButtonController::StartButton() {
    Play("main_next_button");
    if (SceneMgr* scenes = Scenes()) scenes->LoadPage2Scene();
}

void Page1ButtonController::HowToButton() {
    Play("basic_button");
    if (SceneMgr* scenes = Scenes()) scenes->LoadHowToScene();
}

void Page1ButtonController::IntroButton() {
    Play("Intro_button");
    if (SceneMgr* scenes = Scenes()) scenes->LoadIntroScene();
}

void Page1ButtonController::ReviewButton() {
    Play("basic_button");
    engine::Device::Main().OpenURL(ReviewUrl());
}

void Page1ButtonController::AchievementButton() {
    Play("basic_button");
    GameServiceMgr::Instance()->ShowAchievementUI();
}

void Page1ButtonController::ExitButton() {
    Play("basic_button");
    engine::Device::Main().Quit();
}

void Page1ButtonController::CloseButton() {
    // Plays no click of its own here; the argument leaves that to the pop-up.
    if (exitPopUp != nullptr) exitPopUp->ClosePopUp(true);
}

}  // namespace game
