// The input snapshot built from raw backend events at the start of each frame.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"

namespace engine {
namespace {

// Pushes raw touch, mouse and key events and checks the snapshot that the next Engine::Frame makes
// of them. Events are taken in the order pushed; moves merge within a frame, but a press and its
// release are spread over two frames so that both can be seen. The tests therefore go in rounds of
// push, one frame, then read. The key name test stands apart and needs no engine.
constexpr float kFrame = 1.0f / 60.0f;

class InputSnapshot : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(InputSnapshot, ATouchGoesThroughItsPhasesWithItsMovement) {
    Input::PushTouchDown(3, {100, 200});
    engine.Frame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a position in the list of current touches, not a finger id: finger 3 is found
    // at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});

    Input::PushTouchMove(3, {110, 190});
    Input::PushTouchMove(3, {130, 180});  // moves merge within a frame
    engine.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the previous frame's position, not from the last move: (130 - 100, 180 - 200)
    // = (30, -20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -20}));

    engine.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::PushTouchUp(3, {130, 180});
    engine.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.Frame(kFrame);
    // A lifted touch stays listed for one frame as Ended and is gone in the next.
    EXPECT_EQ(Input::touchCount(), 0);
}

// Four events pushed together take three frames: first the touch down, then the touch up with the
// key down, then the key up. The release has to wait for its press to be seen, and everything
// queued behind it waits too.
TEST_F(InputSnapshot, ATapWithinOneFrameIsSeenAsDownThenUp) {
    Input::PushTouchDown(0, {10, 10});
    Input::PushTouchUp(0, {10, 10});
    Input::PushKeyDown(KeyCode::Escape);
    Input::PushKeyUp(KeyCode::Escape);
    engine.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "events keep their order: the key waits behind the tap";
    engine.Frame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    engine.Frame(kFrame);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputSnapshot, TheFirstFingerDrivesThePrimaryPointerAndASecondDoesNot) {
    Input::PushTouchDown(0, {10, 20});
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    Input::PushTouchDown(1, {300, 400});
    Input::PushTouchMove(0, {15, 25});
    engine.Frame(kFrame);
    EXPECT_EQ(Input::touchCount(), 2);
    // The second finger must not look like a new press, nor pull the pointer to its own position.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{15, 25}));
    Input::PushTouchUp(1, {300, 400});
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "lifting the second finger keeps the pointer down";
    Input::PushTouchUp(0, {15, 25});
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // In the frame of the release the held state is already false while the up edge is true.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputSnapshot, MouseButtonsKeysAndWheel) {
    Input::PushMouseMove({5, 6});
    Input::PushMouseDown(1, {7, 8});
    Input::PushWheel(1.0f);
    Input::PushWheel(2.0f);
    Input::PushKeyDown(KeyCode::Left);
    Input::PushKeyDown(KeyCode::Left);  // system repeat: still one press
    engine.Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // A button press carries its own position, which replaces that of the earlier move.
    EXPECT_EQ(Input::mousePosition(), (Vector2{7, 8}));
    // Wheel steps within a frame add up, 1 + 2 = 3, and the next frame starts again from 0.
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 3.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Left));
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Left));
    EXPECT_TRUE(Input::GetKey(KeyCode::Left));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "unknown buttons read as up";
}

TEST(KeyNames, EveryKeyHasAName) {
    // Each key's name must lead back to the same key, so two keys sharing a name would fail here
    // as well as a missing one.
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Names beyond those KeyName returns may be accepted, in lower case here; an unknown name
    // gives an empty optional.
    EXPECT_EQ(KeyFromName("enter"), KeyCode::Return);
    EXPECT_FALSE(KeyFromName("hyper").has_value());
}

}  // namespace
}  // namespace engine
