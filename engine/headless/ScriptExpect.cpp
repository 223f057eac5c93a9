/*
 * Judges one comparison between a value found in a dump and the value written in a script, and
 * converts operators and values from and to text. Holds first brings the two sides to comparable
 * types, settles equality itself, then hands containment and ordering to the file-local helpers.
 * No state is kept between calls, and one table pairs operator spellings with their meanings for
 * lookups in both directions.
 */
#include "engine/headless/ScriptExpect.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, ExpectOp>, 7> kOps{{
    {"==", ExpectOp::Equal},
    {"!=", ExpectOp::NotEqual},
    {"<", ExpectOp::Less},
    {"<=", ExpectOp::LessEqual},
    {">", ExpectOp::Greater},
    {">=", ExpectOp::GreaterEqual},
    {"contains", ExpectOp::Contains},
}};

// Every member of `part` is in `whole` with an equal value.
bool HasMembers(const Json& whole, const Json& part) {
    if (!whole.isObject() || !part.isObject()) return false;
    for (const Json::Member& member : part.AsObject()) {
        const Json* found = whole.Find(member.first);
        // Only the outer object may have extra members; a member's own value has to match in full.
        if (!found || !(*found == member.second)) return false;
    }
    return true;
}

bool Contains(const Json& actual, const Json& expected) {
    switch (actual.type()) {
        case Json::Type::String:
            return expected.isString() && actual.AsString().find(expected.AsString()) != std::string::npos;
        case Json::Type::Array:
            for (const Json& item : actual.AsArray()) {
                // An object element may match in part: [{"id":1,"hp":5}] contains {"id":1}.
                if (item == expected || (expected.isObject() && HasMembers(item, expected))) return true;
            }
            return false;
        case Json::Type::Object:
            if (expected.isString()) return actual.Find(expected.AsString()) != nullptr;
            return HasMembers(actual, expected);
        default:
            return false;
    }
}

// -1, 0, 1, or nullopt when the two cannot be ordered.
std::optional<int> Order(const Json& a, const Json& b) {
    if (a.isNumber() && b.isNumber()) {
        double x = a.AsNumber(), y = b.AsNumber();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.isString() && b.isString()) {
        int c = a.AsString().compare(b.AsString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

}  // namespace

bool ScriptExpect::Holds(const Json* actual, ExpectOp op, const Json& value) {
    static const Json kNull;
    // A text in the dump is compared with the value as text: a board state of
    // digits ("1200") is meant as text even when written without quotes.
    const Json expected =
        actual && actual->isString() && (value.isNumber() || value.isBool()) ? Json(value.Serialize()) : value;
    if (op == ExpectOp::Equal) return (actual ? *actual : kNull) == expected;
    // The exact opposite of Equal, so a missing path satisfies != for every value except null.
    if (op == ExpectOp::NotEqual) return !((actual ? *actual : kNull) == expected);
    if (!actual) return false;
    if (op == ExpectOp::Contains) return Contains(*actual, expected);
    // Two texts are ordered byte by byte even if they look like numbers: "900" against 1200
    // becomes "900" against "1200", and since '9' sorts after '1', "less" is false.
    std::optional<int> order = Order(*actual, expected);
    if (!order) return false;
    switch (op) {
        case ExpectOp::Less: return *order < 0;
        case ExpectOp::LessEqual: return *order <= 0;
        case ExpectOp::Greater: return *order > 0;
        case ExpectOp::GreaterEqual: return *order >= 0;
        default: return false;
    }
}

std::optional<ExpectOp> ScriptExpect::OpFromText(std::string_view text) {
    for (const auto& [name, op] : kOps) {
        if (name == text) return op;
    }
    return std::nullopt;
}

const char* ScriptExpect::OpText(ExpectOp op) {
    for (const auto& [name, value] : kOps) {
        // data() can serve as a C string here because the table's names are views of whole string
        // literals.
        if (value == op) return name.data();
    }
    return "?";
}

Json ScriptExpect::ReadValue(std::string_view text) {
    // An unquoted 12 becomes a number, "12" in quotes a text, and a bare word that is not JSON is
    // kept as it is written.
    if (std::optional<Json> value = Json::Parse(text)) return std::move(*value);
    return Json(text);
}

std::string ScriptExpect::Show(const Json* actual) { return actual ? actual->Serialize() : "missing"; }

}  // namespace engine
