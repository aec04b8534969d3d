#pragma once
#include <chrono>
#include <functional>

#include "platform/async/Task.h"
#include "platform/core/PlayerLoopTiming.h"

namespace Platform::Async {

using Platform::Core::PlayerLoopTiming;

// Resumes at the next occurrence of `timing` (later in this frame when it has not passed yet).
Task<> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> Yield(CancellationToken token);
// Resumes at `timing` of a later frame.
Task<> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> NextFrame(CancellationToken token);
// Resumes at `timing` once `frames` more frames have begun.
Task<> DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> DelayFrame(int frames, CancellationToken token);
// Resumes once `seconds` of game time (or of unscaled time) have passed.
Task<> Delay(double seconds, bool ignoreTimeScale = false, PlayerLoopTiming timing = PlayerLoopTiming::Update,
             CancellationToken token = {});
Task<> Delay(double seconds, CancellationToken token);
template <class Rep, class Period>
Task<> Delay(std::chrono::duration<Rep, Period> span, bool ignoreTimeScale = false,
             PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return Delay(std::chrono::duration<double>(span).count(), ignoreTimeScale, timing, token);
}
template <class Rep, class Period>
Task<> Delay(std::chrono::duration<Rep, Period> span, CancellationToken token) {
    return Delay(std::chrono::duration<double>(span).count(), false, PlayerLoopTiming::Update, token);
}
// Completes at once when `predicate` already holds, else at the first `timing` where it does.
Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token);
Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token);

}  // namespace Platform::Async
