/*
 * Turns JSON text into Json values and back, and implements reading, editing, path lookup and
 * comparison of values. Parsing is one pass of recursive descent: ParseDocument calls ParseValue,
 * which picks a routine by the next character, and arrays and objects call ParseValue again one
 * level deeper. The routines share a byte offset and the first error message, and a failure at any
 * depth unwinds as an empty optional. Serializing walks the tree in the same way and appends to
 * one string. Typed reads fall back on a type mismatch, while Push and Set throw.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// AsString, AsArray and AsObject return references, so a type mismatch needs an object that
// outlives the call; these shared empty ones serve for that.
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

// Encodes one code point as UTF-8, six bits in each byte after the first. For example 0xE9 takes
// the two-byte branch: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9.
// Surrogates must not get here; ParseString combines or rejects them first.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        // The control test below needs the unsigned value: where char is signed, UTF-8 bytes from
        // 0x80 up are negative and would count as less than 0x20.
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double n) {
    // JSON has no spelling for infinity or NaN, so both become null and read back as null, not as
    // a number.
    if (!std::isfinite(n)) {
        out += "null";
        return;
    }
    char buf[32];
    // The bound keeps the cast to long long from overflowing: 3.0 prints as 3, while 1e15 falls
    // through to to_chars and prints as 1e+15.
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
        out += buf;
        return;
    }
    // to_chars writes no terminating zero, so the length comes from result.ptr. The shortest form
    // of a double needs at most 24 characters, so it fits the buffer.
    auto result = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, result.ptr);
}

// Good for one parse, since pos_ and error_ are not reset. The text is only viewed and must stay
// alive meanwhile; parsed strings are copied, so the result may outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Parses one value and lets only white space follow it: "1 2" yields a value, which is then
    // dropped with an error at offset 2. On success *error is left untouched.
    std::optional<Json> ParseDocument(std::string* error) {
        std::optional<Json> value = ParseValue(0);
        if (value) {
            SkipSpace();
            if (pos_ != text_.size()) {
                value.reset();
                Fail("unexpected text after the value");
            }
        }
        if (!value && error) *error = error_ + " at offset " + std::to_string(pos_);
        return value;
    }

private:
    // Bounds the recursion, so deeply nested input gives an error instead of exhausting the stack.
    // The outermost value has depth 0; depth 256 still passes and 257 fails.
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    // Keeps only the first message. Returns false so that the bool routines can return it
    // directly; those that return an optional need their own return after it.
    bool Fail(const char* message) {
        if (error_.empty()) error_ = message;
        return false;
    }
    bool Literal(std::string_view word) {
        // substr clamps at the end of the text, so a cut-off "tru" compares unequal. Letters after
        // a whole word are left to the caller: "nullx" fails at the x.
        if (text_.substr(pos_, word.size()) != word) return Fail("unknown literal");
        pos_ += word.size();
        return true;
    }

    // Each routine is entered with pos_ still on the character that selected it. Unrecognised
    // characters go to ParseNumber, which reports them as not a value.
    std::optional<Json> ParseValue(int depth) {
        if (depth > kMaxDepth) {
            Fail("nested too deeply");
            return std::nullopt;
        }
        SkipSpace();
        if (pos_ >= text_.size()) {
            Fail("unexpected end of text");
            return std::nullopt;
        }
        char c = text_[pos_];
        switch (c) {
            case 'n': if (Literal("null")) return Json(nullptr); return std::nullopt;
            case 't': if (Literal("true")) return Json(true); return std::nullopt;
            case 'f': if (Literal("false")) return Json(false); return std::nullopt;
            case '"': {
                std::string s;
                if (!ParseString(s)) return std::nullopt;
                return Json(std::move(s));
            }
            case '[': return ParseArray(depth);
            case '{': return ParseObject(depth);
            default: return ParseNumber();
        }
    }

    // Checks the grammar by hand, because strtod alone would also take "+1", ".5" or "inf". For
    // "-12.5e3" it passes the sign, 12, .5 and e3, then converts exactly that span to -12500.
    std::optional<Json> ParseNumber() {
        std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        auto digits = [&] {
            std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ - from;
        };
        std::size_t intStart = pos_;
        std::size_t intDigits = digits();
        if (intDigits == 0) {
            Fail("not a value");
            return std::nullopt;
        }
        // "0" and "0.5" have one integer digit and pass; "01" has two and starts with 0, so it
        // fails.
        if (intDigits > 1 && text_[intStart] == '0') {
            Fail("leading zero in a number");
            return std::nullopt;
        }
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (digits() == 0) {
                Fail("digits expected after the decimal point");
                return std::nullopt;
            }
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (digits() == 0) {
                Fail("digits expected in the exponent");
                return std::nullopt;
            }
        }
        // strtod needs a terminated string, which a view into the text can't give.
        std::string number(text_.substr(start, pos_ - start));
        return Json(std::strtod(number.c_str(), nullptr));
    }

    // Shifts in four bits per digit, so 00e9 gives 0xE9. The length is checked once up front,
    // which lets the loop index without further tests.
    bool ParseHex4(unsigned& code) {
        if (pos_ + 4 > text_.size()) return Fail("short \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char h = text_[pos_++];
            code <<= 4;
            if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
            else return Fail("bad \\u escape");
        }
        return true;
    }

    // Starts with pos_ on the opening quote and ends just past the closing one. It appends to out,
    // so out must come in empty; after a failure it holds a partial text.
    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (pos_ >= text_.size()) return Fail("unterminated string");
            char c = text_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return Fail("unterminated string");
            char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    if (!ParseHex4(code)) return false;
                    if (code >= 0xD800 && code < 0xDC00) {
                        unsigned low = 0;
                        if (text_.substr(pos_, 2) != "\\u") return Fail("lone surrogate");
                        pos_ += 2;
                        if (!ParseHex4(low)) return false;
                        if (low < 0xDC00 || low >= 0xE000) return Fail("lone surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return Fail("lone surrogate");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default: return Fail("bad escape");
            }
        }
    }

    std::optional<Json> ParseArray(int depth) {
        ++pos_;
        Json array = Json::MakeArray();
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return array;
        }
        while (true) {
            // A value must follow each comma: in "[1,]" ParseValue meets the bracket and fails
            // with "not a value".
            std::optional<Json> item = ParseValue(depth + 1);
            if (!item) return std::nullopt;
            array.Push(std::move(*item));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return array;
            }
            Fail("',' or ']' expected");
            return std::nullopt;
        }
    }

    std::optional<Json> ParseObject(int depth) {
        ++pos_;
        Json object = Json::MakeObject();
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return object;
        }
        while (true) {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                Fail("a key in quotes expected");
                return std::nullopt;
            }
            std::string key;
            if (!ParseString(key)) return std::nullopt;
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != ':') {
                Fail("':' expected");
                return std::nullopt;
            }
            ++pos_;
            std::optional<Json> item = ParseValue(depth + 1);
            if (!item) return std::nullopt;
            // Set replaces an existing key, so a repeated key keeps its first position and takes
            // the last value: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
            object.Set(key, std::move(*item));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return object;
            }
            Fail("',' or '}' expected");
            return std::nullopt;
        }
    }

    std::string_view text_;
    // Never passes text_.size(); the substr calls rely on this, since they throw for a start
    // beyond the end.
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

Json Json::MakeObject() { return Json(Object{}); }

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
    const Object* o = std::get_if<Object>(&value_);
    return o ? *o : kEmptyObject;
}

// Throws std::bad_variant_access if the value is neither null nor an array. A later Push may
// reallocate the vector, so don't hold the returned reference across it.
Json& Json::Push(Json value) {
    if (isNull()) value_ = Array{};
    auto& array = std::get<Array>(value_);
    array.push_back(std::move(value));
    return array.back();
}

// The linear search keeps keys unique, on which operator== relies. Throws like Push on a wrong
// type, and adding another member may invalidate the returned reference.
Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) value_ = Object{};
    auto& object = std::get<Object>(value_);
    for (Member& member : object) {
        if (member.first == key) {
            member.second = std::move(value);
            return member.second;
        }
    }
    object.emplace_back(std::string(key), std::move(value));
    return object.back().second;
}

// AsObject is empty for other types, so the result there is null. The pointer leads into this
// value and may dangle once members are added.
const Json* Json::Find(std::string_view key) const {
    for (const Member& member : AsObject()) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

std::size_t Json::size() const {
    if (isArray()) return AsArray().size();
    if (isObject()) return AsObject().size();
    return 0;
}

// Takes one step per dot: "board.cursor.0" finds board, then cursor, then item 0 of that array. A
// key that itself contains a dot can't be reached.
const Json* Json::At(std::string_view path) const {
    const Json* node = this;
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        // step still views the old text, so path may move on first. The npos case stands apart
        // because npos + 1 wraps to 0, which would repeat the last step instead of ending the
        // loop.
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        if (node->isObject()) {
            node = node->Find(step);
        } else if (node->isArray()) {
            std::size_t index = 0;
            // The whole step must be a number in range: "1x" stops early at the x, "-1" doesn't
            // parse as unsigned, and an overflow sets ec, so all three give null.
            auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
            if (ec != std::errc{} || end != step.data() + step.size() || step.empty() ||
                index >= node->AsArray().size()) {
                return nullptr;
            }
            node = &node->AsArray()[index];
        } else {
            return nullptr;
        }
        if (!node) return nullptr;
    }
    return node;
}

std::string Json::Serialize() const {
    std::string out;
    SerializeTo(out);
    return out;
}

// Nested values append to the same string, so no temporary text is built per level. Recursion is
// as deep as the tree.
void Json::SerializeTo(std::string& out) const {
    switch (type()) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += AsBool() ? "true" : "false"; break;
        case Type::Number: AppendNumber(out, AsNumber()); break;
        case Type::String: AppendQuoted(out, AsString()); break;
        case Type::Array: {
            out += '[';
            bool first = true;
            for (const Json& item : AsArray()) {
                if (!first) out += ',';
                first = false;
                item.SerializeTo(out);
            }
            out += ']';
            break;
        }
        case Type::Object: {
            out += '{';
            bool first = true;
            for (const Member& member : AsObject()) {
                if (!first) out += ',';
                first = false;
                AppendQuoted(out, member.first);
                out += ':';
                member.second.SerializeTo(out);
            }
            out += '}';
            break;
        }
    }
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    return Parser(text).ParseDocument(error);
}

// With equal sizes and unique keys, it is enough to find each member of a in b; no second pass
// from b is needed. Numbers compare as doubles, so NaN is unequal even to itself.
bool operator==(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::Type::Null: return true;
        case Json::Type::Bool: return a.AsBool() == b.AsBool();
        case Json::Type::Number: return a.AsNumber() == b.AsNumber();
        case Json::Type::String: return a.AsString() == b.AsString();
        case Json::Type::Array: return a.AsArray() == b.AsArray();
        case Json::Type::Object: {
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
