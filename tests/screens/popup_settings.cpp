// The settings pop-up as the player uses it: real taps through the event system
// on the parts scripts name, the switches' glide, closing, the texts in three
// languages and options that survive a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/PictureLoader.h"
#include "catalogue/SettingChangeController.h"
#include "catalogue/SettingKeys.h"
#include "catalogue/SettingMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/StateDump.h"
#include "engine/Text.h"
#include "ui/OnOffToggle.h"
#include "ui/PopUp.h"
#include "screens/settings/SettingPopUpBuilder.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

using engine::GameObject;
// Time step of one frame at 60 frames per second; glide lengths below are counted in these steps.
constexpr float kFrame = 1.0f / 60.0f;

// Every test starts with a running engine, a built but closed settings pop-up and a SoundMgr.
// Member order matters: the clip folder is made first and destroyed last, and mgr's initialiser
// calls Restart(), which assigns engine and so needs it constructed already.
class SettingPopUpTest : public ::testing::Test {
protected:
    SettingMgr* Restart() {
        // The old engine goes before the new one is made; a plain assignment would have both alive
        // for a moment. Pointers into the old scene, mgr included, are dead from here, so callers
        // store the returned manager.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        SettingMgr* made = SettingPopUpBuilder::Build();
        GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
        // One frame lets the new components start before a test touches them.
        engine->Frame(kFrame);
        return made;
    }
    // A tap at the centre of an active object found by name or path: down on one
    // frame, up on the next.
    void Tap(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        // A failed ASSERT leaves this helper only, not the test that called it, so the test's
        // later checks still run and may fail as well.
        ASSERT_NE(go, nullptr) << path << " is not shown";
        ASSERT_NE(go->rectTransform(), nullptr);
        const engine::Vector2 at = go->rectTransform()->ScreenRect().center();
        // Input is queued and delivered by the next frame. Press and release each get their own
        // frame, so the event system sees a full click.
        engine::Input::PushMouseDown(0, at);
        engine->Frame(kFrame);
        engine::Input::PushMouseUp(0, at);
        engine->Frame(kFrame);
    }
    std::string TextOf(const std::string& path) const {
        GameObject* go = GameObject::Find(path);
        const auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        // A marker instead of an empty string lets a failed comparison show that the object or its
        // Text is absent.
        return text != nullptr ? text->text() : "<missing>";
    }

    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<engine::Engine> engine;
    // Not owned: the object belongs to the current engine and has to be reassigned after each
    // Restart().
    SettingMgr* mgr = Restart();
};

TEST_F(SettingPopUpTest, TheSettingsButtonOpensThePopUpAndItsCloseButtonClosesIt) {
    // Find skips inactive objects, so null here means hidden and not absent.
    EXPECT_EQ(GameObject::Find("SettingPopUp"), nullptr) << "hidden until opened";
    Tap("SettingButton");
    EXPECT_TRUE(mgr->popUp->IsOpen());
    // Comparing the whole array also proves that no second pop-up is open.
    EXPECT_EQ(engine::StateDump::Section("popups"), *engine::Json::Parse(R"(["SettingPopUp"])"));
    for (const char* name : {"AutoCheckToggle", "AutoFillToggle", "MapColorToggle", "BgmToggle", "SoundToggle",
                             "ZoomToggle", "OneHandToggle"}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }

    Tap("SettingPopUp/CloseButton");
    EXPECT_FALSE(mgr->popUp->IsOpen());
    EXPECT_FALSE(PopUp::IsOpenPopUp());
    EXPECT_EQ(engine::StateDump::Section("popups"), engine::Json::MakeArray());
}

TEST_F(SettingPopUpTest, TheSettingsDoNotOpenOverAnotherOpenPopUp) {
    // A bare PopUp will do, since the settings have to give way to whichever pop-up is open.
    auto* fail = GameObject::CreateUI("FailPopUp", nullptr)->AddComponent<PopUp>();
    engine->Frame(kFrame);
    fail->OpenPopUp();
    Tap("SettingButton");
    EXPECT_FALSE(mgr->popUp->IsOpen());
    EXPECT_EQ(PopUp::OpenPopUpNames(), std::vector<std::string>{"FailPopUp"});

    fail->ClosePopUp(false);
    // The same tap now succeeds, which shows that the open pop-up caused the refusal and not a tap
    // that missed.
    Tap("SettingButton");
    EXPECT_TRUE(mgr->popUp->IsOpen());
}

TEST_F(SettingPopUpTest, TappingASwitchGlidesItStoresTheOptionAndTheBoardGetsItOnClose) {
    auto* play = GameObject::Create("PlayScreen")->AddComponent<SettingChangeController>();
    // Recording each call checks both the value and the number of notifications: a second one
    // would make the list longer.
    std::vector<bool> zoomApplied;
    play->OnChangeZoom.Subscribe([&zoomApplied](bool on) { zoomApplied.push_back(on); });

    Tap("SettingButton");
    Tap("ZoomToggle");
    OnOffToggle* zoom = mgr->zoomToggle;
    EXPECT_FALSE(mgr->UseZoom());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt(SettingKeys::UseZoom, -1), 0);
    EXPECT_TRUE(zoom->IsMoving()) << "the knob is on its way";
    // The tap has run two frames, so the knob has left its on position but not reached offXPos,
    // the smaller x.
    EXPECT_GT(zoom->KnobX(), zoom->offXPos);
    // Twenty frames are about a third of a second, enough for the glide to end.
    engine->RunFrames(20, kFrame);
    EXPECT_EQ(zoom->KnobX(), zoom->offXPos);
    // The option is stored at once, but listeners hear of it only when the pop-up closes.
    EXPECT_TRUE(zoomApplied.empty());
    EXPECT_EQ(engine::StateDump::Section("settings").At("UseZoom")->AsBool(true), false);

    Tap("SettingPopUp/CloseButton");
    EXPECT_EQ(zoomApplied, std::vector<bool>{false});
}

TEST_F(SettingPopUpTest, ClosingInTheMiddleOfAGlideLeavesTheKnobInPlace) {
    Tap("SettingButton");
    Tap("BgmToggle");
    ASSERT_TRUE(mgr->bgmToggle->IsMoving());
    // Closed by a direct call because a tap on the close button would run two more frames of the
    // glide. No frame follows either, so closing itself must put the knob in its end position.
    mgr->popUp->ClosePopUp(true);
    EXPECT_EQ(mgr->bgmToggle->KnobX(), mgr->bgmToggle->offXPos);
    EXPECT_FALSE(mgr->bgmToggle->IsMoving());
}

TEST_F(SettingPopUpTest, ALockedColourSwitchIgnoresTaps) {
    Tap("SettingButton");
    // Switching auto check off is what locks the colour switch.
    Tap("AutoCheckToggle");
    Tap("MapColorToggle");
    EXPECT_FALSE(mgr->UseAutoCheck());
    EXPECT_TRUE(mgr->UseMapColor());
    // The missing key shows that the tap wrote nothing; the true above is the default and not a
    // stored value.
    EXPECT_FALSE(engine::KeyValueStore::Main().HasKey(SettingKeys::UseMapColor));
}

TEST_F(SettingPopUpTest, EveryTextIsInTheDevicesLanguage) {
    struct Case { const char* language; const char* title; const char* autoCheck; const char* oneHand; engine::Text::Face face; };
    // French has no texts of its own here and expects the English ones in the default face.
    const Case cases[] = {
        {"en", "Settings", "Auto check", "One-hand mode", engine::Text::Face::Default},
        {"ja", "設定", "自動チェック", "片手モード", engine::Text::Face::Japanese},
        {"ko", "설정", "자동 체크", "한 손 모드", engine::Text::Face::Korean},
        {"fr", "Settings", "Auto check", "One-hand mode", engine::Text::Face::Default},
    };
    for (const Case& c : cases) {
        // Set before the restart, because the labels get their language while the pop-up is built.
        engine::Device::Main().SetLanguage(c.language);
        mgr = Restart();
        mgr->OpenPopUp();
        SCOPED_TRACE(c.language);
        EXPECT_EQ(TextOf("Header/Title"), c.title);
        EXPECT_EQ(TextOf("Panel/AutoCheckLabel"), c.autoCheck);
        EXPECT_EQ(TextOf("Panel/OneHandLabel"), c.oneHand);
        // Japanese and Korean need a face with their glyphs, so the right string alone would not
        // prove that it can be read.
        EXPECT_EQ(GameObject::Find("Panel/OneHandLabel")->GetComponent<engine::Text>()->face(), c.face);
        for (const char* label : {"AutoFillLabel", "MapColorLabel", "BgmLabel", "SoundLabel", "ZoomLabel"}) {
            EXPECT_FALSE(TextOf(std::string("Panel/") + label).empty()) << label;
        }
    }
}

TEST_F(SettingPopUpTest, SwitchStatesSurviveARestartThroughTheStore) {
    const auto file = clips.root() / "settings.kv";
    // Opened before the restart so that the new manager reads and writes this file, which lies in
    // the test's own folder.
    engine::KeyValueStore::Open(file);
    mgr = Restart();
    Tap("SettingButton");
    // The three taps cover both directions: sound and auto check go from on to off, one-hand mode
    // from off to on.
    Tap("SoundToggle");
    Tap("OneHandToggle");
    Tap("AutoCheckToggle");
    Tap("SettingPopUp/CloseButton");
    ASSERT_TRUE(engine::KeyValueStore::Main().Save());  // as at quit

    // Opening the file again replaces the store in memory, so the values below must have come from
    // disk.
    engine::KeyValueStore::Open(file);
    mgr = Restart();
    EXPECT_FALSE(mgr->UseSound());
    EXPECT_TRUE(mgr->UseOneHandMode());
    EXPECT_FALSE(mgr->UseAutoCheck());
    EXPECT_FALSE(mgr->soundToggle->IsOn());
    // A restored switch stands at its end position right after the restart instead of gliding
    // there.
    EXPECT_EQ(mgr->soundToggle->KnobX(), mgr->soundToggle->offXPos);
    EXPECT_EQ(mgr->oneHandeModeToggle->KnobX(), mgr->oneHandeModeToggle->onXPos);
    // The lock isn't stored; it follows from auto check having been saved as off.
    EXPECT_FALSE(mgr->mapColorToggle->IsInteractable());
    EXPECT_EQ(SoundMgr::Existing()->EfxVolume(), 0.0f);
    // An empty store replaces the one tied to the file, so later tests start from the defaults.
    engine::KeyValueStore::Main() = engine::KeyValueStore();
}

TEST_F(SettingPopUpTest, WithTheInterfaceArtEachTrackShowsItsStatesPicture) {
    std::vector<std::string> asked;
    engine::PictureLoader::Set([&asked](std::string_view path) {
        asked.emplace_back(path);
        auto texture = engine::Texture2D::Create(8, 8);
        texture->name = std::string(path);
        return texture;
    });
    // The fixture's first screen was built without pictures, so it is built again with the loader
    // in place.
    mgr = Restart();
    // Cleared at once, as the loader refers to a local variable. The taps below therefore have to
    // swap pictures that were loaded during the build.
    engine::PictureLoader::Set(nullptr);
    auto trackOf = [](const char* toggle) {
        // The first checks run while the pop-up is still closed, so inactive objects must be found
        // too.
        const auto& sprite = GameObject::FindIncludingInactive(toggle)->GetComponent<engine::Image>()->sprite;
        return sprite ? sprite->name : std::string("<none>");
    };
    EXPECT_EQ(trackOf("AutoCheckToggle"), "switch_track_on");
    EXPECT_EQ(trackOf("OneHandToggle"), "switch_track_off");
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Textures/UI/popup_panel"), asked.end());

    Tap("SettingButton");
    Tap("AutoCheckToggle");
    EXPECT_EQ(trackOf("AutoCheckToggle"), "switch_track_off");
    Tap("OneHandToggle");
    EXPECT_EQ(trackOf("OneHandToggle"), "switch_track_on");
    // The locked colour switch keeps its picture, dimmed.
    EXPECT_FLOAT_EQ(GameObject::Find("MapColorToggle")->GetComponent<engine::Image>()->color.a, 0.4f);
}

}  // namespace
}  // namespace game
