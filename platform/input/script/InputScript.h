#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace Platform::Input {

// A player's input written ahead: one step a line, played in order by InputScriptPlayer. Steps
// press and move the devices (touches, keys, mouse, gamepad), pause for a time, wait for a scene,
// a log line or an object (each with a time-out that fails the script, unless the step is tried),
// walk the player's character to a world object, take a screenshot or quit; a block of steps may
// be played again, a bounded number of times, until a scene, a log line or an object comes.
// Positions are Screen pixels (origin bottom-left) or "@name", the centre of a shown object.
// Reading refuses anything outside the limits below, naming the line (InputScriptError).
// The format is described in docs/input-and-controls.md.
class InputScript {
public:
    static constexpr std::size_t MaxBytes = 256 * 1024;
    static constexpr std::size_t MaxLineBytes = 1024;
    static constexpr int MaxLines = 10000;
    static constexpr std::size_t MaxSteps = 4096;
    static constexpr std::size_t MaxWords = 8;
    // A scene, object, log text or path.
    static constexpr std::size_t MaxTextBytes = 256;
    // An hour either way.
    static constexpr int MaxFrames = 216000;
    static constexpr double MaxSeconds = 3600;
    static constexpr float MaxCoordinate = 100000;
    static constexpr int MaxTouchId = 19;
    static constexpr int MaxExitCode = 125;
    static constexpr double DefaultTimeoutSeconds = 60;
    static constexpr int MaxRepeats = 1000;

    // A pause or time-out: in frames, or in seconds of unscaled time.
    struct Duration {
        bool inFrames = false;
        int frames = 0;
        double seconds = 0;
        std::string ToString() const;
    };

    struct Step {
        enum class Kind { Input, Pause, WaitScene, WaitLog, WaitObject, Walk, Screenshot, Quit, Repeat, EndRepeat };
        Kind kind = Kind::Input;
        int line = 0;
        // Input: queued together, in order.
        std::vector<InputEvent> events;
        // Input: when set, the object whose centre every positioned event (touch down, move and
        // up, mouse move) takes at the time the step is played.
        std::string target;
        // The scene, the log text, the object (walked to, for a walk), the screenshot's file, or
        // what a repeat waits for.
        std::string text;
        // Pause: how long; a wait: its time-out.
        Duration time;
        // Quit: the client's exit code.
        int exitCode = 0;
        // Repeat: how many rounds at most, and what ends them early ("until"): WaitScene,
        // WaitLog or WaitObject for `text`; Input when the block just plays `rounds` times.
        int rounds = 0;
        Kind until = Kind::Input;
        // Repeat: the index of its end; EndRepeat: the index of its repeat.
        std::size_t partner = 0;
        // "try": a wait that times out, an object that is not shown, or a repeat whose rounds ran
        // out before its "until", skips the step instead of failing the script.
        bool optional = false;
    };

    // Throws InputScriptError.
    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::string& path);

    const std::vector<Step>& steps() const { return steps_; }
    // The line of the first screenshot step, 0 when there is none.
    int FirstScreenshotLine() const;

private:
    std::vector<Step> steps_;
};

}  // namespace Platform::Input
