#pragma once
// The comparison of an `expect` line: a value found in the dump against the
// value written in the script.
//
//   == !=          equal JSON values (numbers by value, objects in any key order)
//   < <= > >=      two numbers, or two texts in byte order; false for anything else
//   contains       a text holds the text; an array holds an equal element (or, for an
//                  object, one that has every member given); an object has the key
//                  (or every member given)
//
// A path that is not in the dump (null `actual`) equals only null. A text in the
// dump meets a number or boolean as the text it is written with ("1200").

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/headless/Script.h"

namespace engine {

class ScriptExpect {
public:
    [[nodiscard]] static bool Holds(const Json* actual, ExpectOp op, const Json& value);
    [[nodiscard]] static std::optional<ExpectOp> OpFromText(std::string_view text);
    [[nodiscard]] static const char* OpText(ExpectOp op);
    // The script's VALUE: JSON when it parses, else the plain text.
    [[nodiscard]] static Json ReadValue(std::string_view text);
    // The actual value as the failure message shows it ("missing" for no value).
    [[nodiscard]] static std::string Show(const Json* actual);
};

}  // namespace engine
