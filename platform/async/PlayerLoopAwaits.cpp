#include "platform/async/PlayerLoopAwaits.h"

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::Async {
namespace {

using Platform::Core::Engine;
using Platform::Core::Time;

// Polls `ready` at `timing` every frame; a cancelled token ends the wait at its next poll.
Task<> PollUntil(PlayerLoopTiming timing, CancellationToken token, std::function<bool()> ready) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    TaskCompletionSource<> source;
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
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    TaskCompletionSource<> source;
    Engine::Require().AddContinuation(timing, [source, token] {
        if (token.IsCancellationRequested())
            source.TrySetCanceled();
        else
            source.TrySetResult();
    });
    return source.GetTask();
}

Task<> Yield(CancellationToken token) { return Yield(PlayerLoopTiming::Update, token); }

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    int frame = Time::frameCount();
    return PollUntil(timing, token, [frame] { return Time::frameCount() > frame; });
}

Task<> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, token); }

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    if (frames <= 0) return Yield(timing, token);
    int target = Time::frameCount() + frames;
    return PollUntil(timing, token, [target] { return Time::frameCount() >= target; });
}

Task<> DelayFrame(int frames, CancellationToken token) { return DelayFrame(frames, PlayerLoopTiming::Update, token); }

Task<> Delay(double seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token) {
    auto now = [ignoreTimeScale] { return ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); };
    double due = now() + seconds;
    // The epsilon absorbs the rounding of summed frame deltas (60 x 1/60 is not exactly 1).
    return PollUntil(timing, token, [now, due] { return now() + 1e-7 >= due; });
}

Task<> Delay(double seconds, CancellationToken token) { return Delay(seconds, false, PlayerLoopTiming::Update, token); }

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    if (predicate()) return CompletedTask();
    return PollUntil(timing, token, std::move(predicate));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), PlayerLoopTiming::Update, token);
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, timing, token);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), PlayerLoopTiming::Update, token);
}

}  // namespace Platform::Async
