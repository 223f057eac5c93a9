#pragma once
// Reads the headless script language:
//
//   wait N | wait Ns                frames, or seconds of game time
//   down ID POINT | move ID POINT | up ID POINT
//   tap POINT                       touch 0 down, and up on the next frame
//   key down|up|press NAME          NAME from the key list, "ctrl+" in front for control
//   wheel N POINT                   mouse wheel notches, up positive
//   pause | resume | quit           the app's events
//   screenshot NAME | dump [FILE] | expect PATH OP VALUE
//   POINT := X Y | @NAME | @A/B | cell X Y
//
// "#" starts a comment (at the start of a line, or after white space outside a
// quoted text); blank lines are skipped. Input lines joined by " ; " share a frame.

#include <optional>
#include <string>
#include <string_view>

#include "engine/headless/Script.h"

namespace engine {

struct ScriptError {
    int line = 0;
    std::string text;
    std::string message;

    // "line 3: tap @: an object name is expected after @"
    [[nodiscard]] std::string Describe() const;
};

class ScriptParser {
public:
    // The whole script, or the first error.
    [[nodiscard]] static std::optional<Script> Parse(std::string_view source, ScriptError* error);

    // The names "key" lines accept.
    [[nodiscard]] static bool IsKeyName(std::string_view name);
};

}  // namespace engine
