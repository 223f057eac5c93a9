// The settings manager: defaults and stored values, the values fixed from the
// device, the switches' handlers, the play screen's applier and the progress flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/SettingChangeController.h"
#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/StateDump.h"
#include "ui/OnOffToggle.h"
#include "ui/PopUp.h"
#include "screens/settings/SettingPopUpBuilder.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

using engine::KeyValueStore;
using Setting = SettingChangeController::Setting;
// One frame at 60 frames a second. Tests step the engine by hand, so start steps and destruction
// happen only when Frame is called.
constexpr float kFrame = 1.0f / 60.0f;

// Each test runs against a real engine with the settings pop-up and the sound manager built in it.
// Restart stands for closing and reopening the game: objects are made anew while the values in the
// store remain.
class SettingMgrTest : public ::testing::Test {
protected:
    // A new run with the managers scene's first two managers.
    SettingMgr* Restart() {
        // The old engine is destroyed before the new one is constructed; the assignment alone
        // would have both alive for a moment. Every object pointer from before, including mgr, is
        // invalid from here on.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        SettingMgr* made = SettingPopUpBuilder::Build();
        engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
        engine->Frame(kFrame);  // start steps
        return made;
    }
    // The play screen's applier, recording what it applies.
    SettingChangeController* PlayScreen() {
        // Nothing here connects the applier to the settings manager. The tests find it in
        // changeController afterwards, so adding the component is enough.
        auto* c = engine::GameObject::Create("PlayScreen")->AddComponent<SettingChangeController>();
        // Each handler notes its name and the value it was given, so one list shows which settings
        // were applied, with what value and in what order.
        auto record = [this](const char* what) {
            return [this, what](bool value) { applied.push_back(std::string(what) + (value ? " on" : " off")); };
        };
        c->OnChangeAutoCheck.Subscribe(record("AutoCheck"));
        c->OnChangeAutoFill.Subscribe(record("AutoFill"));
        c->OnChangeMapColor.Subscribe(record("MapColor"));
        c->OnChangeZoom.Subscribe(record("Zoom"));
        c->OnChangeOneHandMode.Subscribe(record("OneHandMode"));
        return c;
    }
    static KeyValueStore& Store() { return KeyValueStore::Main(); }

    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<std::string> applied;
    // Declared after clips, so it is destroyed first and the engine's objects are gone before the
    // clip folder is.
    std::unique_ptr<engine::Engine> engine;
    // This initializer runs Restart, which uses the engine member, so mgr has to stay declared
    // after it. The engine owns the object; a test that restarts and goes on using mgr must assign
    // the new pointer.
    SettingMgr* mgr = Restart();
};

TEST_F(SettingMgrTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(mgr->UseAutoCheck());
    EXPECT_TRUE(mgr->UseAutoFill());
    EXPECT_TRUE(mgr->UseMapColor());
    EXPECT_TRUE(mgr->UseBgm());
    EXPECT_TRUE(mgr->UseSound());
    EXPECT_TRUE(mgr->UseZoom());
    EXPECT_FALSE(mgr->UseOneHandMode());
    EXPECT_TRUE(SettingMgr::IsFirstPlay());
    EXPECT_FALSE(SettingMgr::IsShowIntro());
    EXPECT_FALSE(mgr->IsShowReviewPopUp());
    // Defaults are worked out while reading. If they were stored, a later change of a default
    // would not reach players who had only started the game.
    EXPECT_TRUE(Store().entries().empty()) << "reading writes nothing";
    // The switches show them.
    EXPECT_TRUE(mgr->autoCheckToggle->IsOn());
    EXPECT_FALSE(mgr->oneHandeModeToggle->IsOn());
    EXPECT_TRUE(mgr->mapColorToggle->IsInteractable());
}

TEST_F(SettingMgrTest, OnlyAStoredOneReadsAsTrue) {
    const char* keys[] = {SettingKeys::UseAutoCheck, SettingKeys::UseAutoFill, SettingKeys::UseMapColor,
                          SettingKeys::UseBgm,       SettingKeys::UseSound,    SettingKeys::UseZoom,
                          SettingKeys::UseOneHandMode, SettingKeys::FirstPlay, SettingKeys::ShowIntro,
                          SettingKeys::ShowReviewPopUp};
    // Any number other than 1 reads as false, even for the options whose default is true. A
    // missing key differs from a stored 0: only the former gives the default.
    for (int stored : {2, 0, -1}) {
        for (const char* key : keys) Store().SetInt(key, stored);
        mgr = Restart();
        SCOPED_TRACE("stored " + std::to_string(stored));
        // The whole dump is compared, so an option that is added or renamed shows up here as well.
        EXPECT_EQ(mgr->DumpState(), *engine::Json::Parse(
            R"({"UseAutoCheck": false, "UseAutoFill": false, "UseMapColor": false, "UseBgm": false,
                "UseSound": false, "UseZoom": false, "UseOneHandMode": false})"));
        EXPECT_FALSE(SettingMgr::IsFirstPlay());
        EXPECT_FALSE(SettingMgr::IsShowIntro());
        EXPECT_FALSE(mgr->IsShowReviewPopUp());
    }
    // A text under an option's key is no number: the default.
    Store().SetString(SettingKeys::UseAutoCheck, "1");
    EXPECT_TRUE(Restart()->UseAutoCheck());
}

TEST_F(SettingMgrTest, TheDeviceFixesScreenValuesLanguageAndFrameRequests) {
    struct Case { int w; int h; const char* language; float match; float ortho; int index; };
    // The match is 0 when the width is below 9 times the whole part of height / 16: 2340 / 16
    // gives 146, and 1080 is less than 1314. The expected camera sizes equal 288 x height / width,
    // so 2340 / 1080 gives 624. German has no index of its own here and shares the one of English.
    const Case cases[] = {
        {720, 1280, "en", 1.0f, 512.0f, 1},     // exactly 9:16
        {1080, 1920, "ja", 1.0f, 512.0f, 2},
        {1080, 2340, "ko", 0.0f, 624.0f, 0},    // 1080 < 146 x 9
        {1536, 2048, "de", 1.0f, 384.0f, 1},    // a tablet, in German
    };
    for (const Case& c : cases) {
        // Size and language are set before the restart, because the manager works its values out
        // when it is built or started.
        engine::Device::Main().SetScreenSize(c.w, c.h);
        engine::Device::Main().SetLanguage(c.language);
        Restart();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.language);
        EXPECT_EQ(SettingMgr::CANVAS_SCALE_MATCH(), c.match);
        EXPECT_FLOAT_EQ(SettingMgr::CAMERA_ORTHOGRAPHIC_SIZE(), c.ortho);
        EXPECT_EQ(SettingMgr::LANGUAGE(), c.index);
    }
    EXPECT_TRUE(engine::Device::Main().keepAwake());
    EXPECT_EQ(engine::Device::Main().targetFrameRate(), 60);
}

TEST_F(SettingMgrTest, EachSwitchStoresItsKeyAtOnceWithoutFlushing) {
    // Pointers to members are bound to no instance, so the table can be written before the restart
    // below replaces the manager.
    struct Case { OnOffToggle* SettingMgr::*toggle; const char* key; bool (SettingMgr::*option)() const; };
    const Case cases[] = {
        {&SettingMgr::autoFillToggle, SettingKeys::UseAutoFill, &SettingMgr::UseAutoFill},
        {&SettingMgr::mapColorToggle, SettingKeys::UseMapColor, &SettingMgr::UseMapColor},
        {&SettingMgr::bgmToggle, SettingKeys::UseBgm, &SettingMgr::UseBgm},
        {&SettingMgr::soundToggle, SettingKeys::UseSound, &SettingMgr::UseSound},
        {&SettingMgr::zoomToggle, SettingKeys::UseZoom, &SettingMgr::UseZoom},
        {&SettingMgr::oneHandeModeToggle, SettingKeys::UseOneHandMode, &SettingMgr::UseOneHandMode},
        // Last: turning it off locks the colour switch.
        {&SettingMgr::autoCheckToggle, SettingKeys::UseAutoCheck, &SettingMgr::UseAutoCheck},
    };
    // The store gets a real file path so that the test can tell a value in memory from one that
    // was flushed.
    KeyValueStore::Open(clips.root() / "store.kv");
    mgr = Restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Remembering the old value lets one loop serve both kinds of default: one-hand mode goes
        // from off to a stored 1, the others from on to a stored 0.
        const bool before = (mgr->*c.option)();
        (mgr->*c.toggle)->Toggle();
        EXPECT_EQ((mgr->*c.option)(), !before);
        // The fallback of -1 keeps a missing key apart from a stored 0.
        EXPECT_EQ(Store().GetInt(c.key, -1), before ? 0 : 1);
    }
    EXPECT_TRUE(Store().dirty()) << "stored in memory, flushed at pause and quit";
    EXPECT_FALSE(std::filesystem::exists(Store().file()));
    // Detaches the shared store from the file in this test's folder, so that the values and the
    // path do not reach other tests.
    KeyValueStore::Main() = KeyValueStore();
}

TEST_F(SettingMgrTest, MusicAndSoundSwitchesSetTheVolumesAtOnceOnAnyScreen) {
    SoundMgr* sound = SoundMgr::Existing();
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->bgmSource()->volume(), 1.0f);
    mgr->bgmToggle->Toggle();
    EXPECT_EQ(sound->bgmSource()->volume(), 0.0f);
    // The switch changes only the volume. The music keeps running, which is why switching it back
    // on needs no new start.
    EXPECT_TRUE(sound->IsPlayBgm()) << "silent, not stopped";
    mgr->soundToggle->Toggle();
    EXPECT_EQ(sound->EfxVolume(), 0.0f);
    mgr->bgmToggle->Toggle();
    EXPECT_EQ(sound->bgmSource()->volume(), 1.0f);
}

TEST_F(SettingMgrTest, WithoutAPlayScreenChangesAreStoredAndNothingIsApplied) {
    // There is no play screen yet, so closing the pop-up has no applier to turn to, and the change
    // goes to the store alone.
    PopUp* popUp = mgr->popUp;
    mgr->OpenPopUp();
    mgr->zoomToggle->Toggle();
    popUp->ClosePopUp(true);
    EXPECT_FALSE(mgr->UseZoom());
    EXPECT_EQ(Store().GetInt(SettingKeys::UseZoom, -1), 0);

    // A board that starts later applies nothing for it either: the mark was never made.
    SettingChangeController* play = PlayScreen();
    // Opening and closing again gives the applier its chance. A change made before it existed must
    // not turn up as marked.
    mgr->OpenPopUp();
    popUp->ClosePopUp(true);
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(play->IsMarked(Setting::Zoom));
}

TEST_F(SettingMgrTest, OnThePlayScreenMarkedChangesApplyOnceInOrderWhenThePopUpCloses) {
    PlayScreen();
    mgr->OpenPopUp();
    // The switches are used in a different order from the one expected below, so the list shows
    // that applying follows a fixed order and not the order of the clicks.
    mgr->oneHandeModeToggle->Toggle();
    mgr->autoCheckToggle->Toggle();  // off
    mgr->autoCheckToggle->Toggle();  // and on again
    mgr->bgmToggle->Toggle();        // applies nothing to a board
    mgr->zoomToggle->Toggle();
    EXPECT_TRUE(applied.empty()) << "nothing until the pop-up closes";

    mgr->popUp->ClosePopUp(true);
    // Automatic checking was switched twice and is back where it began, yet it is applied once
    // with its final value: a mark records that a switch was used, not that its value differs. The
    // music switch leaves no trace here.
    EXPECT_EQ(applied, (std::vector<std::string>{"AutoCheck on", "Zoom off", "OneHandMode on"}));

    applied.clear();
    mgr->OpenPopUp();
    mgr->popUp->ClosePopUp(true);
    EXPECT_TRUE(applied.empty()) << "the marks were cleared";
}

TEST_F(SettingMgrTest, ThePlayScreenLeavingMeansNoApplier) {
    SettingChangeController* play = PlayScreen();
    EXPECT_EQ(mgr->changeController.get(), play);
    // Destruction takes effect by the end of the next frame. After it the manager's reference
    // reads as null by itself, with no call to sign the applier off.
    engine::Object::Destroy(play->gameObject());
    engine->Frame(kFrame);
    EXPECT_EQ(mgr->changeController.get(), nullptr);
    mgr->OpenPopUp();
    mgr->autoFillToggle->Toggle();
    mgr->popUp->ClosePopUp(true);  // must not reach the gone applier
    EXPECT_TRUE(applied.empty());
}

TEST_F(SettingMgrTest, AutoCheckOffDimsAndLocksTheColourSwitchFromTheFirstFrame) {
    // Stored before the restart, so the lock must come from start-up and not from the handler of
    // the automatic-check switch.
    Store().SetInt(SettingKeys::UseAutoCheck, 0);
    mgr = Restart();
    EXPECT_FALSE(mgr->mapColorToggle->IsInteractable());
    mgr->mapColorToggle->Toggle();
    // The lock leaves the colour option's own value alone, so the player's choice is still there
    // when the switch is unlocked.
    EXPECT_TRUE(mgr->UseMapColor()) << "a locked switch does not react";

    mgr->autoCheckToggle->Toggle();
    EXPECT_TRUE(mgr->mapColorToggle->IsInteractable());
    mgr->autoCheckToggle->Toggle();
    EXPECT_FALSE(mgr->mapColorToggle->IsInteractable());
}

TEST_F(SettingMgrTest, AResumedBoardsAutoCheckHoldsForTheRunWithoutBeingStored) {
    SettingChangeController* play = PlayScreen();
    // A resumed board brings its own automatic-check value. It moves the switch without animation
    // and locks the colour switch, but leaves neither a stored key nor a mark, since the player
    // did not choose it.
    mgr->InitAutoCheck(false);
    EXPECT_FALSE(mgr->UseAutoCheck());
    EXPECT_FALSE(mgr->autoCheckToggle->IsOn());
    EXPECT_FALSE(mgr->autoCheckToggle->IsMoving());
    EXPECT_FALSE(mgr->mapColorToggle->IsInteractable());
    EXPECT_FALSE(Store().HasKey(SettingKeys::UseAutoCheck));
    EXPECT_FALSE(play->IsMarked(Setting::AutoCheck));
    EXPECT_TRUE(Restart()->UseAutoCheck()) << "the next run starts from the stored value";
}

TEST_F(SettingMgrTest, ProgressFlagsGoOneWayAndAreStored) {
    SettingMgr::ClearFirstPlay();
    SettingMgr::SetShowIntro();
    mgr->SetShowReviewPopUp();
    EXPECT_FALSE(SettingMgr::IsFirstPlay());
    EXPECT_TRUE(SettingMgr::IsShowIntro());
    EXPECT_TRUE(mgr->IsShowReviewPopUp());
    // These two keys are written out instead of taken from SettingKeys, so the test fails if a
    // constant changes and flags stored earlier would no longer be found.
    EXPECT_EQ(Store().GetInt("FirstPlay2", -1), 0);
    EXPECT_EQ(Store().GetInt("ShowIntro", -1), 1);
    EXPECT_EQ(Store().GetInt(SettingMgr::REVIEW_KEYWORD, -1), 1);
    EXPECT_TRUE(Restart()->IsShowReviewPopUp());
}

TEST_F(SettingMgrTest, ComposedKeysArePlainDecimal) {
    EXPECT_EQ(SettingKeys::ItemPage2(0), "ItemPage20");
    // The number follows the prefix directly, without separator or leading zeros. The prefix
    // itself ends in 2, so page 19 gives ItemPage219. The exact spelling of each prefix is part of
    // the stored key.
    EXPECT_EQ(SettingKeys::ItemPage2(19), "ItemPage219");
    EXPECT_EQ(SettingKeys::AcievementUnlock(7), "Acievement_Unlock7");
    EXPECT_EQ(SettingKeys::EpisodeReward(12), "episode_reward12");
}

TEST_F(SettingMgrTest, TheSettingsButtonIsShownAndHiddenByScreens) {
    mgr->ButtonSetActive(false);
    // Find does not return an inactive object, so a hidden button looks the same as a missing one.
    EXPECT_EQ(engine::GameObject::Find("SettingButton"), nullptr);
    mgr->ButtonSetActive(true);
    EXPECT_NE(engine::GameObject::Find("SettingButton"), nullptr);
}

TEST_F(SettingMgrTest, OpeningPlaysTheButtonSoundOnlyWhenClosed) {
    SoundMgr* sound = SoundMgr::Existing();
    auto buttonSounds = [sound] {
        int n = 0;
        // The comparison yields 0 or 1 and is added to the count. The clip is looked at only for a
        // source that is playing, because the left side is tested first.
        for (const auto& s : sound->efxSources()) n += s->isPlaying() && s->clip()->name == "basic_button";
        return n;
    };
    mgr->OpenPopUp();
    // The pop-up is already open, so this call must neither play a second sound nor list the
    // pop-up twice.
    mgr->OpenPopUp();
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(PopUp::OpenPopUpNames(), std::vector<std::string>{"SettingPopUp"});
}

}  // namespace
}  // namespace game
