/*
 * Builds the frame, time and condition waits on the engine's player loop. Waits for a frame or a
 * time compute a target and hand it to the scheduler, while condition waits register an action
 * that polls a predicate. The short overloads fill in the Update timing and forward to the full
 * ones.
 */
#include "platform/async/PlayerLoopAwaits.h"

#include "platform/async/PlayerLoopScheduler.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::Async {
namespace {

using Platform::Core::Engine;
using Platform::Core::Time;

PlayerLoopScheduler& Scheduler() { return PlayerLoopScheduler::For(Engine::Require()); }

// Polls `ready` at `timing` every frame; a cancelled token ends the wait at its next poll.
Task<> PollUntil(PlayerLoopTiming timing, CancellationToken token, std::function<bool()> ready) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    TaskCompletionSource<> source;
    // The action returns true to be polled again and false once the wait has ended. Cancellation
    // is tested before the predicate, so a cancelled wait does not call it again.
    Engine::Require().AddAction(timing, [source, token, ready = std::move(ready)] {
        if (source.IsCompleted()) return false;
        if (token.IsCancellationRequested()) {
            source.TrySetCanceled();
            return false;
        }
        bool done = false;
        try {
            done = ready();
        } catch (...) {
            // An exception from the predicate ends the wait and is passed on through the task
            // instead of escaping into the loop.
            source.TrySetException(std::current_exception());
            return false;
        }
        if (done) source.TrySetResult();
        return !done;
    });
    return source.GetTask();
}

}  // namespace

Task<> Yield(PlayerLoopTiming timing, CancellationToken token) {
    return Scheduler().NextOccurrence(timing, std::move(token));
}

Task<> Yield(CancellationToken token) { return Yield(PlayerLoopTiming::Update, token); }

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    // The target is a frame number: called in frame 10, this waits for the timing in frame 11.
    return Scheduler().AtFrame(timing, Time::frameCount() + 1, std::move(token));
}

Task<> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, token); }

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    // Zero or negative counts would name the current or a past frame, so they become a Yield.
    // Three frames from frame 10 means frame 13.
    if (frames <= 0) return Yield(timing, token);
    return Scheduler().AtFrame(timing, Time::frameCount() + frames, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token) { return DelayFrame(frames, PlayerLoopTiming::Update, token); }

Task<> Delay(double seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token) {
    // The target must be read from the same clock the scheduler compares it with, which is why the
    // flag is passed on as well. At 12.5 seconds, a delay of 2 aims for 14.5.
    double now = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    return Scheduler().AtTime(timing, now + seconds, ignoreTimeScale, std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) { return Delay(seconds, false, PlayerLoopTiming::Update, token); }

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    // The predicate is tried once right here, so a condition that already holds completes without
    // waiting for a frame. An exception from this first call goes straight to the caller; one from
    // a later poll arrives through the task.
    if (predicate()) return CompletedTask();
    return PollUntil(timing, token, std::move(predicate));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), PlayerLoopTiming::Update, token);
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    // Waits for the negated predicate, so the rules of WaitUntil for cancellation, the immediate
    // first test and exceptions apply here too.
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, timing, token);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), PlayerLoopTiming::Update, token);
}

}  // namespace Platform::Async
