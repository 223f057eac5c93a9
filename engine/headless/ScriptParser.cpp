/*
 * Turns script text into checked actions, stopping at the first error. Parse cuts the source into
 * lines, strips comments, splits each line at " ; " and hands every part to LineParser::Action,
 * which reads the verb and passes the remaining words to a helper such as Wait, Point or Key. The
 * pieces are views into the source, so it must stay alive during the call; the names an action
 * keeps are copied. Failure travels through one shared message, and Parse takes an empty message
 * as success.
 */
#include "engine/headless/ScriptParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/headless/ScriptExpect.h"

namespace engine {
namespace {

// The size must match the list: a larger one would leave empty entries at the end, and IsKeyName
// would then accept a key line without a name.
constexpr std::array<std::string_view, 19> kKeyNames{
    "escape", "back", "a",    "left",     "right", "up",   "down", "space", "enter",
    "z",      "x",    "c",    "pageup",   "pagedown", "f12", "plus", "minus", "y", "f1",
};

// '\r' counts as space so that files with CRLF line ends read the same: Parse cuts at '\n' and
// Trim removes the rest.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The line without its comment: "#" at the start or after white space, outside
// a quoted text.
std::string_view StripComment(std::string_view line) {
    // A backslash inside quotes skips the next character, so an escaped quote does not end the
    // text. In: expect a == "x # y" # note, the cut falls at the second '#'.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits on " ; " outside quoted texts.
std::vector<std::string_view> SplitGroup(std::string_view line) {
    // White space is needed on both sides, so "a;b" stays one part. "a ; ; b" gives "a", "" and
    // "b"; the empty part is kept so that Parse can report it.
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';' && i > 0 && IsSpace(line[i - 1]) && i + 1 < line.size() && IsSpace(line[i + 1])) {
            parts.push_back(Trim(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    parts.push_back(Trim(line.substr(start)));
    return parts;
}

// Reads words off the front of a text.
class Words {
public:
    explicit Words(std::string_view text) : rest_(Trim(text)) {}

    // Trims what follows the word, so rest_ is either empty or starts with a word. At the end of
    // the text it gives an empty view, which callers test or ReadNumber refuses.
    std::string_view Next() {
        std::size_t end = 0;
        while (end < rest_.size() && !IsSpace(rest_[end])) ++end;
        std::string_view word = rest_.substr(0, end);
        rest_ = Trim(rest_.substr(end));
        return word;
    }
    [[nodiscard]] std::string_view Rest() const { return rest_; }
    [[nodiscard]] bool empty() const { return rest_.empty(); }
    void Clear() { rest_ = {}; }

private:
    std::string_view rest_;
};

// True only when the whole word is a number that fits T: "12px", an overflow, or "1.5" for an int
// give false. value may be written even then, so the action must be dropped on failure.
template <class T>
bool ReadNumber(std::string_view word, T& value) {
    if (word.empty()) return false;
    // from_chars takes a minus sign but no plus.
    if (word.front() == '+') word.remove_prefix(1);
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which are no use as a time or a coordinate.
        if (ec == std::errc{} && !std::isfinite(value)) return false;
    }
    return ec == std::errc{} && end == word.data() + word.size();
}

// Parses one step of a line. The message belongs to the caller and is not cleared on success, so
// Parse starts each line with an empty one.
class LineParser {
public:
    explicit LineParser(std::string* message) : message_(message) {}

    bool Action(std::string_view text, ScriptAction& action) {
        Words words(text);
        std::string_view verb = words.Next();
        using Kind = ScriptAction::Kind;
        if (verb == "wait") return Wait(words, action);
        if (verb == "down" || verb == "move" || verb == "up") {
            action.kind = verb == "down" ? Kind::Down : (verb == "move" ? Kind::Move : Kind::Up);
            if (!ReadNumber(words.Next(), action.touch) || action.touch < 0 || action.touch > 9) {
                return Fail("a touch id from 0 to 9 is expected");
            }
            return Point(words, action.point);
        }
        if (verb == "tap") {
            action.kind = Kind::Tap;
            return Point(words, action.point);
        }
        if (verb == "key") return Key(words, action);
        if (verb == "wheel") {
            action.kind = Kind::Wheel;
            if (!ReadNumber(words.Next(), action.notches)) return Fail("a whole number of notches is expected");
            return Point(words, action.point);
        }
        if (verb == "pause" || verb == "resume" || verb == "quit") {
            action.kind = verb == "pause" ? Kind::Pause : (verb == "resume" ? Kind::Resume : Kind::Quit);
            return End(words);
        }
        if (verb == "screenshot") {
            action.kind = Kind::Screenshot;
            action.name = std::string(words.Next());
            if (action.name.empty()) return Fail("a picture name is expected");
            if (action.name.find_first_of("/\\") != std::string::npos || action.name == "." || action.name == "..") {
                return Fail("a picture name has no folder in it");
            }
            return End(words);
        }
        if (verb == "dump") {
            action.kind = Kind::Dump;
            // The whole rest is the file name, spaces included, and may be empty, so there is
            // nothing left for End to check.
            action.name = std::string(words.Rest());
            return true;
        }
        if (verb == "expect") return Expect(words, action);
        return Fail("unknown command \"" + std::string(verb) + "\"");
    }

private:
    bool Fail(std::string message) {
        *message_ = std::move(message);
        return false;
    }
    bool End(Words& words) {
        if (!words.empty()) return Fail("unexpected \"" + std::string(words.Rest()) + "\" at the end");
        return true;
    }

    bool Wait(Words& words, ScriptAction& action) {
        std::string_view amount = words.Next();
        // "0.5s" drops its last letter and gives 0.5 seconds; "30" gives 30 frames. "0.5" fails
        // because frames are whole, and a lone "s" because no digits are left.
        if (!amount.empty() && amount.back() == 's') {
            action.kind = ScriptAction::Kind::WaitSeconds;
            if (!ReadNumber(amount.substr(0, amount.size() - 1), action.seconds) || action.seconds < 0.0) {
                return Fail("a number of seconds is expected (wait 0.5s)");
            }
        } else {
            action.kind = ScriptAction::Kind::WaitFrames;
            if (!ReadNumber(amount, action.frames) || action.frames < 0) {
                return Fail("a number of frames or seconds is expected (wait 30, wait 0.5s)");
            }
        }
        return End(words);
    }

    bool Point(Words& words, ScriptPoint& point) {
        std::string_view first = words.Next();
        if (first.empty()) return Fail("a point is expected (X Y, @NAME or cell X Y)");
        if (first.front() == '@') {
            // The name runs to the end of the line, spaces and all.
            std::string name(first.substr(1));
            // Next stopped at the first space, so "@Play Button" arrives as "Play" and "Button"
            // and is joined again; a wider first gap shrinks to one space.
            if (!words.empty()) name += " " + std::string(words.Rest());
            words.Clear();
            point.kind = ScriptPoint::Kind::Object;
            point.object = name;
            if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) {
                return Fail("an object name is expected after @ (@NAME or @PARENT/NAME)");
            }
            return true;
        }
        if (first == "cell") {
            point.kind = ScriptPoint::Kind::Cell;
            if (!ReadNumber(words.Next(), point.cellX) || !ReadNumber(words.Next(), point.cellY)) {
                return Fail("a cell is two whole numbers (cell X Y)");
            }
            return End(words);
        }
        point.kind = ScriptPoint::Kind::Pixels;
        if (!ReadNumber(first, point.x) || !ReadNumber(words.Next(), point.y)) {
            return Fail("a point is expected (X Y, @NAME or cell X Y)");
        }
        return End(words);
    }

    bool Key(Words& words, ScriptAction& action) {
        std::string_view how = words.Next();
        using Kind = ScriptAction::Kind;
        if (how == "down") action.kind = Kind::KeyDown;
        else if (how == "up") action.kind = Kind::KeyUp;
        else if (how == "press") action.kind = Kind::KeyPress;
        else return Fail("key down, key up or key press is expected");
        std::string name;
        // Lower case, because IsKeyName compares exactly. "Ctrl+Z" becomes "ctrl+z", then ctrl =
        // true and key "z"; a bare "ctrl+" leaves an empty name, which is refused.
        for (char c : words.Next()) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.rfind("ctrl+", 0) == 0) {
            action.ctrl = true;
            name.erase(0, 5);
        }
        if (!ScriptParser::IsKeyName(name)) return Fail("unknown key \"" + name + "\"");
        action.key = name;
        return End(words);
    }

    bool Expect(Words& words, ScriptAction& action) {
        action.kind = ScriptAction::Kind::Expect;
        action.name = std::string(words.Next());
        std::string_view op = words.Next();
        // Path and operator are single words; the value is all that is left, so a text with spaces
        // needs no quotes unless it holds a comment mark or a separator.
        std::string_view value = words.Rest();
        if (action.name.empty() || op.empty() || value.empty()) return Fail("expect PATH OP VALUE is expected");
        std::optional<ExpectOp> parsed = ScriptExpect::OpFromText(op);
        if (!parsed) return Fail("unknown comparison \"" + std::string(op) + "\" (== != < <= > >= contains)");
        action.op = *parsed;
        action.value = ScriptExpect::ReadValue(value);
        return true;
    }

    std::string* message_;
};

}  // namespace

std::string ScriptError::Describe() const {
    return "line " + std::to_string(line) + ": " + text + ": " + message;
}

bool ScriptParser::IsKeyName(std::string_view name) {
    for (std::string_view known : kKeyNames) {
        if (known == name) return true;
    }
    return false;
}

std::optional<Script> ScriptParser::Parse(std::string_view source, ScriptError* error) {
    Script script;
    int number = 0;
    for (std::size_t pos = 0; pos <= source.size();) {
        // A last line without a newline makes find return npos, which min turns into the end of
        // the source. An empty source makes one pass over an empty line and gives an empty script,
        // not an error.
        std::size_t eol = std::min(source.find('\n', pos), source.size());
        std::string_view raw = source.substr(pos, eol - pos);
        pos = eol + 1;
        // Counted before blank lines are skipped, so the numbers match the file.
        ++number;
        std::string_view text = Trim(StripComment(raw));
        if (text.empty()) continue;
        ScriptLine line;
        line.number = number;
        line.text = std::string(text);
        std::vector<std::string_view> parts = SplitGroup(text);
        std::string message;
        LineParser parser(&message);
        for (std::string_view part : parts) {
            ScriptAction action;
            if (part.empty()) {
                message = "an empty step between \" ; \"";
            } else if (parser.Action(part, action) && parts.size() > 1 && !action.isInput()) {
                // "down 0 5 5 ; wait 3" ends here, while "wait 3" alone on its line passes.
                message = "only input lines can share a frame with \" ; \"";
            }
            if (!message.empty()) {
                // The error carries the whole line even when one part of several failed. Lines
                // parsed so far are dropped: the caller gets a full script or none.
                if (error) *error = {number, line.text, message};
                return std::nullopt;
            }
            line.actions.push_back(std::move(action));
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

}  // namespace engine
