// Window events as the game sees them: the mouse as pointer and touch 0, real
// fingers as touches 1, 2, ..., keys, and the app's pause and quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/sdl/WindowInput.h"

namespace engine {
namespace {

// Builds SDL events by hand, hands them straight to WindowInput::Handle and reads the outcome from
// Input, so neither a window nor SDL's queue is involved. Handle passes presses and moves on to
// the engine, and a Frame must run before Input shows them. Down, up and touch phases belong to
// single frames, so each check directly follows its Frame. Pauses and screenshots go through hooks
// instead, which the fixture records in its members.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window, not as pixels. The default device is
// merely an id other than SDL_MOUSE_TOUCHID, so the finger counts as a real one.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// SDL sends all window changes under one event type; the kind of change sits in window.event.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        Log::SetEcho(false);
        WindowInput::Hooks hooks;
        // A 100 x 200 window shown 1:1: y flips, fingers come as fractions.
        hooks.toScreen = [](float x, float y, bool fractions) {
            // SDL counts y from the top and the game from the bottom. Mouse (10, 50) becomes (10,
            // 150), and finger (0.1, 0.25) lands on the same point: 0.1 * 100 = 10 and 200 - 0.25
            // * 200 = 150.
            return fractions ? Vector2{x * 100.0f, 200.0f - y * 200.0f} : Vector2{x, 200.0f - y};
        };
        // The hooks capture this, so input must not outlive the fixture; being its member, it
        // cannot.
        hooks.pause = [this](bool paused) { pauses.push_back(paused); };
        hooks.screenshot = [this] { ++screenshots; };
        input = std::make_unique<WindowInput>(std::move(hooks));
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }

    Engine engine;
    std::unique_ptr<WindowInput> input;
    std::vector<bool> pauses;
    int screenshots = 0;
};

TEST_F(WindowInputTest, TheLeftButtonIsThePointerAndTouchZero) {
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 50));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 150}));

    // The zeroed event leaves which at 0, so this motion is not taken for one that SDL made from a
    // finger.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 50;
    input->Handle(motion);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 150}));

    input->Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 50));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed for the frame that reports its end and is gone in the next.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// SDL can make mouse events out of touches and touches out of mouse events, marking them with
// special ids. Taking both would count one press twice. Of the three events here only the right
// button gets through, as button 1.
TEST_F(WindowInputTest, TheRightButtonIsNoTouchAndMadeUpEventsAreIgnored) {
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
    input->Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));  // from a finger
    input->Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));              // from the mouse
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, FingersAreNumberedFromOneAndTheirNumbersReused) {
    input->Handle(Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.25f));
    input->Handle(Finger(SDL_FINGERDOWN, 1002, 0.9f, 0.75f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The index into the touches and the finger's number are different things: index 0 holds
    // finger 1, as number 0 is kept for the mouse.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 150}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{90, 50}));

    input->Handle(Finger(SDL_FINGERUP, 1001, 0.1f, 0.25f));
    // This frame reports the end of finger 1001. Only after it is number 1 free for the next
    // finger, and 1002 moves up to index 0 while keeping number 2.
    Frame();
    input->Handle(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));
    input->Handle(Finger(SDL_FINGERMOTION, 1002, 0.8f, 0.75f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1) << "the freed number is taken again";
}

TEST_F(WindowInputTest, KeysMapToTheGamesKeys) {
    struct Case {
        SDL_Keycode key;
        KeyCode expected;
    };
    // Several keys may share one game key, such as Escape and the Back key. Each case is released
    // before the next begins, so the second one is a fresh press.
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
                          {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_EQUALS, KeyCode::Plus}, {SDLK_RCTRL, KeyCode::Ctrl},
                          {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_z, KeyCode::Z}};
    for (const Case& c : cases) {
        input->Handle(Key(SDL_KEYDOWN, c.key));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.expected)) << KeyName(c.expected);
        input->Handle(Key(SDL_KEYUP, c.key));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.expected)) << KeyName(c.expected);
    }
    // A key the game has no use for gives an empty optional.
    EXPECT_FALSE(WindowInput::KeyOf(SDLK_q).has_value());

    input->Handle(Key(SDL_KEYDOWN, SDLK_F12));
    input->Handle(Key(SDL_KEYDOWN, SDLK_F12, 1));  // the system's repeat
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));
    // Two key-down events came in, but the one marked as a repeat asks for no second screenshot.
    EXPECT_EQ(screenshots, 1);
}

TEST_F(WindowInputTest, FocusAndMinimisingPauseOnceAndClosingQuits) {
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        EXPECT_TRUE(input->Handle(WindowEvent(what)));
    }
    // Only changes reach the hook. Focus lost pauses, minimised changes nothing, restored resumes,
    // focus gained changes nothing, and the last loss pauses again.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(input->paused());

    // A false result from Handle is the sign to end the app; the focus events above returned true.
    EXPECT_FALSE(input->Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input->Handle(quit));
}

}  // namespace
}  // namespace engine
