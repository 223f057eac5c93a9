// The sound manager: clips by name, the fixed effect channels, the music
// channel, the switches' volumes and the music fades through the frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/SettingKeys.h"
#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

// Drives a real SoundMgr inside a real engine and reads the outcome back from its channels, the
// log and the state dump. Each test starts with a fresh engine and manager over a folder of test
// clips. Calls on the manager act on its channels at once, while fades and clip ends need time,
// which passes only through Frames. Time is therefore counted in steps of 1/60 s, and waits run a
// few frames past the moment under test so that rounding cannot decide the result.
constexpr float kFrame = 1.0f / 60.0f;

class SoundMgrTest : public ::testing::Test {
protected:
    // The frame loop with the headless audio device advanced as the runner does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The engine goes first, so a volume or clip set during the frame is in place before
            // playback advances by the same step.
            engine->Frame(kFrame);
            engine::AudioDevice::Current().Update(kFrame);
        }
    }
    // A new run: a new engine and a sound manager made the way the managers scene does.
    SoundMgr* Restart() {
        // Resetting first ends the old engine before the new one is built; assigning straight over
        // it would have both alive at once. Store the returned pointer in mgr, which otherwise
        // still points to the old engine's manager.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        return engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
    }
    // Names come in channel order and repeat when several channels play the same clip. The clip is
    // read only on a playing channel, so an idle one needs none.
    static std::vector<std::string> PlayingEfx(const SoundMgr& mgr) {
        std::vector<std::string> names;
        for (const auto& s : mgr.efxSources()) {
            if (s->isPlaying()) names.push_back(s->clip()->name);
        }
        return names;
    }
    float Volume() const { return mgr->bgmSource()->volume(); }

    // Declaration order matters: mgr's initialiser calls Restart, which needs the clip folder in
    // place and the engine member already constructed. Destruction runs in reverse, so the engine
    // goes before the folder.
    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::unique_ptr<engine::Engine> engine;
    SoundMgr* mgr = Restart();
};

TEST_F(SoundMgrTest, CreationLoadsEveryClipAndLoopsTheWaltz) {
    EXPECT_EQ(mgr->bgmClipCount(), 3u);
    EXPECT_EQ(mgr->efxClipCount(), 9u);
    EXPECT_EQ(mgr->efxSources().size(), 10u);
    EXPECT_EQ(mgr->GetPlayingBgmName(), "lovely-waltz");
    EXPECT_TRUE(mgr->IsPlayBgm());
    // Half a second past the clip's end, where a clip that did not loop would have stopped.
    Frames(static_cast<int>(testing::ClipFolder::kBgmLength * 60) + 30);
    EXPECT_TRUE(mgr->IsPlayBgm()) << "the music channel loops";
    EXPECT_EQ(mgr->GetPlayingBgmName(), "lovely-waltz");
}

TEST_F(SoundMgrTest, VolumesAtCreationFollowTheStoredSwitches) {
    struct Case { int bgm; int sound; float bgmVolume; float efxVolume; };
    // Only a stored 1 means on: the last case stores 2 and expects silence. The switches are
    // written before Restart because the volumes are checked as set at creation.
    for (const Case c : {Case{1, 1, 1.0f, 1.0f}, Case{0, 1, 0.0f, 1.0f}, Case{1, 0, 1.0f, 0.0f}, Case{2, 2, 0.0f, 0.0f}}) {
        engine::KeyValueStore::Main().SetInt(SettingKeys::UseBgm, c.bgm);
        engine::KeyValueStore::Main().SetInt(SettingKeys::UseSound, c.sound);
        mgr = Restart();
        SCOPED_TRACE("UseBgm " + std::to_string(c.bgm) + " UseSound " + std::to_string(c.sound));
        EXPECT_EQ(mgr->BgmVolume(), c.bgmVolume);
        EXPECT_EQ(Volume(), c.bgmVolume);
        EXPECT_EQ(mgr->EfxVolume(), c.efxVolume);
        for (const auto& s : mgr->efxSources()) EXPECT_EQ(s->volume(), c.efxVolume);
        // Silent music still holds its clip and plays: screens compare names against it.
        EXPECT_TRUE(mgr->IsPlayBgm());
    }
}

TEST_F(SoundMgrTest, ElevenEffectsInOneFrameKeepTenAndChannelsFreeWhenClipsEnd) {
    Frames(1);
    // Ten calls fill the ten channels; the eleventh finds none free and must not cut off a playing
    // one.
    for (int i = 0; i < 11; ++i) mgr->PlayEfx("wrong");
    EXPECT_EQ(PlayingEfx(*mgr).size(), 10u);
    EXPECT_EQ(mgr->GetAvailableEfxSource(), nullptr);
    mgr->PlayEfx("hint");  // still dropped, without a message
    EXPECT_EQ(PlayingEfx(*mgr), std::vector<std::string>(10, "wrong"));
    EXPECT_TRUE(engine::Log::Lines().empty());

    Frames(static_cast<int>(testing::ClipFolder::kEfxLength * 60) + 2);
    EXPECT_TRUE(PlayingEfx(*mgr).empty());
    mgr->PlayEfx("hint");
    EXPECT_EQ(PlayingEfx(*mgr), std::vector<std::string>{"hint"});
    EXPECT_EQ(mgr->efxSources()[0]->pitch(), 1.0f);
}

TEST_F(SoundMgrTest, SilencedEffectsStillOccupyChannels) {
    mgr->ChangeEfxVolume(0.0f);
    mgr->PlayEfx("basic_button");
    ASSERT_EQ(PlayingEfx(*mgr).size(), 1u);
    for (const auto& s : mgr->efxSources()) EXPECT_EQ(s->volume(), 0.0f);
    mgr->ChangeEfxVolume(1.0f);
    for (const auto& s : mgr->efxSources()) EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(SoundMgrTest, MissingClipsLogTheirLineAndPlayNothing) {
    mgr->PlayEfx("nothing_here");
    EXPECT_TRUE(PlayingEfx(*mgr).empty()) << "the channel is left idle";
    EXPECT_EQ(testing::LogCount("FindEfx nothing_here 을 찾을수 없음"), 1);

    // Unlike a missing effect, a missing song also ends what was playing: the waltz running since
    // creation stops.
    mgr->PlayBgm("no-such-song");
    EXPECT_EQ(testing::LogCount("FindBgm no-such-song 을 찾을수 없음"), 1);
    EXPECT_FALSE(mgr->IsPlayBgm());
    EXPECT_EQ(mgr->GetPlayingBgmName(), "");
    // An effect name is not a music name.
    mgr->PlayBgm("basic_button");
    EXPECT_EQ(testing::LogCount("FindBgm basic_button 을 찾을수 없음"), 1);
}

TEST_F(SoundMgrTest, PlayBgmRestartsEvenTheSameClipAndKeepsTheVolume) {
    mgr->ChangeBgmVolume(0.0f);
    Frames(90);
    // Ninety frames are 1.5 s. Without this check, the zero position below could pass with no
    // restart at all.
    ASSERT_GT(mgr->bgmSource()->time(), 1.0f);
    mgr->PlayBgm("lovely-waltz");
    EXPECT_EQ(mgr->bgmSource()->time(), 0.0f);
    EXPECT_TRUE(mgr->IsPlayBgm());
    mgr->PlayBgm("english-garden");
    EXPECT_EQ(mgr->GetPlayingBgmName(), "english-garden");
    EXPECT_EQ(Volume(), 0.0f);

    mgr->StopBgm();
    EXPECT_FALSE(mgr->IsPlayBgm());
    EXPECT_EQ(mgr->GetPlayingBgmName(), "english-garden") << "the clip stays on the channel";
}

TEST_F(SoundMgrTest, StopEfxAlsoStopsTheMusic) {
    mgr->PlayEfx("hint");
    mgr->PlayEfx("wrong");
    mgr->StopEfx();
    EXPECT_TRUE(PlayingEfx(*mgr).empty());
    EXPECT_FALSE(mgr->IsPlayBgm());
}

TEST_F(SoundMgrTest, PitchedEffectsStayInTheRange) {
    // Ten calls occupy all ten channels, so the loop below never checks an idle channel's pitch.
    for (int i = 0; i < 10; ++i) mgr->PlayEfxUsingPitch("logicButton");
    for (const auto& s : mgr->efxSources()) {
        EXPECT_GE(s->pitch(), mgr->lowPitchRange);
        EXPECT_LE(s->pitch(), mgr->highPitchRange);
    }
}

TEST_F(SoundMgrTest, FadeInRisesWithTheFramesAndEndsAtFull) {
    Frames(1);
    mgr->FadeBgmVolume(true, 1.0f);
    EXPECT_EQ(Volume(), 0.0f) << "a fade starts from silence, whatever the volume was";
    // Thirty frames are half of the one-second fade, hence 0.5; the tolerance is just over one
    // frame's step of 1/60. The 32 frames after that reach 62, past the end, where the volume must
    // be exactly 1.
    Frames(30);
    EXPECT_NEAR(Volume(), 0.5f, 0.02f);
    float last = Volume();
    for (int i = 0; i < 32; ++i) {
        Frames(1);
        EXPECT_GE(Volume(), last);
        last = Volume();
    }
    EXPECT_EQ(Volume(), 1.0f);
    EXPECT_EQ(mgr->BgmVolume(), 1.0f) << "fades leave the switch's volume alone";
}

TEST_F(SoundMgrTest, OverlappingFadesBothWriteAndTheLastToEndDecides) {
    // With the fade-in ending at 1 s, a 2 s fade-out begun at 0.5 s ends at 2.5 s and leaves 0. A
    // 0.25 s one ends at 0.75 s, so the fade-in finishes last and leaves 1.
    struct Case { float inTime; float outTime; float expected; };
    // Out starts half a second into the fade-in.
    for (const Case c : {Case{1.0f, 2.0f, 0.0f}, Case{1.0f, 0.25f, 1.0f}}) {
        mgr = Restart();
        Frames(1);
        mgr->FadeBgmVolume(true, c.inTime);
        Frames(30);
        mgr->FadeBgmVolume(false, c.outTime);
        EXPECT_EQ(Volume(), 1.0f) << "a fade-out starts from full";
        // One frame takes the fade-out to about 0.992 or 0.933, while the fade-in stands near
        // 0.52. A reversed write order would fail the next check.
        Frames(1);
        // Both wrote this frame; the fade-in's write came first.
        EXPECT_NEAR(Volume(), 1.0f - kFrame / c.outTime, 0.01f);
        Frames(150);
        EXPECT_EQ(Volume(), c.expected);
    }
}

TEST_F(SoundMgrTest, FadeOutEndsSilentAndZeroTimeIsImmediate) {
    mgr->FadeBgmVolume(false, 0.5f);
    Frames(15);
    EXPECT_NEAR(Volume(), 0.5f, 0.04f);
    Frames(20);
    EXPECT_EQ(Volume(), 0.0f);
    // No frame runs before the check, so a zero-length fade has to set its end volume within the
    // call.
    mgr->FadeBgmVolume(true, 0.0f);
    EXPECT_EQ(Volume(), 1.0f);
}

TEST_F(SoundMgrTest, SwitchingMusicOffEndsARunningFade) {
    Frames(1);
    mgr->FadeBgmVolume(true, 1.0f);
    Frames(20);
    mgr->ChangeBgmVolume(0.0f);
    // Together with the 20 frames before, this passes the fade's one-second end, so a fade still
    // running would have raised the volume to 1.
    Frames(60);
    EXPECT_EQ(Volume(), 0.0f) << "the fade may not bring the music back";
}

TEST_F(SoundMgrTest, FadesSurviveASceneChange) {
    engine->RegisterScene("Next", [] {});
    mgr->FadeBgmVolume(false, 0.5f);
    engine::SceneManager::LoadScene("Next");
    // Forty frames are about 0.67 s, enough for the 0.5 s fade to finish only if it keeps running
    // after the load.
    Frames(40);
    EXPECT_EQ(Volume(), 0.0f);
    EXPECT_EQ(SoundMgr::Existing(), mgr);
}

TEST_F(SoundMgrTest, AudioDumpSectionDescribesTheChannels) {
    mgr->ChangeBgmVolume(0.0f);
    mgr->PlayEfx("hint");
    mgr->PlayEfx("wrong");
    auto expected = engine::Json::Parse(
        R"({"bgm": {"clip": "lovely-waltz", "volume": 0, "playing": true}, "efx": ["hint", "wrong"]})");
    // Stops the test if the literal does not parse, since the next line dereferences the result.
    // The expected efx list names the two busy channels and leaves out the idle ones.
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(engine::StateDump::Section("audio"), *expected);
}

}  // namespace
}  // namespace game
