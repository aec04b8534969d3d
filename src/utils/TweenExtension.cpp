/*
 * Turns a tween's completion events into a task. Both public methods go through Play, which
 * registers one listener on the complete and rewind events and then starts playback in the chosen
 * direction. Whichever event comes first completes the task.
 */
#include "src/utils/TweenExtension.h"

#include <memory>

#include "platform/tween/TweenAnimation.h"
#include "src/utils/TaskExtension.h"

namespace Orvik {
namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Tween::TweenAnimation;

Task<> Play(TweenAnimation* animation, bool forward) {
    return TaskExtension::Create([animation, forward](TaskCompletionSource<> source) {
        // One listener on both events; it removes itself from both the first time either fires.
        auto ids = std::make_shared<std::pair<int, int>>(0, 0);
        auto listener = [animation, source, ids] {
            source.TrySetResult();
            animation->onComplete.RemoveListener(ids->first);
            animation->onRewind.RemoveListener(ids->second);
        };
        // Both ids must be stored before playback starts: a tween that reports its end within the
        // play call runs the listener at once, and the listener needs them to unregister.
        ids->first = animation->onComplete.AddListener(listener);
        ids->second = animation->onRewind.AddListener(listener);
        if (forward)
            animation->DOPlayForward();
        else
            animation->DOPlayBackwards();
    });
}

}  // namespace

Task<> TweenExtension::DOPlayForwardAsync(TweenAnimation* animation) { return Play(animation, true); }
Task<> TweenExtension::DOPlayBackwardsAsync(TweenAnimation* animation) { return Play(animation, false); }

}  // namespace Orvik
