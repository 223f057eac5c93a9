#pragma once
// A parsed headless script: one line per step, each line one action or, for
// input joined with " ; ", several actions of the same frame.

#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

// A screen point: pixels (origin bottom-left), the centre of a named object
// ("@Name", "@Parent/Child"), or the centre of a board cell.
struct ScriptPoint {
    enum class Kind { Pixels, Object, Cell };
    Kind kind = Kind::Pixels;
    float x = 0.0f;
    float y = 0.0f;
    std::string object;  // Kind::Object: the names from the top, split on '/'
    int cellX = 0;
    int cellY = 0;
};

enum class ExpectOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

struct ScriptAction {
    enum class Kind {
        Down, Move, Up, Tap,                  // touches
        KeyDown, KeyUp, KeyPress, Wheel,      // keys and the mouse wheel
        Pause, Resume, Quit,                  // the app's events
        WaitFrames, WaitSeconds,              // time
        Screenshot, Dump, Expect,             // queries: they take no frame
    };
    Kind kind = Kind::WaitFrames;
    int touch = 0;            // Down, Move, Up
    ScriptPoint point;        // Down, Move, Up, Tap, Wheel
    std::string key;          // Key*: a name of the key list ("escape", "z", ...)
    bool ctrl = false;        // Key*: the control key held ("ctrl+z")
    int notches = 0;          // Wheel: up positive
    long long frames = 0;     // WaitFrames
    double seconds = 0.0;     // WaitSeconds
    std::string name;         // Screenshot: picture name; Dump: file (empty: standard output); Expect: path
    ExpectOp op = ExpectOp::Equal;
    Json value;               // Expect

    // Input and app events: they take the frame they are given in.
    [[nodiscard]] bool isInput() const { return kind <= Kind::Quit; }
    // Tap and key press: down on one frame, up on the next.
    [[nodiscard]] bool isTwoFrame() const { return kind == Kind::Tap || kind == Kind::KeyPress; }
};

struct ScriptLine {
    int number = 0;    // 1-based line of the file
    std::string text;  // as written, without its comment
    std::vector<ScriptAction> actions;
};

struct Script {
    std::vector<ScriptLine> lines;
};

}  // namespace engine
