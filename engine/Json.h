#pragma once
// A small JSON value: built by the headless dump, parsed from script values and
// compared by `expect`. Objects keep their keys in insertion order so a dump reads
// in the order it was written, with an index so that setting or finding a key
// does not walk the object. The text is read and written by the JSON library.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    Json(int n) : value_(static_cast<double>(n)) {}
    Json(long n) : value_(static_cast<double>(n)) {}
    Json(long long n) : value_(static_cast<double>(n)) {}
    Json(unsigned n) : value_(static_cast<double>(n)) {}
    Json(unsigned long n) : value_(static_cast<double>(n)) {}
    Json(double n) : value_(n) {}
    Json(float n) : value_(static_cast<double>(n)) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(std::string_view s) : value_(std::string(s)) {}
    Json(Array a) : value_(std::move(a)) {}

    [[nodiscard]] static Json MakeArray() { return Json(Array{}); }
    [[nodiscard]] static Json MakeObject();

    [[nodiscard]] Type type() const { return static_cast<Type>(value_.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isNumber() const { return type() == Type::Number; }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // Typed reads; the wrong type gives the fallback.
    [[nodiscard]] bool AsBool(bool fallback = false) const;
    [[nodiscard]] double AsNumber(double fallback = 0.0) const;
    [[nodiscard]] const std::string& AsString() const;  // empty unless a string
    [[nodiscard]] const Array& AsArray() const;          // empty unless an array
    [[nodiscard]] const Object& AsObject() const;        // empty unless an object

    // Arrays: append. A null value becomes an empty array first.
    Json& Push(Json value);
    // Objects: set a member (replacing one of the same key) and return it. A null
    // value becomes an empty object first.
    Json& Set(std::string_view key, Json value);
    [[nodiscard]] const Json* Find(std::string_view key) const;
    [[nodiscard]] std::size_t size() const;

    // A dotted path: object keys, or array indices in decimal ("board.cursor.0").
    // Null when any step does not exist. An empty path is the value itself.
    [[nodiscard]] const Json* At(std::string_view path) const;

    // Compact text on one line (no spaces). Integral numbers print without a
    // fraction; others with the shortest text that reads back the same.
    [[nodiscard]] std::string Serialize() const;
    // Strict JSON text (one value, surrounding white space allowed). nullopt and
    // a message on any error.
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // Equality of value: numbers by value, objects regardless of key order.
    friend bool operator==(const Json& a, const Json& b);

private:
    // An object's members in insertion order and where each key sits.
    struct Members {
        Object items;
        std::unordered_map<std::string, std::size_t> index;
    };

    explicit Json(Members m) : value_(std::move(m)) {}

    std::variant<std::monostate, bool, double, std::string, Array, Members> value_;
};

}  // namespace engine
