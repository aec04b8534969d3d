/*
 * Drives an input script from the input system's poll: Poll loops over the steps, Play carries out
 * one and answers with an Outcome, and that alone decides whether the loop goes on, waits for the
 * next poll or stops for good. Waits are never blocking; a waiting step is simply played again at
 * the next poll, measured from the poll and time noted when it was first reached. Misses go
 * through Miss, which either skips a tried step or hands over to Fail. Log lines arrive through a
 * sink on whatever thread logs, so they pass through a queue under a mutex, while the rest of the
 * state is touched without a lock.
 */
#include "platform/input/script/InputScriptPlayer.h"

#include <sstream>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {

using Kind = InputScript::Step::Kind;
using Type = InputEvent::Type;
using Platform::Core::Debug;

// Marks the player's own lines and filters them out again in the sink. Without the filter, the
// message that a log wait was met, which quotes the awaited text, would satisfy the next wait for
// that text.
constexpr std::string_view OwnPrefix = "[InputScript]";

// The events whose value is a screen position, which a step's target may replace. A stick move
// uses the same field for its deflection and must keep it.
bool Positioned(Type type) {
    return type == Type::TouchDown || type == Type::TouchMove || type == Type::TouchUp || type == Type::MouseMove;
}

std::string Seconds(double seconds) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << seconds << " s";
    return out.str();
}

std::string Line(const InputScript::Step& step) { return "line " + std::to_string(step.line); }

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Hooks hooks, std::shared_ptr<IInputBackend> devices)
    : script_(std::move(script)), hooks_(std::move(hooks)), devices_(std::move(devices)), log_(std::make_shared<Log>()) {
    // The sink captures its own share of the log rather than the player, so the queue and its
    // mutex live as long as the sink does.
    sinkId_ = Debug::AddSink([log = log_](const Platform::Core::LogEntry& entry) {
        if (entry.message.starts_with(OwnPrefix)) return;
        std::lock_guard lock(log->mutex);
        // A full queue drops its oldest line, and a long line is cut, so text beyond
        // MaxLogLineBytes can't be matched.
        if (log->lines.size() == MaxLogLines) log->lines.pop_front();
        log->lines.push_back(entry.message.substr(0, MaxLogLineBytes));
    });
}

InputScriptPlayer::~InputScriptPlayer() { Debug::RemoveSink(sinkId_); }

void InputScriptPlayer::Poll() {
    // The real devices are polled even once the script has ended or failed, so they go on working
    // after it.
    if (devices_) devices_->Poll();
    if (stopped_) return;
    ++polls_;
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    const auto& steps = script_.steps();
    while (next_ < steps.size()) {
        const auto& step = steps[next_];
        // Leaving moves next_ past the block, possibly to the end of the script, so the loop
        // condition has to be checked again before a step is read.
        if (repeat_ && LeaveRepeat(now)) continue;
        if (!stepStarted_) {
            stepStarted_ = true;
            stepPoll_ = polls_;
            stepTime_ = now;
        }
        const Outcome outcome = Play(step, now);
        if (outcome == Outcome::Wait) return;
        // Cleared for every outcome but Wait, so a waiting step keeps its starting point and the
        // next step, or the same one in a later round, notes a new one.
        stepStarted_ = false;
        if (outcome == Outcome::Stop) {
            stopped_ = true;
            return;
        }
        // The next round starts at the next poll, so that no round takes no time.
        if (outcome == Outcome::Again) return;
        ++next_;
    }
    stopped_ = true;
    Debug::Log(std::string(OwnPrefix) + " Finished after " + Seconds(now));
}

InputScriptPlayer::Outcome InputScriptPlayer::Play(const InputScript::Step& step, double now) {
    switch (step.kind) {
        case Kind::Input: {
            std::optional<Vector2> at;
            if (!step.target.empty()) {
                if (hooks_.objectScreenPoint) at = hooks_.objectScreenPoint(step.target);
                if (!at) return Miss(step, "the object " + step.target + " is not shown");
            }
            // Each event is copied, so the script keeps its own values and a later round looks up
            // the target's position afresh.
            for (InputEvent event : step.events) {
                if (at && Positioned(event.type)) event.value = *at;
                InputSystem::QueueEvent(event);
            }
            return Outcome::Next;
        }
        case Kind::Pause: return Elapsed(step.time, now) ? Outcome::Next : Outcome::Wait;
        case Kind::WaitScene:
        case Kind::WaitLog:
        case Kind::WaitObject: {
            const std::string what = What(step.kind);
            // The condition is looked at before the time-out, so one that comes true at the very
            // poll the time runs out still counts.
            if (Met(step.kind, step.text)) {
                Debug::Log(std::string(OwnPrefix) + " " + Line(step) + ": " + what + " " + step.text + " after " +
                           Seconds(now - stepTime_) + " (at " + Seconds(now) + ")");
                return Outcome::Next;
            }
            if (Elapsed(step.time, now)) return Miss(step, "no " + what + " " + step.text + " within " + step.time.ToString());
            return Outcome::Wait;
        }
        case Kind::Walk: {
            // With no hook or no character yet, walk stays empty: the stick is held centred and
            // the step waits until its time-out.
            std::optional<Walk> walk;
            if (hooks_.walkToward) walk = hooks_.walkToward(step.text);
            if (walk && !walk->found) {
                HoldLeftStick({0, 0});
                return Miss(step, "there is no " + step.text + " to walk to");
            }
            if (walk && walk->arrived) {
                HoldLeftStick({0, 0});
                Debug::Log(std::string(OwnPrefix) + " " + Line(step) + ": walked to " + step.text + " after " +
                           Seconds(now - stepTime_) + " (at " + Seconds(now) + ")");
                return Outcome::Next;
            }
            if (Elapsed(step.time, now)) {
                HoldLeftStick({0, 0});
                return Miss(step, "did not reach " + step.text + " within " + step.time.ToString());
            }
            HoldLeftStick(walk ? walk->stick : Vector2{0, 0});
            return Outcome::Wait;
        }
        case Kind::Screenshot:
            try {
                if (!hooks_.screenshot) throw std::runtime_error("no window to take it from");
                hooks_.screenshot(step.text);
            } catch (const std::exception& e) {
                // Fails directly instead of through Miss, so the step's optional flag plays no
                // part here.
                Fail(step, "the screenshot " + step.text + " failed: " + e.what());
                return Outcome::Stop;
            }
            Debug::Log(std::string(OwnPrefix) + " " + Line(step) + ": screenshot written to " + step.text);
            return Outcome::Next;
        case Kind::Repeat:
            repeat_ = next_;
            round_ = 0;
            repeatTime_ = now;
            return Outcome::Next;
        case Kind::EndRepeat: {
            if (!repeat_) return Outcome::Next;
            const auto& repeat = script_.steps()[*repeat_];
            // With 3 rounds, round_ becomes 1 and then 2, each going back to the step after the
            // repeat; at 3 the block is over. Again keeps Poll from advancing the next_ set here.
            if (++round_ < repeat.rounds) {
                next_ = *repeat_ + 1;
                return Outcome::Again;
            }
            repeat_.reset();
            if (repeat.until == Kind::Input) return Outcome::Next;
            // The miss is charged to the repeat, not its end, so the repeat's line is named and
            // its optional flag decides. When skipped, Poll moves on past the end step.
            return Miss(repeat, "no " + What(repeat.until) + " " + repeat.text + " within " + std::to_string(repeat.rounds) +
                                    (repeat.rounds == 1 ? " round" : " rounds"));
        }
        case Kind::Quit:
            Debug::Log(std::string(OwnPrefix) + " " + Line(step) + ": quit with " + std::to_string(step.exitCode) + " after " +
                       Seconds(now));
            // Poll doesn't advance on Stop, so the quit step counts itself as played; finished()
            // relies on this when it is the last step.
            ++next_;
            Platform::Core::Application::Quit(step.exitCode);
            return Outcome::Stop;
    }
    return Outcome::Next;
}

// Needs repeat_ to be set. As it runs before the step is played, a condition that already holds
// leaves the block without playing any of it, and an awaited log line is taken before a log wait
// inside the block can see it.
bool InputScriptPlayer::LeaveRepeat(double now) {
    const auto& steps = script_.steps();
    const auto& repeat = steps[*repeat_];
    if (repeat.until == Kind::Input || !Met(repeat.until, repeat.text)) return false;
    // A walk under way lets the stick go, as when it ends.
    if (stepStarted_ && steps[next_].kind == Kind::Walk) HoldLeftStick({0, 0});
    // round_ counts finished rounds, so 2 finished out of 5 reads "in round 3 of 5".
    Debug::Log(std::string(OwnPrefix) + " " + Line(repeat) + ": " + What(repeat.until) + " " + repeat.text + " after " +
               Seconds(now - repeatTime_) + ", in round " + std::to_string(round_ + 1) + " of " + std::to_string(repeat.rounds) +
               " (at " + Seconds(now) + ")");
    next_ = repeat.partner + 1;
    stepStarted_ = false;
    repeat_.reset();
    return true;
}

// A missing hook counts as a condition not met, so the wait runs to its time-out.
bool InputScriptPlayer::Met(InputScript::Step::Kind kind, const std::string& text) {
    if (kind == Kind::WaitScene) return hooks_.sceneName && hooks_.sceneName() == text;
    if (kind == Kind::WaitLog) return TakeLogLine(text);
    return hooks_.objectShown && hooks_.objectShown(text);
}

std::string InputScriptPlayer::What(InputScript::Step::Kind kind) {
    return kind == Kind::WaitScene ? "scene" : kind == Kind::WaitLog ? "log line" : "object";
}

InputScriptPlayer::Outcome InputScriptPlayer::Miss(const InputScript::Step& step, const std::string& why) {
    if (step.optional) {
        Debug::Log(std::string(OwnPrefix) + " " + Line(step) + ": skipped, " + why);
        return Outcome::Next;
    }
    Fail(step, why);
    return Outcome::Stop;
}

// A pause of 3 frames reached at poll 10 ends at poll 13; a zero duration has elapsed at once, in
// the same poll.
bool InputScriptPlayer::Elapsed(const InputScript::Duration& time, double now) const {
    if (time.inFrames) return polls_ - stepPoll_ >= time.frames;
    return now - stepTime_ >= time.seconds;
}

bool InputScriptPlayer::TakeLogLine(const std::string& fragment) {
    std::lock_guard lock(log_->mutex);
    auto& lines = log_->lines;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (it->find(fragment) == std::string::npos) continue;
        // The match and everything older go: from A, B, C, a match on B leaves only C. Without a
        // match nothing is removed.
        lines.erase(lines.begin(), it + 1);
        return true;
    }
    return false;
}

void InputScriptPlayer::HoldLeftStick(Vector2 value) {
    InputEvent event;
    event.type = InputEvent::Type::GamepadStickMove;
    event.stick = GamepadStick::Left;
    event.value = value;
    InputSystem::QueueEvent(event);
}

void InputScriptPlayer::Fail(const InputScript::Step& step, const std::string& why) {
    // Set before the hook is called, so failed() and failure() already hold inside it. Stopping is
    // left to the caller, which returns Stop.
    failure_ = Line(step) + ": " + why;
    if (hooks_.onFailed) {
        hooks_.onFailed(failure_);
        return;
    }
    Debug::LogError(std::string(OwnPrefix) + " The script failed at " + failure_);
    Platform::Core::Application::Quit(ExitCodeOnFailure);
}

}  // namespace Platform::Input
