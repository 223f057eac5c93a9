/*
 * Feeds script text to the parser and checks what comes back: numbered lines of actions on
 * success, or a line number and a message on failure. Most parser tests go through two helpers,
 * one that unwraps a whole script and one that takes the first action of a one-line script; the
 * error tests call the parser directly because they need it to fail. The last test leaves the
 * parser aside and runs the comparison code on a JSON dump, from operator and value text to a true
 * or false result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/ScriptExpect.h"
#include "engine/headless/ScriptParser.h"

namespace engine {
namespace {

using Kind = ScriptAction::Kind;

// A failed parse is recorded with the parser's own description but does not stop the caller, which
// then gets an empty script. Callers that index into the lines therefore need an ASSERT on the
// size first.
Script ParseOk(std::string_view text) {
    ScriptError error;
    auto script = ScriptParser::Parse(text, &error);
    EXPECT_TRUE(script) << error.Describe();
    return script ? *script : Script{};
}

// Falls back to a default action when nothing was parsed, so a caller's field checks fail normally
// instead of reading past the end. Further actions joined by semicolons would be dropped silently.
ScriptAction One(std::string_view text) {
    Script script = ParseOk(text);
    EXPECT_EQ(script.lines.size(), 1u) << text;
    if (script.lines.empty() || script.lines[0].actions.empty()) return {};
    return script.lines[0].actions[0];
}

TEST(ScriptParser, EveryKindOfLine) {
    struct Case {
        const char* text;
        Kind kind;
    } cases[] = {
        {"wait 30", Kind::WaitFrames},  {"wait 0.5s", Kind::WaitSeconds}, {"down 0 10 20", Kind::Down},
        {"move 1 @Board", Kind::Move},  {"up 0 cell 2 3", Kind::Up},      {"tap 5.5 -2", Kind::Tap},
        {"key down escape", Kind::KeyDown}, {"key up ctrl+z", Kind::KeyUp}, {"key press PageDown", Kind::KeyPress},
        {"wheel -2 540 960", Kind::Wheel}, {"pause", Kind::Pause}, {"resume", Kind::Resume}, {"quit", Kind::Quit},
        {"screenshot title", Kind::Screenshot}, {"dump", Kind::Dump}, {"dump out/state.json", Kind::Dump},
        {"expect board.lives == 3", Kind::Expect},
    };
    for (const Case& c : cases) EXPECT_EQ(One(c.text).kind, c.kind) << c.text;
}

TEST(ScriptParser, ReadsTheArgumentsOfEachLine) {
    // The form of the number picks the kind of wait: a bare whole number counts frames, a trailing
    // "s" makes it seconds. A bare 1.5 is an error, as the table of bad lines shows.
    EXPECT_EQ(One("wait 30").frames, 30);
    EXPECT_DOUBLE_EQ(One("wait 0.5s").seconds, 0.5);
    ScriptAction down = One("down 3 10.5 20");
    EXPECT_EQ(down.touch, 3);
    EXPECT_EQ(down.point.kind, ScriptPoint::Kind::Pixels);
    EXPECT_FLOAT_EQ(down.point.x, 10.5f);
    EXPECT_FLOAT_EQ(down.point.y, 20.0f);
    ScriptAction named = One("tap @Canvas/Start Button");  // a name runs to the end of the line
    EXPECT_EQ(named.point.kind, ScriptPoint::Kind::Object);
    EXPECT_EQ(named.point.object, "Canvas/Start Button");
    ScriptAction cell = One("move 1 cell 4 19");
    EXPECT_EQ(cell.point.kind, ScriptPoint::Kind::Cell);
    EXPECT_EQ(cell.point.cellX, 4);
    EXPECT_EQ(cell.point.cellY, 19);
    // The modifier is split off and the letter lowered, so "ctrl+Z" becomes key "z" with the ctrl
    // flag set.
    ScriptAction key = One("key press ctrl+Z");
    EXPECT_EQ(key.key, "z");
    EXPECT_TRUE(key.ctrl);
    EXPECT_FALSE(One("key down back").ctrl);
    EXPECT_EQ(One("wheel -2 1 2").notches, -2);
    // A dump without a path is legal and leaves the name empty, whereas a screenshot without a
    // name is rejected.
    EXPECT_EQ(One("dump").name, "");
    EXPECT_EQ(One("dump out/my state.json").name, "out/my state.json");
    EXPECT_EQ(One("screenshot after-fill").name, "after-fill");
}

TEST(ScriptParser, ExpectValuesAreJsonWhenTheyParseElseText) {
    ScriptAction number = One("expect board.lives <= 3");
    EXPECT_EQ(number.name, "board.lives");
    EXPECT_EQ(number.op, ExpectOp::LessEqual);
    EXPECT_EQ(number.value, Json(3));
    EXPECT_EQ(One("expect board.cursor == [0, 4]").value, *Json::Parse("[0,4]"));
    EXPECT_EQ(One("expect settings.UseBgm == true").value, Json(true));
    // Quoted and bare text end up equal: the first parses as a JSON string, the second is not
    // valid JSON and is taken as it stands.
    EXPECT_EQ(One("expect scene == \"PagePlay\"").value, Json("PagePlay"));
    EXPECT_EQ(One("expect scene == PagePlay").value, Json("PagePlay"));
    // In a bare value " #" starts a comment, so the rest is cut and no trailing space is left.
    // Inside quotes, as in the next check, both "#" and ";" belong to the value.
    EXPECT_EQ(One("expect log contains could not # read").value, Json("could not"));
    EXPECT_EQ(One("expect log contains \"a # b ; c\"").value, Json("a # b ; c"));
    EXPECT_EQ(One("expect popups contains Setting PopUp").value, Json("Setting PopUp"));
}

TEST(ScriptParser, CommentsBlankLinesAndLineNumbers) {
    Script script = ParseOk("# a script\n\n  wait 1   # one frame\r\n\t\ntap @A#1\n#end");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].text, "wait 1");
    EXPECT_EQ(script.lines[1].number, 5);
    EXPECT_EQ(script.lines[1].actions[0].point.object, "A#1");
    EXPECT_TRUE(ParseOk("").lines.empty());
    EXPECT_TRUE(ParseOk("\n# only\n").lines.empty());
}

TEST(ScriptParser, InputJoinedBySemicolonsSharesALine) {
    Script script = ParseOk("move 0 100 200 ; move 1 300 400 ; key down z\ntap @A ; key press x");
    ASSERT_EQ(script.lines.size(), 2u);
    ASSERT_EQ(script.lines[0].actions.size(), 3u);
    EXPECT_EQ(script.lines[0].actions[1].touch, 1);
    EXPECT_EQ(script.lines[0].actions[2].kind, Kind::KeyDown);
    EXPECT_EQ(script.lines[1].actions[0].point.object, "A");  // the name ends at " ; "
    EXPECT_EQ(script.lines[1].actions[1].kind, Kind::KeyPress);
}

TEST(ScriptParser, ErrorsNameTheLineAndItsText) {
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"jump 3", 1}, {"wait", 1}, {"wait -1", 1}, {"wait 1.5", 1}, {"wait xs", 1}, {"wait 2 3", 1},
        {"down 0", 1}, {"down x 1 2", 1}, {"down -1 1 2", 1}, {"down 10 1 2", 1}, {"move 0 1", 1},
        {"up 0 1 2 3", 1}, {"tap @", 1}, {"tap @A/", 1}, {"tap @/B", 1}, {"tap cell 1", 1},
        {"tap 1 nan", 1}, {"key hold z", 1}, {"key press q", 1}, {"key press ctrl+", 1},
        {"wheel 1.5 1 2", 1}, {"pause now", 1}, {"screenshot", 1}, {"screenshot ../x", 1},
        {"expect board.lives ==", 1}, {"expect board.lives ~ 3", 1}, {"expect", 1},
        {"wait 1 ; tap 1 2", 1}, {"tap 1 2 ; dump", 1}, {"tap 1 2 ;  ; tap 3 4", 1},
        {"wait 1\n\n# ok\ntap 1", 4},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a line or message left by an earlier row cannot satisfy the
        // checks.
        ScriptError error;
        EXPECT_FALSE(ScriptParser::Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.message.empty()) << c.text;
    }
    ScriptError error;
    ASSERT_FALSE(ScriptParser::Parse("wait 1\nkey press q  # no such key", &error));
    EXPECT_EQ(error.Describe(), "line 2: key press q: unknown key \"q\"");
}

TEST(ScriptExpect, Comparisons) {
    // There is no "board" in this dump, which gives some rows a path that leads nowhere.
    const Json dump = *Json::Parse(R"({"lives":3,"scene":"PagePlay","popups":["Fail","Setting"],
        "log":[{"level":"info","text":"a"},{"level":"warning","text":"FindEfx x"}],
        "store":{"UseBgm":1},"complete":false,"cells":"1200"})");
    // Ordering a number against text is false, not an error. "contains" looks for a substring in
    // text, a whole element in an array and a key in an object; an object value matches when its
    // own members agree, so {"level":"warning"} finds the log entry that also has a text.
    struct Case {
        const char* path;
        const char* op;
        const char* value;
        bool holds;
    } cases[] = {
        {"lives", "==", "3", true},           {"lives", "==", "3.0", true},      {"lives", "==", "\"3\"", false},
        {"lives", "!=", "2", true},           {"lives", "<", "4", true},         {"lives", "<=", "3", true},
        {"lives", ">", "3", false},           {"lives", ">=", "3", true},        {"lives", "<", "x", false},
        {"scene", "==", "PagePlay", true},    {"scene", "<", "PageZ", true},     {"scene", "contains", "Play", true},
        {"popups", "contains", "Fail", true}, {"popups", "contains", "Fa", false},
        {"popups", "==", "[\"Fail\",\"Setting\"]", true},
        {"log", "contains", "{\"level\":\"warning\"}", true},
        {"log", "contains", "{\"level\":\"error\"}", false},
        {"store", "contains", "UseBgm", true}, {"store", "contains", "{\"UseBgm\":0}", false},
        {"complete", "==", "false", true},    {"complete", "<", "true", false},  {"lives", "contains", "3", false},
        {"board", "==", "null", true},        {"board", "!=", "3", true},        {"board", ">", "0", false},
        {"board", "contains", "x", false},
        // A text meets a bare number as text.
        {"cells", "==", "1200", true},        {"cells", "==", "\"1200\"", true}, {"cells", "contains", "20", true},
        {"cells", "!=", "12", true},          {"scene", "==", "true", false},
    };
    for (const Case& c : cases) {
        auto op = ScriptExpect::OpFromText(c.op);
        // Must stop the test here, since the operator is dereferenced on the next line.
        ASSERT_TRUE(op) << c.op;
        // At gives a null pointer for a missing path, and Holds has to take it: missing equals
        // null and differs from 3, but fails ordering and "contains".
        EXPECT_EQ(ScriptExpect::Holds(dump.At(c.path), *op, ScriptExpect::ReadValue(c.value)), c.holds)
            << c.path << " " << c.op << " " << c.value;
    }
    EXPECT_EQ(ScriptExpect::Show(dump.At("board")), "missing");
    EXPECT_EQ(ScriptExpect::Show(dump.At("popups")), "[\"Fail\",\"Setting\"]");
}

}  // namespace
}  // namespace engine
