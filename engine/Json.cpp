/*
 * Converts between JSON text and the engine's Json value, and implements that value's reads, edits
 * and comparison. Parsing feeds the library's parser events to TreeBuilder, which grows the tree
 * in place; serializing copies the tree into a library value and dumps it. Reads of the wrong type
 * fall back quietly, while Push and Set throw std::bad_variant_access on a value that is neither
 * null nor their own container. An object pairs a member list with a key index, and Set keeps the
 * two in step.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Reads of the wrong type return references to these, so the caller gets a valid empty value
// without an allocation.
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

// Builds our value tree straight from the library's parser events, with a
// stack of open containers instead of recursion, so deep text can't overflow.
class TreeBuilder : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    // Up to 256 containers may be open at once; the 257th is refused. The cap also bounds the
    // recursion in ToLibrary and operator== for parsed values, though not for trees built with
    // Push and Set.
    static constexpr std::size_t kMaxDepth = 256;

    std::optional<Json> root;
    std::string error;

    bool null() override { return Add(Json(nullptr)); }
    bool boolean(bool value) override { return Add(Json(value)); }
    // Every number is stored as a double, so integers beyond 2^53 may be rounded: 9007199254740993
    // becomes 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add(Json(static_cast<double>(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Json(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(string_t& value) override {
        // One pending key is enough despite nesting: a container is placed under its key when it
        // opens, before any inner key overwrites this.
        key_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // The library's text reads "[json.exception.parse_error.101] parse error at ...".
        if (std::size_t close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        error = what + " (offset " + std::to_string(position) + ")";
        return false;
    }

private:
    bool Fail(const char* message) {
        error = message;
        return false;
    }
    // Puts a finished value where it belongs: the open container, or the root.
    Json* Place(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &*root;
        }
        // Pointers in open_ stay valid although Push and Set may reallocate a parent's storage. A
        // parent receives nothing more while its child is open, so only closed siblings are ever
        // moved.
        Json& parent = *open_.back();
        // A repeated key replaces the earlier value but keeps its position: {"a":1,"b":2,"a":3}
        // yields a=3, then b=2.
        return parent.isArray() ? &parent.Push(std::move(value)) : &parent.Set(key_, std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (open_.size() >= kMaxDepth) return Fail("nested too deeply");
        // The container is placed while still empty and filled through this pointer, so closing it
        // needs no further move.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

nlohmann::ordered_json ToLibrary(const Json& value) {
    switch (value.type()) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Bool: return value.AsBool();
        case Json::Type::Number: {
            const double n = value.AsNumber();
            // JSON has no NaN or infinity, so these are written as null and do not read back as
            // numbers.
            if (!std::isfinite(n)) return nullptr;
            // Whole numbers print without a fraction.
            if (n == std::floor(n) && std::fabs(n) < 1e15) return static_cast<std::int64_t>(n);
            // Fractions and magnitudes from 1e15 up stay doubles in the library's own format; 3.0
            // has already left above as the integer 3.
            return n;
        }
        case Json::Type::String: return value.AsString();
        case Json::Type::Array: {
            nlohmann::ordered_json out = nlohmann::ordered_json::array();
            for (const Json& item : value.AsArray()) out.push_back(ToLibrary(item));
            return out;
        }
        case Json::Type::Object: {
            nlohmann::ordered_json out = nlohmann::ordered_json::object();
            // Our keys are unique already: append rather than look each one up.
            for (const Json::Member& member : value.AsObject()) {
                out.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(member.first, ToLibrary(member.second));
            }
            return out;
        }
    }
    return nullptr;
}

}  // namespace

Json Json::MakeObject() { return Json(Members{}); }

bool Json::AsBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&value_);
    return b ? *b : fallback;
}

double Json::AsNumber(double fallback) const {
    const double* n = std::get_if<double>(&value_);
    return n ? *n : fallback;
}

const std::string& Json::AsString() const {
    const std::string* s = std::get_if<std::string>(&value_);
    return s ? *s : kEmptyString;
}

const Json::Array& Json::AsArray() const {
    const Array* a = std::get_if<Array>(&value_);
    return a ? *a : kEmptyArray;
}

const Json::Object& Json::AsObject() const {
    const Members* o = std::get_if<Members>(&value_);
    // Only the member list is exposed, and as const, so callers cannot put it out of step with the
    // index.
    return o ? o->items : kEmptyObject;
}

Json& Json::Push(Json value) {
    if (isNull()) value_ = Array{};
    auto& array = std::get<Array>(value_);
    array.push_back(std::move(value));
    // The reference lasts until the next Push, which may reallocate the array.
    return array.back();
}

Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) value_ = Members{};
    auto& object = std::get<Members>(value_);
    // The index holds positions rather than pointers, so they survive growth of the list and
    // copying of the whole value. With "a" and "b" present, a new "c" is given position 2, which
    // is where the append below puts it; setting "a" again finds position 0 and leaves the size at
    // 2.
    auto [slot, added] = object.index.try_emplace(std::string(key), object.items.size());
    if (!added) {
        object.items[slot->second].second = std::move(value);
        return object.items[slot->second].second;
    }
    object.items.emplace_back(std::string(key), std::move(value));
    return object.items.back().second;
}

const Json* Json::Find(std::string_view key) const {
    const Members* object = std::get_if<Members>(&value_);
    if (!object) return nullptr;
    auto found = object->index.find(std::string(key));
    return found == object->index.end() ? nullptr : &object->items[found->second].second;
}

std::size_t Json::size() const {
    if (isArray()) return AsArray().size();
    if (isObject()) return AsObject().size();
    // Strings count as 0 too, not as their length.
    return 0;
}

const Json* Json::At(std::string_view path) const {
    const Json* node = this;
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        // "board.cursor.0" yields "board", then "cursor", then "0". A key that itself contains a
        // dot cannot be reached this way, and a trailing dot adds no step.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        if (node->isObject()) {
            node = node->Find(step);
        } else if (node->isArray()) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be digits within range: "1x", "-1" and an empty step all give
            // null.
            if (ec != std::errc{} || end != step.data() + step.size() || step.empty() ||
                index >= node->AsArray().size()) {
                return nullptr;
            }
            node = &node->AsArray()[index];
        } else {
            return nullptr;
        }
        // Find returns null for a missing key; stopping here keeps the next round from
        // dereferencing it.
        if (!node) return nullptr;
    }
    return node;
}

std::string Json::Serialize() const {
    // Bytes that are not UTF-8 come out as U+FFFD rather than failing the dump.
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    const bool ok = nlohmann::ordered_json::sax_parse(text, &builder);
    // A failed parse may leave a partial tree in root, so ok is checked as well. The caller's
    // error string is written only on failure.
    if (!ok || !builder.root) {
        if (error) *error = builder.error.empty() ? std::string("not JSON text") : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

bool operator==(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::Type::Null: return true;
        case Json::Type::Bool: return a.AsBool() == b.AsBool();
        // Plain double comparison: 0.0 equals -0.0, and NaN equals nothing, itself included.
        case Json::Type::Number: return a.AsNumber() == b.AsNumber();
        case Json::Type::String: return a.AsString() == b.AsString();
        case Json::Type::Array: return a.AsArray() == b.AsArray();
        case Json::Type::Object: {
            // Keys are unique within an object, so equal sizes plus every member of a being found
            // in b proves equality without a second pass from b.
            if (a.size() != b.size()) return false;
            for (const Json::Member& member : a.AsObject()) {
                const Json* other = b.Find(member.first);
                if (!other || !(*other == member.second)) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine
