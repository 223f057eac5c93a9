/*
 * Turns the command line into an Options value, or into nothing plus one message about the first
 * problem met. The argc/argv form copies the arguments into strings and hands them to the vector
 * form, which walks them once from left to right. Each argument is split at "=", matched by name
 * and checked before its value is kept; rules that concern two options wait until the walk is
 * over. A repeated option overwrites the earlier one, so the last wins.
 */
#include "engine/headless/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Succeeds only when the whole text is one number: "12px" stops at "p" and fails, and so do a
// leading space or "+". A number too large for T fails through ec.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" for floating types, and nan would slip through range
    // checks such as `<= 0.0`, so both are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (ec == std::errc{} && !std::isfinite(value)) return false;
    }
    return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to 16384.
bool ReadSize(std::string_view text, int& width, int& height) {
    // Splits at the first "x", so "10x20x30" fails because "20x30" is not a whole number. The
    // sides may be written even when the result is false; the caller then drops the options.
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ReadNumber(text.substr(0, x), width) && ReadNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 16384 && height <= 16384;
}

// Reads exactly four numbers separated by commas. The position may be negative, the width and
// height may not, and rect is left alone on failure.
bool ReadRect(std::string_view text, Rect& rect) {
    float values[4];
    for (int i = 0; i < 4; ++i) {
        std::size_t comma = text.find(',');
        // The first three numbers must have a comma after them and the fourth must not. "0,0,100"
        // fails at i = 2 for want of a comma, "1,2,3,4,5" at i = 3 for having one.
        if ((comma == std::string_view::npos) != (i == 3)) return false;
        if (!ReadNumber(text.substr(0, comma), values[i])) return false;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (values[2] < 0 || values[3] < 0) return false;
    rect = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, char** argv, std::string* error) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string* error) {
    Options options;
    // Returns the empty result so that a caller can write `return fail(...)`; error may be null
    // when the message is not wanted.
    auto fail = [&](std::string message) -> std::optional<Options> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names starting with "--" are split, and only at the first "=", so
        // "--script=a=b.txt" gives the value "a=b.txt".
        if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // False when a value was attached, as in "--headless=1", and target then stays as it was.
        auto flag = [&](bool& target) {
            if (inlineValue) return false;
            target = true;
            return true;
        };
        // The option's value: after "=" or the next argument.
        std::string value;
        // Taking the next argument moves i past it, so the loop does not read the value as an
        // option. The argument is taken whatever it looks like, which lets "-" and negative
        // numbers reach the checks of their option.
        auto take = [&]() {
            if (inlineValue) {
                value = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // Reads name and value when called, so it belongs after take(): "--screen 10" gives
        // "--screen 10: the size is WxH, as 1080x1920".
        auto bad = [&](const char* what) { return fail(name + " " + value + ": " + what); };

        if (name == "--headless") {
            if (!flag(options.headless)) return fail(name + " takes no value");
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--signed-out") {
            if (!flag(options.signedOut)) return fail(name + " takes no value");
        } else if (name == "--services-fail") {
            if (!flag(options.servicesFail)) return fail(name + " takes no value");
        } else if (name == "--services-silent") {
            if (!flag(options.servicesSilent)) return fail(name + " takes no value");
        } else if (name == "--ads-ready" || name == "--ads-none") {
            // Both names set the one field adsNone, so flag() serves here only to refuse an
            // attached value.
            bool chosen = false;
            if (!flag(chosen)) return fail(name + " takes no value");
            options.adsNone = name == "--ads-none";
        } else if (name == "--ads-quick") {
            if (!flag(options.adsQuick)) return fail(name + " takes no value");
        } else if (name == "--data-dir" || name == "--assets" || name == "--screenshot-dir" || name == "--script" ||
                   name == "--start-scene") {
            // An empty value, as in "--script=", is refused because empty strings stand for "not
            // given" in the checks after the loop.
            if (!take() || value.empty()) return fail(name + " needs a value");
            if (name == "--data-dir") options.dataDir = value;
            else if (name == "--assets") options.assets = value;
            else if (name == "--screenshot-dir") options.screenshotDir = value;
            else if (name == "--script") options.script = value;
            else options.startScene = value;
        } else if (name == "--language") {
            if (!take()) return fail(name + " needs a value");
            if (value != "en" && value != "ja" && value != "ko") return bad("the language is en, ja or ko");
            options.language = value;
        } else if (name == "--screen") {
            if (!take()) return fail(name + " needs a value");
            if (!ReadSize(value, options.screenWidth, options.screenHeight)) return bad("the size is WxH, as 1080x1920");
        } else if (name == "--safe-area") {
            if (!take()) return fail(name + " needs a value");
            Rect rect;
            if (!ReadRect(value, rect)) return bad("the safe area is X,Y,W,H in pixels");
            options.safeArea = rect;
        } else if (name == "--frame-time") {
            if (!take()) return fail(name + " needs a value");
            if (!ReadNumber(value, options.frameTime) || options.frameTime <= 0.0 || options.frameTime > 1.0) {
                return bad("the frame time is a number of seconds above 0 and at most 1");
            }
        } else if (name == "--puzzle") {
            int n = 0;
            if (!take()) return fail(name + " needs a value");
            if (!ReadNumber(value, n) || n < 0) return bad("the puzzle is a number from 0");
            options.puzzle = n;
        } else if (name == "--max-frames") {
            long long n = 0;
            if (!take()) return fail(name + " needs a value");
            if (!ReadNumber(value, n) || n < 0) return bad("the frame limit is a whole number from 0");
            options.maxFrames = n;
        } else if (name == "--soak") {
            long long n = 0;
            if (!take()) return fail(name + " needs a value");
            if (!ReadNumber(value, n) || n < 1) return bad("the number of actions is a whole number from 1");
            options.soak = n;
        } else if (name == "--seed") {
            std::uint64_t n = 0;
            if (!take()) return fail(name + " needs a value");
            // No range check is needed: for an unsigned type from_chars does not accept a minus
            // sign, so "-1" already fails.
            if (!ReadNumber(value, n)) return bad("the seed is a whole number from 0");
            options.seed = n;
        } else {
            // Uses args[i] rather than name so that the message shows the argument as typed, with
            // any "=value".
            return fail("unknown option " + args[i]);
        }
    }
    // These checks follow the loop so that the two options may come in either order.
    if (options.puzzle && options.startScene.empty()) return fail("--puzzle needs --start-scene PagePlay");
    if (options.soak > 0 && !options.script.empty()) return fail("--soak plays its own actions: no --script with it");
    return options;
}

// The defaults and limits in this text are written by hand, so a change to them elsewhere has to
// be repeated here.
std::string Options::Usage() {
    return "usage: nonogram [options]\n"
           "  --headless              run without a window, with a fixed frame time\n"
           "  --data-dir DIR          private data folder and stored settings\n"
           "                          (default: $XDG_DATA_HOME/nonogram, else ~/.local/share/nonogram)\n"
           "  --assets DIR            folder searched before the packed assets\n"
           "  --language en|ja|ko     instead of the system language\n"
           "  --screen WxH            screen size in pixels (headless default 1080x1920)\n"
           "  --safe-area X,Y,W,H     safe area in pixels, origin bottom-left\n"
           "  --frame-time S          seconds per frame (default 1/60)\n"
           "  --script FILE           run a script (- for standard input)\n"
           "  --soak N                play N random actions on whatever the screen shows, checking\n"
           "                          the game's invariants after each (with --seed to replay)\n"
           "  --screenshot-dir DIR    where screenshots go\n"
           "  --start-scene NAME      start the managers, then load NAME\n"
           "  --puzzle N              with --start-scene PagePlay: play puzzle number N\n"
           "  --max-frames N          stop after N frames (100000 with a script, 600 without)\n"
           "  --seed N                seed of every random choice\n"
           "  --ads-ready, --ads-none a rewarded video is always ready (default) or never\n"
           "  --ads-quick             every rewarded video ends after one frame\n"
           "  --signed-out            the game services are signed out\n"
           "  --services-fail         the game services fail\n"
           "  --services-silent       the game services never answer the sign-in\n";
}

}  // namespace engine
