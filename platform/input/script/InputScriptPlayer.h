#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/input/IInputBackend.h"
#include "platform/input/script/InputScript.h"
#include "platform/math/Vector2.h"

namespace Platform::Input {

// Plays an input script as the input system's backend: at each poll it first polls the real
// devices it wraps (if any), then takes the script's steps in order until one has to wait,
// queueing their events as a device would, so every screen reads them as a player's input.
//
// A pause counts polls (frames) or unscaled seconds from the poll it is reached in. A wait is
// met at the first poll its condition holds, or fails the script when its time-out has passed:
// the failure is reported once (onFailed) and the rest of the script is dropped; a tried step
// ("try …") is skipped instead. A log wait looks
// at the lines logged since the line the previous log wait matched (from the start for the
// first), at most MaxLogLines of them; the player's own lines ("[InputScript] …") never match.
// A walk holds the left stick as its hook steers, each poll, and lets it go when the character
// has arrived, when the step times out or is skipped.
// A repeat plays its block up to its rounds, each round from the poll after the last ended. Its
// "until" is looked at before every step of the block and at every poll one of them waits: once
// it holds, the block is left at once (a walk under way lets go) and the script goes on after its
// end; when the rounds run out first, the repeat misses as a wait that timed out does.
// What the player cannot see for itself (the scene, objects, the window) it asks its hooks.
class InputScriptPlayer : public IInputBackend {
public:
    using Vector2 = Platform::Math::Vector2;

    static constexpr std::size_t MaxLogLines = 4096;
    static constexpr std::size_t MaxLogLineBytes = 4096;
    // The client's exit code when a script fails and the hooks say nothing else.
    static constexpr int ExitCodeOnFailure = 3;

    struct Walk {
        // False when the world has no such object: the step misses at once.
        bool found = true;
        bool arrived = false;
        // The left stick toward the object, -1..1 on each axis.
        Vector2 stick;
    };

    struct Hooks {
        // The scene the player is on now; empty while none is.
        std::function<std::string()> sceneName;
        // Whether the object ("name", or "parent/name") is shown now.
        std::function<bool(const std::string& object)> objectShown;
        // Where its centre is on screen, in Screen pixels; none when it is not shown.
        std::function<std::optional<Vector2>(const std::string& object)> objectScreenPoint;
        // How the left stick steers the player's own character toward a world object now: none
        // while there is no such character; not found when there is no such object; arrived once
        // it has reached it.
        std::function<std::optional<Walk>(const std::string& object)> walkToward;
        // Writes a PNG of the window as it is now; throws when it cannot.
        std::function<void(const std::string& path)> screenshot;
        // Told once when the script fails; by default the failure is logged as an error and the
        // application quits with ExitCodeOnFailure.
        std::function<void(const std::string& failure)> onFailed;
    };

    InputScriptPlayer(InputScript script, Hooks hooks, std::shared_ptr<IInputBackend> devices = nullptr);
    ~InputScriptPlayer() override;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    void Poll() override;

    // Every step played (a quit step included).
    bool finished() const { return next_ == script_.steps().size() && failure_.empty(); }
    bool failed() const { return !failure_.empty(); }
    // "line N: why", empty unless failed.
    const std::string& failure() const { return failure_; }
    // Steps taken so far.
    std::size_t played() const { return next_; }

private:
    // Again: the step moved `next_` itself (a repeat's next round), which starts at the next poll.
    enum class Outcome { Next, Wait, Stop, Again };
    // Fails the script, or skips a tried step: what comes next.
    Outcome Miss(const InputScript::Step& step, const std::string& why);
    Outcome Play(const InputScript::Step& step, double now);
    bool Elapsed(const InputScript::Duration& time, double now) const;
    // Whether the scene, log line or object of a wait or repeat is there now (a log line is taken).
    bool Met(InputScript::Step::Kind kind, const std::string& text);
    static std::string What(InputScript::Step::Kind kind);
    // Leaves the repeat under way when its "until" holds; whether it did.
    bool LeaveRepeat(double now);
    bool TakeLogLine(const std::string& fragment);
    void Fail(const InputScript::Step& step, const std::string& why);
    void HoldLeftStick(Vector2 value);

    InputScript script_;
    Hooks hooks_;
    std::shared_ptr<IInputBackend> devices_;
    std::size_t next_ = 0;
    bool stepStarted_ = false;
    long polls_ = 0;
    long stepPoll_ = 0;
    double stepTime_ = 0;
    bool stopped_ = false;
    std::string failure_;
    // The repeat whose block is playing, its rounds finished and when it started.
    std::optional<std::size_t> repeat_;
    int round_ = 0;
    double repeatTime_ = 0;

    int sinkId_ = 0;
    // Shared with the log sink, which any thread may call.
    struct Log {
        std::mutex mutex;
        std::deque<std::string> lines;
    };
    std::shared_ptr<Log> log_;
};

}  // namespace Platform::Input
