#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/input/script/InputScript.h"
#include "platform/input/script/InputScriptError.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Input::GamepadButton;
using Platform::Input::GamepadStick;
using Platform::Input::InputEvent;
using Platform::Input::InputScript;
using Platform::Input::InputScriptError;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Kind = InputScript::Step::Kind;
using Type = InputEvent::Type;

struct Refused {
    const char* script;
    int line;
    const char* message;  // a fragment of the reason
};

class InputScriptRefusalTest : public ::testing::TestWithParam<Refused> {};

// The line is compared twice, as the number from line() and as the prefix of what(), so the two
// cannot drift apart.
TEST_P(InputScriptRefusalTest, NamesTheLineAndTheReason) {
    const auto& c = GetParam();
    try {
        InputScript::Parse(c.script);
        // Reached only when Parse accepts the script. FAIL ends the test here, so a script that is
        // wrongly accepted cannot pass unnoticed.
        FAIL() << "read: " << c.script;
    } catch (const InputScriptError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        // Only a fragment is searched for, so the rest of the wording may change without touching
        // the table.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        if (c.line > 0) EXPECT_TRUE(std::string(e.what()).starts_with("line " + std::to_string(c.line) + ": ")) << e.what();
    }
}

// Numeric rows sit just past a limit where they can (finger 20, 216001f, 1001 rounds, exit code
// aside), and 99999999999 makes sure a huge number is reported as out of range and not wrapped
// into it. The repeat rows also fix which line gets the blame: a nested repeat is reported at the
// inner one and mentions the outer, while a missing end is reported at the repeat that was left
// open, not at the last line.
const Refused kRefused[] = {
    {"jump 1 2", 1, "unknown step \"jump\""},
    {"# fine\n\nwait 1f\nkey hold w", 4, "\"key\" takes down, up, press"},
    {"key press hyper", 1, "unknown key \"hyper\""},
    {"mouse click left", 1, "missing x"},
    {"mouse click fourth 1 2", 1, "unknown mouse button"},
    {"pad press buttonUp", 1, "unknown gamepad button"},
    {"tap 1 2 3", 1, "unexpected \"3\""},
    {"tap x 2", 1, "\"x\" is not a number"},
    {"tap 1e9 2", 1, "x 1e9 is outside"},
    {"tap nan 2", 1, "is not a number"},
    {"tap @", 1, "names no object"},
    {"touch down 20 1 2", 1, "finger 20 is outside 0..19"},
    {"touch down 99999999999 1 2", 1, "is outside 0..19"},
    {"touch down -1 1 2", 1, "is outside"},
    {"touch down 1.5 1 2", 1, "is not a whole number"},
    {"stick left 0 1.5", 1, "stick y 1.5 is outside -1..1"},
    {"stick middle 0 0", 1, "\"stick\" takes left, right"},
    {"wait", 1, "missing what to wait for"},
    {"wait 30", 1, "not a time like 30f or 1.5s"},
    {"wait f", 1, "not a time"},
    {"wait -1f", 1, "outside"},
    {"wait 216001f", 1, "outside 0..216000f"},
    {"wait 99999999999999f", 1, "outside"},
    {"wait 3601s", 1, "outside"},
    {"wait 1e3s", 1, "not a time"},
    {"wait scene", 1, "missing scene"},
    {"wait scene \"\"", 1, "scene is empty"},
    {"wait scene Home 10", 1, "not a time"},
    {"wait log \"never closed", 1, "quote is not closed"},
    {"wait log \"a\\nb\"", 1, "only \\\" and \\\\ are escapes"},
    {"wait log \"a\"b", 1, "blank must follow a closing quote"},
    {"wait log a\"b", 1, "quote inside a word"},
    {"wait object @", 1, "object is empty"},
    {"screenshot", 1, "missing file"},
    {"quit 200", 1, "exit code 200 is outside 0..125"},
    {"key press a\x01", 1, "control character"},
    {"wait 1f\n\x7f", 2, "control character"},
    {"tap 1 2 3 4 5 6 7 8 9", 1, "too many words"},
    {"try key press a", 1, "only a wait for something or a step at an object can be tried"},
    {"try wait 3f", 1, "can be tried"},
    {"try", 1, "missing step to try"},
    {"walk Tower", 1, "\"walk\" takes to"},
    {"walk to", 1, "missing object"},
    {"walk to @", 1, "object is empty"},
    {"walk to Tower 10", 1, "not a time"},
    {"repeat 0\nend", 1, "rounds 0 is outside 1..1000"},
    {"repeat 1001\nend", 1, "outside 1..1000"},
    {"repeat\nend", 1, "missing rounds"},
    {"repeat 3 while log a\nend", 1, "takes until, not \"while\""},
    {"repeat 3 until key a\nend", 1, "until a scene, log or object, not \"key\""},
    {"repeat 3 until log\nend", 1, "missing log text"},
    {"repeat 3 until object @\nend", 1, "object is empty"},
    {"repeat 3 until log a 5s\nend", 1, "unexpected \"5s\""},
    {"wait 1f\nrepeat 2\nwait 1f\nrepeat 2\nend\nend", 4, "a repeat inside a repeat (line 2)"},
    {"repeat 2\nwait 1f\nend\nend", 4, "an end without a repeat"},
    {"wait 1f\nrepeat 2\nwait 1f\n", 2, "the repeat has no end"},
    {"try repeat 2\nend", 1, "can be tried"},
    {"repeat 2\nend now", 2, "unexpected \"now\""},
};

// Each row becomes a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Lines, InputScriptRefusalTest, ::testing::ValuesIn(kRefused));

// The limits come from InputScript's constants but the messages spell the numbers out, so changing
// a constant means changing its message here as well.
TEST(InputScriptTest, RefusesWhatIsTooLong) {
    const std::string longName(InputScript::MaxTextBytes + 1, 'n');
    // The long word alone would also break the 256-byte limit, so expecting the 1024-byte message
    // fixes that the line length is checked first.
    const std::string longLine = "wait log " + std::string(InputScript::MaxLineBytes, 'x');
    std::string manyLines;
    for (int i = 0; i <= InputScript::MaxLines; ++i) manyLines += "\n";
    std::string manySteps;
    for (std::size_t i = 0; i <= InputScript::MaxSteps; ++i) manySteps += "wait 1f\n";
    const std::string tooBig(InputScript::MaxBytes + 1, ' ');
    const struct {
        std::string script;
        int line;
        const char* message;
    } cases[] = {
        {"wait scene " + longName, 1, "longer than 256 bytes"},
        {"tap @" + longName, 1, "longer than 256 bytes"},
        {"wait 1f\n" + longLine, 2, "longer than 1024 bytes"},
        {manyLines, InputScript::MaxLines + 1, "more than 10000 lines"},
        {manySteps, static_cast<int>(InputScript::MaxSteps) + 1, "more than 4096 steps"},
        {tooBig, 0, "larger than 256 KiB"},
    };
    for (const auto& c : cases) {
        try {
            InputScript::Parse(c.script);
            // Does not end the test, so the remaining cases still run. Only the size is printed
            // because the scripts are huge.
            ADD_FAILURE() << "read a script of " << c.script.size() << " bytes";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(InputScriptTest, ReadsEveryStepWithItsLine) {
    const auto script = InputScript::Parse(
        "# title to home\r\n"
        "wait scene Title 90s   # the boot road\n"
        "tap 1200 540\n"
        "  wait 30f\n"
        "wait log \"Run as \\\"client\\\"\"\n"
        "wait object Parent/CloseButton 120f\n"
        "wait object @Dialog\n"
        "touch move 3 @Stick\n"
        "touch cancel 3\n"
        "key press Space\n"
        "key down LEFTCTRL\n"
        "mouse click right \"@Battle View\"\n"
        "mouse scroll 0 -2.5\n"
        "pad press dpad/up\n"
        "stick right -0.5 1\n"
        "wait 0.25s\n"
        "screenshot \"shots/home one.png\"\n"
        "quit 4\n"
        "try tap @Close\n"
        "try walk to @Towers/Tower1 20s\n");
    const auto& s = script.steps();
    // Must stop the test on a mismatch, because the lines below index up to s[18].
    ASSERT_EQ(s.size(), 19u);
    EXPECT_EQ(s[18].kind, Kind::Walk);
    // The leading @ marks an object and is not kept in the text, nor in the target of a step aimed
    // at an object.
    EXPECT_EQ(s[18].text, "Towers/Tower1");
    EXPECT_EQ(s[18].time.seconds, 20);
    EXPECT_TRUE(s[18].optional);
    EXPECT_TRUE(s[17].optional);
    EXPECT_EQ(s[17].target, "Close");
    EXPECT_FALSE(s[1].optional);
    EXPECT_EQ(script.FirstScreenshotLine(), 17);

    EXPECT_EQ(s[0].kind, Kind::WaitScene);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[0].text, "Title");
    EXPECT_EQ(s[0].time.seconds, 90);
    EXPECT_FALSE(s[0].time.inFrames);

    // A tap is stored as a down and an up at the same place, made by finger 0.
    ASSERT_EQ(s[1].events.size(), 2u);
    EXPECT_EQ(s[1].events[0].type, Type::TouchDown);
    EXPECT_EQ(s[1].events[1].type, Type::TouchUp);
    EXPECT_EQ(s[1].events[1].value, Platform::Math::Vector2(1200, 540));
    EXPECT_EQ(s[1].events[0].touchId, 0);

    EXPECT_EQ(s[2].kind, Kind::Pause);
    EXPECT_TRUE(s[2].time.inFrames);
    EXPECT_EQ(s[2].time.frames, 30);
    EXPECT_EQ(s[3].text, "Run as \"client\"");
    // A wait without a time of its own gets the default timeout, in seconds.
    EXPECT_EQ(s[3].time.seconds, InputScript::DefaultTimeoutSeconds);
    EXPECT_EQ(s[4].text, "Parent/CloseButton");
    EXPECT_EQ(s[4].time.frames, 120);
    EXPECT_EQ(s[5].text, "Dialog");

    EXPECT_EQ(s[6].target, "Stick");
    EXPECT_EQ(s[6].events[0].touchId, 3);
    EXPECT_EQ(s[7].events[0].type, Type::TouchCancel);
    EXPECT_EQ(s[8].events[0].key, Key::Space);
    ASSERT_EQ(s[9].events.size(), 1u);
    // LEFTCTRL in the script finds LeftCtrl, so the case of a key name does not matter.
    EXPECT_EQ(s[9].events[0].key, Key::LeftCtrl);

    ASSERT_EQ(s[10].events.size(), 3u) << "move, down and up";
    EXPECT_EQ(s[10].events[0].type, Type::MouseMove);
    EXPECT_EQ(s[10].events[2].type, Type::MouseButtonUp);
    EXPECT_EQ(s[10].events[2].mouseButton, MouseButton::Right);
    EXPECT_EQ(s[10].target, "Battle View");
    EXPECT_EQ(s[11].events[0].value, Platform::Math::Vector2(0, -2.5f));
    EXPECT_EQ(s[12].events[0].gamepadButton, GamepadButton::DpadUp);
    EXPECT_EQ(s[13].events[0].stick, GamepadStick::Right);
    EXPECT_EQ(s[13].events[0].value, Platform::Math::Vector2(-0.5f, 1));
    // 0.25 has an exact binary form, so comparing for equality is fine here.
    EXPECT_EQ(s[14].time.seconds, 0.25);
    EXPECT_EQ(s[15].text, "shots/home one.png");
    EXPECT_EQ(s[16].kind, Kind::Quit);
    EXPECT_EQ(s[16].exitCode, 4);
}

// A repeat and its end hold each other's step index in partner. The first block spans steps 0 to
// 2, so s[0].partner is 2 and s[2].partner is 0.
TEST(InputScriptTest, ARepeatKnowsItsEndAndWhatItWaitsFor) {
    const auto script = InputScript::Parse(
        "repeat 3\n"
        "key press a\n"
        "end\n"
        "try repeat 5 until log \"Tower unlocked\"\n"
        "walk to Tower 10s\n"
        "end\n"
        "repeat 2 until object @Dialog/Close\n"
        "end\n");
    const auto& s = script.steps();
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].kind, Kind::Repeat);
    EXPECT_EQ(s[0].rounds, 3);
    EXPECT_EQ(s[0].until, Kind::Input) << "no until: just its rounds";
    EXPECT_EQ(s[0].partner, 2u);
    EXPECT_EQ(s[2].kind, Kind::EndRepeat);
    EXPECT_EQ(s[2].partner, 0u);
    EXPECT_EQ(s[3].until, Kind::WaitLog);
    EXPECT_EQ(s[3].text, "Tower unlocked");
    // Try is accepted here because the repeat has an until. A plain "try repeat 2" is among the
    // refused scripts.
    EXPECT_TRUE(s[3].optional);
    EXPECT_EQ(s[3].partner, 5u);
    EXPECT_EQ(s[5].partner, 3u);
    EXPECT_EQ(s[6].until, Kind::WaitObject);
    EXPECT_EQ(s[6].text, "Dialog/Close");
    // The last repeat has an empty body, so it and its end are neighbours, steps 6 and 7.
    EXPECT_EQ(s[7].partner, 6u);
}

TEST(InputScriptTest, LoadNamesTheFile) {
    Orvik::Testing::TempDir dir;
    const std::string path = dir.path() + "/bad.script";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << "wait 1f\nwait 1 frame\n";
    try {
        InputScript::Load(path);
        FAIL();
    } catch (const InputScriptError& e) {
        // rfind with position 0 can match only at the very start, so the file name has to come
        // before the line.
        EXPECT_EQ(std::string(e.what()).rfind(path + ": line 2: ", 0), 0u) << e.what();
    }
    try {
        InputScript::Load(dir.path() + "/missing.script");
        FAIL();
    } catch (const InputScriptError& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos);
    }
    // Newlines alone would also break the line limit, and only the type of the error is checked
    // here, not which limit was hit.
    std::ofstream(dir.path() + "/big.script") << std::string(InputScript::MaxBytes + 10, '\n');
    EXPECT_THROW(InputScript::Load(dir.path() + "/big.script"), InputScriptError);
}

}  // namespace
