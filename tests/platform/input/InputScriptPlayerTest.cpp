/*
 * Plays small text scripts of keys, taps, waits, walks and repeats through an InputScriptPlayer
 * and checks in which frame each step takes effect. The player is installed as the input backend,
 * and it asks about the world through hooks that the fixture answers from its own fields. Tests
 * change those fields between frames to let a wait or walk succeed or fail. Steps that need no
 * waiting run together in one frame, so many checks are about exact frame numbers. The later tests
 * cover failure without a hook, screenshots, quitting and wrapped devices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/script/InputScript.h"
#include "platform/input/script/InputScriptPlayer.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Core::Debug;
using Platform::Input::InputScript;
using Platform::Input::InputScriptPlayer;
using Platform::Input::GamepadStick;
using Platform::Input::InputSystem;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Input::ScriptedInputBackend;
using Platform::Math::Vector2;

// A script played on the manual clock (1/60 s a frame) against a small world the test sets:
// the scene, the objects shown and where, the screenshots asked for and the failure reported.
class InputScriptPlayerTest : public Orvik::Testing::EngineFixture {
protected:
    // Touch tracking lets the tests read touches() after a tap. It is switched off again in
    // TearDown while the engine still exists.
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::EnableTouchTracking();
    }
    void TearDown() override {
        InputSystem::DisableTouchTracking();
        EngineFixture::TearDown();
    }

    // Installs a new player for the script, replacing any earlier one. The hooks capture the
    // fixture and look its fields up when called, so changes made after Play count from the next
    // frame. The reference returned stays valid as long as the input system holds the player, so
    // one from an earlier Play must not be used after the next call.
    InputScriptPlayer& Play(const std::string& text, std::shared_ptr<ScriptedInputBackend> devices = nullptr) {
        InputScriptPlayer::Hooks hooks;
        hooks.sceneName = [this] { return scene; };
        hooks.objectShown = [this](const std::string& name) { return objects.count(name) > 0; };
        hooks.objectScreenPoint = [this](const std::string& name) -> std::optional<Vector2> {
            auto found = objects.find(name);
            if (found == objects.end()) return std::nullopt;
            return found->second;
        };
        hooks.screenshot = [this](const std::string& path) {
            // One reserved name stands for a write that fails; other paths are recorded without
            // creating a file.
            if (path == "unwritable.png") throw std::runtime_error("cannot write");
            shots.push_back(path);
        };
        hooks.onFailed = [this](const std::string& failure) { failures.push_back(failure); };
        // Gives three kinds of answer: nothing while there is no character, found = false for an
        // unknown object, and otherwise the stick and arrival state the test has set.
        hooks.walkToward = [this](const std::string& name) -> std::optional<InputScriptPlayer::Walk> {
            if (!walker) return std::nullopt;
            auto found = walks.find(name);
            if (found == walks.end()) return InputScriptPlayer::Walk{.found = false};
            return found->second;
        };
        auto player = std::make_shared<InputScriptPlayer>(InputScript::Parse(text), hooks, devices);
        InputSystem::SetBackend(player);
        return *player;
    }

    // The first frame (counting from 1) at which `condition` holds, 0 if not within `frames`.
    int FrameWhen(const std::function<bool()>& condition, int frames) {
        // The frame runs before the check, so the result is at least 1 and counts from where the
        // previous call stopped.
        for (int i = 1; i <= frames; ++i) {
            RunFrames(1);
            if (condition()) return i;
        }
        return 0;
    }

    std::string scene;
    // Screen positions by object name; being in the map is what makes an object shown.
    std::map<std::string, Vector2> objects;
    std::vector<std::string> shots;
    std::vector<std::string> failures;
    // Whether there is a character to walk, and what the walk hook reports for each world object.
    bool walker = true;
    std::map<std::string, InputScriptPlayer::Walk> walks;
};

TEST_F(InputScriptPlayerTest, PausesCountFramesOrSecondsFromTheFrameTheyAreReached) {
    auto& player = Play("key press a\nwait 3f\nkey press b\nwait 0.5s\nkey press c\n");
    // Counted from the start of the script, a goes down in frame 1, b in frame 4 and c in frame
    // 34.
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::A); }, 5), 1);
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::B); }, 10), 3) << "three frames after the first";
    // Half a second is 30 frames of 1/60 s, counted from the frame b went down.
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::C); }, 60), 30);
    RunFrames(2);
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(failures.empty());
}

TEST_F(InputScriptPlayerTest, WaitsForTheSceneAndObjectsAndTapsAnObjectWhereItIsShown) {
    auto& player = Play("wait scene Home\nwait object Close\ntap @Close\nmouse click left @Close\n");
    RunFrames(10);
    // played() counts finished steps, so a script still waiting at its first step reports zero.
    EXPECT_EQ(player.played(), 0u);
    scene = "Home";
    RunFrames(10);
    EXPECT_EQ(player.played(), 1u) << "waiting for the object";
    objects["Close"] = {300, 200};
    RunFrames(1);
    ASSERT_EQ(InputSystem::touches().size(), 1u) << "the scene, the object and the tap in one frame";
    EXPECT_EQ(InputSystem::touches()[0].position, Vector2(300, 200));
    // The click moves the mouse to the object as well, so the script needs no separate move.
    EXPECT_EQ(InputSystem::mouseDevicePosition(), Vector2(300, 200));
    EXPECT_TRUE(InputSystem::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, ALogWaitLooksAfterThePreviousMatchAndNeverAtItsOwnLines) {
    auto& player = Play(
        "wait 2f\n"
        "wait log \"early line\" 5f\n"   // logged before the wait began
        "wait log \"early line\" 5f\n"); // the same line is not matched twice
    Debug::Log("boot: early line");
    RunFrames(2);
    // The pause is reached in frame 1 and ends in frame 3, where the first log wait finds the
    // older line at once. The second wait starts behind that match, sees nothing new and fails
    // five frames later.
    RunFrames(1);
    EXPECT_EQ(player.played(), 2u);
    RunFrames(10);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "line 3: no log line early line within 5 frames");
    EXPECT_TRUE(player.failed());

    failures.clear();
    // The logged text does contain what is waited for; its prefix is what rules it out. Forty
    // frames outlast the limit of 30, so the wait is sure to have ended.
    auto& second = Play("wait log \"scene Home\" 30f\n");
    Debug::Log("[InputScript] line 9: scene Home after 1 s");  // as a line of its own would read
    RunFrames(40);
    EXPECT_EQ(failures.size(), 1u) << "its own lines are not the client's";
    EXPECT_FALSE(second.finished());
}

TEST_F(InputScriptPlayerTest, AFailureStopsTheScriptAndReportsItsLineOnce) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"wait 1f\nwait scene Battle 0.1s\nkey press a", "line 2: no scene Battle within 0.1 s"},
        {"wait object Missing 2f\nkey press a", "line 1: no object Missing within 2 frames"},
        {"tap @Missing\nkey press a", "line 1: the object Missing is not shown"},
        {"screenshot unwritable.png\nkey press a", "line 1: the screenshot unwritable.png failed: cannot write"},
    };
    for (const auto& c : cases) {
        failures.clear();
        auto& player = Play(c.script);
        bool pressed = false;
        // Thirty frames outlast the longest case, in which 0.1 s is six frames after a one-frame
        // pause. The key is sampled in each frame because a press is short and would be missed by
        // one look at the end.
        for (int i = 0; i < 30; ++i) {
            RunFrames(1);
            pressed = pressed || InputSystem::GetKey(Key::A);
        }
        ASSERT_EQ(failures.size(), 1u) << c.script;
        EXPECT_EQ(failures[0], c.failure);
        // The hook and failure() carry the same message, so either can be used to report it.
        EXPECT_EQ(player.failure(), c.failure);
        EXPECT_FALSE(pressed) << "the rest of the script is dropped: " << c.script;
    }
}

TEST_F(InputScriptPlayerTest, ATriedStepThatMissesIsSkipped) {
    auto& player = Play("try wait object Bonus 3f\ntry tap @Bonus\nkey press a\n");
    // The wait begins in frame 1 and misses in frame 4; the tap is then skipped and a pressed
    // within that same frame.
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::A); }, 10), 4) << "after the wait's three frames";
    EXPECT_TRUE(InputSystem::touches().empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, AWalkHoldsTheStickItIsToldUntilTheCharacterArrivesAndLetsGoWhenItEndsOrTimesOut) {
    auto stick = [] { return InputSystem::GetGamepadStick(GamepadStick::Left); };
    auto& player = Play("walk to Tower 1s\nkey press a\ntry walk to Nowhere\ntry walk to Gate 3f\nwalk to Exit 3f\n");
    walker = false;
    walks["Tower"].stick = {0.6f, -0.8f};
    // Neither of these two is ever marked as arrived, so both walks run into their limit of three
    // frames.
    walks["Gate"].stick = walks["Exit"].stick = {0, 1};
    // A missing character does not fail the walk: it keeps its step and waits, within the limit of
    // one second.
    RunFrames(3);
    EXPECT_EQ(stick(), Vector2(0, 0)) << "no character yet: nothing to steer";
    EXPECT_EQ(player.played(), 0u);
    walker = true;
    RunFrames(1);
    EXPECT_EQ(stick(), Vector2(0.6f, -0.8f));
    walks["Tower"].stick = {-1, 0};
    RunFrames(1);
    EXPECT_EQ(stick(), Vector2(-1, 0)) << "steered again each frame";
    // Arrival ends the Tower walk, presses a, skips the unknown object and starts the Gate walk,
    // all in the next frame. That makes three finished steps and a stick already pointing to the
    // gate.
    walks["Tower"].arrived = true;
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::A); }, 3), 1) << "the next steps come at once";
    // A walk to nothing is skipped at once (another stage's object); one that does not arrive
    // is skipped when tried and fails otherwise; each lets go.
    EXPECT_EQ(player.played(), 3u) << "at the walk to the gate";
    EXPECT_EQ(stick(), Vector2(0, 1));
    // When the Gate walk times out it counts as played because it was tried, and the walk to Exit
    // takes over the stick.
    RunFrames(3);
    EXPECT_EQ(player.played(), 4u) << "the gate was not reached in its three frames";
    // The same miss without try is a failure, and the stick must be released with it or the
    // character would keep walking.
    RunFrames(3);
    EXPECT_EQ(stick(), Vector2(0, 0));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("line 5: did not reach Exit within 3 frames"), std::string::npos) << failures[0];
    EXPECT_TRUE(player.failed());
}

TEST_F(InputScriptPlayerTest, ARepeatPlaysItsBlockItsRoundsEachFromTheNextFrame) {
    auto& player = Play("repeat 3\nkey press a\nend\nkey press b\n");
    std::vector<int> aDown;
    int bDown = 0;
    for (int i = 1; i <= 12; ++i) {
        RunFrames(1);
        if (InputSystem::GetKeyDown(Key::A)) aDown.push_back(i);
        if (InputSystem::GetKeyDown(Key::B)) bDown = i;
    }
    // The rounds start in frames 1, 2 and 3, and b is reached together with the third. Pressing a
    // again needs a release first, so its presses spread over frames 1, 3 and 5, while b is a
    // different key and goes down in frame 3.
    EXPECT_EQ(aDown, (std::vector<int>{1, 3, 5})) << "three presses, each down and up";
    EXPECT_EQ(bDown, 3) << "b is queued with the last round";
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(failures.empty());
}

TEST_F(InputScriptPlayerTest, ARepeatIsLeftAtOnceWhenItsUntilComesEvenMidWalk) {
    auto stick = [] { return InputSystem::GetGamepadStick(GamepadStick::Left); };
    // Set up before the script starts, so the player's own messages are captured for the checks at
    // the end.
    Platform::Core::LogCapture log;
    auto& player = Play("repeat 5 until log unlocked\nwalk to Tower 1s\nkey press e\nwait 10f\nend\nkey press b\n");
    walks["Tower"].stick = {1, 0};
    RunFrames(3);
    EXPECT_EQ(stick(), Vector2(1, 0));
    // Arrives while the walk is still holding the stick. The condition has to be looked at during
    // a step, not just between rounds, for b to be pressed in the next frame.
    Debug::Log("Tower5 unlocked, 0 to go");
    EXPECT_EQ(FrameWhen([] { return InputSystem::GetKeyDown(Key::B); }, 3), 1);
    EXPECT_EQ(stick(), Vector2(0, 0)) << "the walk let go";
    // Twenty frames are longer than the block's pause of ten, which gives a block that was wrongly
    // resumed time to show.
    RunFrames(20);
    EXPECT_FALSE(InputSystem::GetKey(Key::E));
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "line 1: log line unlocked after"));
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Log, "in round 1 of 5"));
}

TEST_F(InputScriptPlayerTest, ARepeatWhoseUntilNeverComesFailsUnlessTried) {
    const struct {
        const char* script;
        int ePresses;
        bool aPressed;
        const char* failure;
    } cases[] = {
        // Each round of the walk arrives at once: two presses, then the rounds have run out.
        {"repeat 2 until object Done\nwalk to Tower 1s\nkey press e\nwait 2f\nend\nkey press a", 2, false,
         "line 1: no object Done within 2 rounds"},
        {"try repeat 2 until object Done\nkey press e\nwait 2f\nend\nkey press a", 2, true, ""},
        // What it waits for is there before the block: the block is not played.
        {"repeat 3 until scene Home\nkey press e\nend\nkey press a", 0, true, ""},
    };
    // Meets the third case's condition before its block starts; the other two wait for an object
    // that is not shown.
    scene = "Home";
    walks["Tower"].arrived = true;
    for (const auto& c : cases) {
        failures.clear();
        auto& player = Play(c.script);
        int ePresses = 0;
        bool aPressed = false;
        for (int i = 0; i < 30; ++i) {
            RunFrames(1);
            // Counts the frames in which e goes down, so a key held over several frames adds one
            // press.
            ePresses += InputSystem::GetKeyDown(Key::E) ? 1 : 0;
            aPressed = aPressed || InputSystem::GetKey(Key::A);
        }
        EXPECT_EQ(ePresses, c.ePresses) << c.script;
        EXPECT_EQ(aPressed, c.aPressed) << c.script;
        EXPECT_EQ(player.failure(), c.failure) << c.script;
        // An empty expected message means that no failure is reported, which the first character
        // tells.
        EXPECT_EQ(failures.size(), *c.failure ? 1u : 0u) << c.script;
    }
}

TEST_F(InputScriptPlayerTest, WithoutAFailureHookTheClientQuitsWithItsCode) {
    // The hooks stay empty, so the player has neither a scene to ask for nor anyone to tell: the
    // wait times out, and the failure goes to the error log and the exit code.
    InputScriptPlayer::Hooks hooks;
    InputSystem::SetBackend(std::make_shared<InputScriptPlayer>(InputScript::Parse("wait scene Home 1f"), hooks));
    Platform::Core::LogCapture log;
    RunFrames(3);
    EXPECT_TRUE(Platform::Core::Application::QuitRequested());
    EXPECT_EQ(Platform::Core::Application::ExitCode(), InputScriptPlayer::ExitCodeOnFailure);
    EXPECT_TRUE(log.Contains(Platform::Core::LogType::Error, "The script failed at line 1: no scene Home within 1 frames"));
}

TEST_F(InputScriptPlayerTest, ScreenshotsAndQuitTakeTheirTurn) {
    auto& player = Play("screenshot a.png\nwait 2f\nscreenshot b.png\nquit 7\nkey press a\n");
    RunFrames(1);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    // The pause from frame 1 ends in frame 3, where the second screenshot and the quit follow at
    // once.
    RunFrames(2);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(Platform::Core::Application::QuitRequested());
    EXPECT_EQ(Platform::Core::Application::ExitCode(), 7);
    EXPECT_TRUE(failures.empty());
    // The two screenshots, the pause and the quit make four; the key press behind them is not
    // reached.
    EXPECT_EQ(player.played(), 4u) << "nothing after the quit";
}

TEST_F(InputScriptPlayerTest, TheWrappedDevicesStillReachTheInputSystem) {
    auto devices = std::make_shared<ScriptedInputBackend>();
    // The script waits for a scene that does not come and presses nothing itself, so the W seen
    // below can come only from the wrapped devices. They are handed to the player rather than
    // installed as the backend.
    Play("wait scene Never 100f\n", devices);
    devices->KeyDown(Key::W);
    RunFrames(1);
    EXPECT_TRUE(InputSystem::GetKey(Key::W)) << "a person at the desk plays beside the script";
}

}  // namespace
