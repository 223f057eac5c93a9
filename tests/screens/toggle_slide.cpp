// The sliding on/off switch through the frame loop: the glide, turning round,
// disabling and dimming, and hiding in the middle of a glide.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/OnOffToggle.h"
#include "services/SoundMgr.h"
#include "tests/services/sound_clips.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // 5 units of glide per frame
constexpr float kOn = 30.0f;
constexpr float kOff = -30.0f;

// The switch stands inside a window object so that a test can hide it through its parent. Every
// test starts switched off, with the knob at rest at -30 and no change recorded.
class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound = engine::GameObject::Create("SoundMgr")->AddComponent<SoundMgr>();
        window = engine::GameObject::Create("Window");
        engine::GameObject* go = engine::GameObject::Create("Toggle", window->transform());
        track = go->AddComponent<engine::Image>();
        engine::GameObject* knobObject = engine::GameObject::Create("Knob", go->transform());
        knob = knobObject->AddComponent<engine::Image>();
        // The two end positions and the knob are handed over during creation, because Init needs
        // them to place the knob.
        toggle = go->AddComponentWith<OnOffToggle>([&](OnOffToggle& t) {
            t.onXPos = kOn;
            t.offXPos = kOff;
            t._target = knobObject->transform();
        });
        // Subscribed before Init, so an event raised by Init would show up in the list that the
        // tests expect to be empty.
        toggle->OnChange.Subscribe([this](bool on) { changes.push_back(on); });
        toggle->Init(false);
        engine.Frame(kFrame);
    }
    // Counts slide sounds playing at this moment, so it has to be asked soon after the tap. The
    // clip is looked at only when the source is playing.
    int Slides() const {
        int n = 0;
        for (const auto& s : sound->efxSources()) n += s->isPlaying() && s->clip()->name == "on_off_slide";
        return n;
    }
    // Frames until the glide ends (at most `limit`), checking each step's size.
    int GlideToRest(int limit = 100) {
        int frames = 0;
        while (toggle->IsMoving() && frames < limit) {
            const float before = toggle->KnobX();
            engine.Frame(kFrame);
            ++frames;
            // The step that ends the glide is not measured, because it lands on the end position
            // and may be shorter. The limit keeps a glide that never ends from hanging the test.
            if (toggle->IsMoving()) {
                EXPECT_NEAR(std::fabs(toggle->KnobX() - before), 5.0f, 1e-3f);
            }
        }
        return frames;
    }

    testing::ClipFolder clips{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Declared before the engine and therefore destroyed after it, so the list outlives the switch
    // whose event writes to it.
    std::vector<bool> changes;
    engine::Engine engine;
    SoundMgr* sound = nullptr;
    engine::GameObject* window = nullptr;
    engine::Image* track = nullptr;
    engine::Image* knob = nullptr;
    OnOffToggle* toggle = nullptr;
};

TEST_F(ToggleTest, ATapGlidesRightAtThreeHundredPerSecondAndEndsExactlyOn) {
    ASSERT_EQ(toggle->KnobX(), kOff);
    toggle->Toggle();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, std::vector<bool>{true}) << "the event comes with the tap, not at the end";
    EXPECT_EQ(Slides(), 1);
    EXPECT_TRUE(toggle->IsMoving());
    EXPECT_FLOAT_EQ(toggle->KnobX(), kOff + 5.0f) << "the first step is taken at the tap";

    const int frames = GlideToRest();
    EXPECT_EQ(frames, 11);  // 60 units at 5 a frame, the first at the tap
    // Compared exactly: the knob must be set on its end position and not left at a sum of rounded
    // steps.
    EXPECT_EQ(toggle->KnobX(), kOn);
    EXPECT_FALSE(toggle->IsMoving());
}

TEST_F(ToggleTest, ATapDuringTheGlideTurnsItRound) {
    toggle->Toggle();
    // The tap moves the knob to -25 and three frames take it to about -10, well between both ends.
    engine.RunFrames(3, kFrame);
    const float turnedAt = toggle->KnobX();
    toggle->Toggle();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Unlike the tap that starts a glide, one that turns it round takes no step of its own; the
    // knob moves back with the next frame.
    EXPECT_EQ(toggle->KnobX(), turnedAt) << "only the destination changes at once";
    engine.Frame(kFrame);
    EXPECT_LT(toggle->KnobX(), turnedAt);
    GlideToRest();
    EXPECT_EQ(toggle->KnobX(), kOff);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ToggleTest, SetIsOnGlidesAndRaisesWithoutSoundAndIgnoresTheSameState) {
    toggle->SetIsOn(false);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggle->IsMoving());

    toggle->SetIsOn(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // The sound belongs to the player's tap, so a change made by code stays silent although it
    // raises the same event.
    EXPECT_EQ(Slides(), 0);
    GlideToRest();
    EXPECT_EQ(toggle->KnobX(), kOn);
}

TEST_F(ToggleTest, ADisabledSwitchIsDimmedAndIgnoresTapsAndCodeButNotInit) {
    toggle->SetInteractable(false);
    EXPECT_FLOAT_EQ(track->color.a, 0.4f);
    EXPECT_FLOAT_EQ(knob->color.a, 0.4f);

    toggle->Toggle();
    toggle->SetIsOn(true);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Slides(), 0);

    // Init sets the state even on a disabled switch and raises nothing, so a screen can restore a
    // stored value without setting off its own handler.
    toggle->Init(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->KnobX(), kOn) << "Init places the knob at once";
    EXPECT_TRUE(changes.empty());

    toggle->SetInteractable(true);
    EXPECT_FLOAT_EQ(track->color.a, 1.0f);
    EXPECT_FLOAT_EQ(knob->color.a, 1.0f);
}

TEST_F(ToggleTest, HidingMidGlideLeavesTheKnobAtItsFinalPosition) {
    toggle->Toggle();
    // The knob is at about -5 here, still 35 units from its end.
    engine.RunFrames(4, kFrame);
    ASSERT_TRUE(toggle->IsMoving());
    // Hiding the parent makes the switch inactive too. The glide cannot go on, so the knob jumps
    // to the end it was heading for.
    window->SetActive(false);
    EXPECT_EQ(toggle->KnobX(), kOn);
    EXPECT_FALSE(toggle->IsMoving());
    engine.RunFrames(3, kFrame);
    window->SetActive(true);
    EXPECT_EQ(toggle->KnobX(), kOn);

    // A change while hidden (a resumed board's option) also rests at once.
    window->SetActive(false);
    // No glide can start on a hidden object, so the knob is placed directly.
    toggle->SetIsOn(false);
    EXPECT_EQ(toggle->KnobX(), kOff);
    EXPECT_FALSE(toggle->IsMoving());
    EXPECT_TRUE(engine::Log::Lines().empty()) << "no refused sequence start";
}

TEST_F(ToggleTest, TheStandardSwitchShowsItsStateOnTheTrackFromTheTap) {
    OnOffToggle* made = OnOffToggle::Create("StoryToggle", window->transform(), {0.0f, 0.0f});
    auto* madeTrack = made->gameObject()->GetComponent<engine::Image>();
    made->Init(true);
    EXPECT_EQ(madeTrack->color, made->trackOnColor) << "no art loaded: the flat colour";
    EXPECT_EQ(made->KnobX(), made->onXPos);

    // Dimming and undimming first proves that the full opacity comes back, since the comparison
    // below includes alpha.
    made->SetInteractable(false);
    made->SetInteractable(true);
    made->Toggle();
    EXPECT_EQ(madeTrack->color, made->trackOffColor) << "at the tap, while the knob still glides";
    made->SetInteractable(false);
    made->Init(true);
    EXPECT_FLOAT_EQ(madeTrack->color.a, 0.4f) << "a disabled switch stays dimmed";
    // The track takes the colour of its new state but keeps the dimmed alpha, so both settings
    // must be combined on every change.
    EXPECT_FLOAT_EQ(madeTrack->color.r, made->trackOnColor.r);
}

}  // namespace
}  // namespace game
