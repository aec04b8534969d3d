/*
 * Parks flows until a chosen point of the engine's loop and completes their tasks from there. A
 * request becomes a Wait, held in a next-occurrence list or in a queue ordered by due frame or
 * time, and the engine action hooked for that timing calls Run. Run settles cancellations first,
 * then next-occurrence waits, then whatever is due. Completing a wait can resume a flow that adds
 * or cancels waits at once, so Run works on swapped-out lists and stages queue additions until it
 * finishes.
 */
#include "platform/async/PlayerLoopScheduler.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace Platform::Async {
namespace {

using Platform::Core::Engine;
using Platform::Core::Time;

// `last` caches the latest lookup and owns nothing, so it must be cleared when its map entry goes.
struct Schedulers {
    std::map<Engine*, std::unique_ptr<PlayerLoopScheduler>> byEngine;
    Engine* lastEngine = nullptr;
    PlayerLoopScheduler* last = nullptr;
};

Schedulers& All() {
    static Schedulers all;
    return all;
}

// The epsilon absorbs the rounding of summed frame deltas (60 x 1/60 is not exactly 1).
constexpr double kTimeEpsilon = 1e-7;

// A min-heap on (due, sequence): equal dues keep their order of arrival.
template <class W>
bool Later(const W& a, const W& b) {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
}

}  // namespace

PlayerLoopScheduler& PlayerLoopScheduler::For(Engine& engine) {
    auto& all = All();
    if (all.lastEngine == &engine) return *all.last;
    auto it = all.byEngine.find(&engine);
    if (it == all.byEngine.end()) {
        it = all.byEngine.emplace(&engine, std::make_unique<PlayerLoopScheduler>(engine)).first;
        engine.AddShutdownHook([e = &engine] {
            auto& schedulers = All();
            auto found = schedulers.byEngine.find(e);
            if (found == schedulers.byEngine.end()) return;
            // Out of the map first: flows freed with their waits may look for a scheduler.
            auto dying = std::move(found->second);
            schedulers.byEngine.erase(found);
            // A later engine could be allocated at the same address, and a stale cache would then
            // hand out the freed scheduler.
            if (schedulers.lastEngine == e) {
                schedulers.lastEngine = nullptr;
                schedulers.last = nullptr;
            }
            dying.reset();
        });
    }
    all.lastEngine = &engine;
    all.last = it->second.get();
    return *all.last;
}

PlayerLoopScheduler::PlayerLoopScheduler(Engine& engine) : engine_(engine) {}

void PlayerLoopScheduler::Wait::Complete() {
    // Disposed before the source completes: a flow resumed below may cancel this token, which
    // would otherwise list a finished wait as canceled and inflate the count Prune relies on.
    registration.Dispose();
    if (token.IsCancellationRequested())
        source.TrySetCanceled();
    else
        source.TrySetResult();
}

PlayerLoopScheduler::Lists& PlayerLoopScheduler::ListsFor(Timing timing) {
    auto& lists = timings_[static_cast<size_t>(timing)];
    if (!lists.hooked) {
        lists.hooked = true;
        engine_.AddAction(timing, [this, timing] {
            Run(timing);
            return true;
        });
    }
    return lists;
}

Task<> PlayerLoopScheduler::NextOccurrence(Timing timing, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    // Due 0 and Frames are placeholders here, since waits in `next` complete without a due check.
    Wait wait(0, nextSequence_++, Frames, std::move(token));
    Task<> task = wait.source.GetTask();
    ListsFor(timing).next.push_back(std::move(wait));
    return task;
}

Task<> PlayerLoopScheduler::AtFrame(Timing timing, int frame, CancellationToken token) {
    // At frame 10, a wait for frame 11 gets no cancellation callback, while one for frame 12 does.
    return Add(timing, Frames, frame, std::move(token), frame > Time::frameCount() + 1);
}

Task<> PlayerLoopScheduler::AtTime(Timing timing, double due, bool unscaled, CancellationToken token) {
    return Add(timing, unscaled ? UnscaledTime : GameTime, due, std::move(token), true);
}

Task<> PlayerLoopScheduler::Add(Timing timing, Queue queue, double due, CancellationToken token, bool longWait) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    Lists& lists = ListsFor(timing);
    Wait wait(due, nextSequence_++, queue, std::move(token));
    Task<> task = wait.source.GetTask();
    // A wait due next frame sees its token then anyway; a longer one hears of a cancellation at once.
    if (longWait && wait.token.CanBeCanceled()) {
        // The callback just records the source, so the flow resumes from Run and not inside the
        // canceller's call. The reference to `lists` stays valid because `timings_` is a fixed
        // array in a scheduler that cannot be copied.
        wait.registration = wait.token.Register([&lists, source = wait.source] { lists.canceled.push_back(source); });
    }
    // Pushing into a queue while it is drained would let a flow that keeps adding already-due
    // waits hold Run's loop forever.
    if (lists.running)
        lists.staged.push_back(std::move(wait));
    else
        lists.queues[queue].Push(std::move(wait));
    return task;
}

void PlayerLoopScheduler::WaitQueue::Push(Wait wait) {
    // With dues 5 and 7 in order, another 7 is appended behind its equal, while a 6 goes to the
    // heap.
    if (head_ == inOrder_.size() || !Later(inOrder_.back(), wait)) {
        inOrder_.push_back(std::move(wait));
        return;
    }
    heap_.push_back(std::move(wait));
    std::push_heap(heap_.begin(), heap_.end(), Later<Wait>);
}

bool PlayerLoopScheduler::WaitQueue::HasDue(double now) const {
    return (head_ < inOrder_.size() && inOrder_[head_].due <= now) || (!heap_.empty() && heap_.front().due <= now);
}

// Needs a non-empty queue, which Run ensures through HasDue. With 7 at the head of `inOrder_` and
// 6 on top of the heap, the 6 leaves first.
PlayerLoopScheduler::Wait PlayerLoopScheduler::WaitQueue::PopEarliest() {
    bool fromHeap = head_ == inOrder_.size() || (!heap_.empty() && Later(inOrder_[head_], heap_.front()));
    if (fromHeap) {
        std::pop_heap(heap_.begin(), heap_.end(), Later<Wait>);
        Wait wait = std::move(heap_.back());
        heap_.pop_back();
        return wait;
    }
    Wait wait = std::move(inOrder_[head_++]);
    if (head_ == inOrder_.size()) {
        inOrder_.clear();
        head_ = 0;
    } else if (head_ >= 64 && head_ * 2 >= inOrder_.size()) {
        // Erasing at half consumed keeps the shifting cheap: 200 entries are compacted at head
        // 100, moving 100 live waits after 100 pops.
        inOrder_.erase(inOrder_.begin(), inOrder_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    return wait;
}

void PlayerLoopScheduler::WaitQueue::DropCompleted() {
    auto completed = [](const Wait& w) { return w.source.IsCompleted(); };
    // The slots before `head_` were moved from, so they go before any source is asked whether it
    // completed.
    inOrder_.erase(inOrder_.begin(), inOrder_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
    std::erase_if(inOrder_, completed);
    std::erase_if(heap_, completed);
    // Removing entries breaks the heap order, whereas `inOrder_` stays sorted.
    std::make_heap(heap_.begin(), heap_.end(), Later<Wait>);
}

void PlayerLoopScheduler::Run(Timing timing) {
    Lists& lists = timings_[static_cast<size_t>(timing)];
    lists.running = true;
    // Completing a wait resumes flows at once; what they add here waits for a later occurrence.
    std::swap(lists.canceled, lists.spareCanceled);
    // These waits still sit in their queues after being canceled, so they count until popped or
    // pruned.
    lists.canceledQueued += lists.spareCanceled.size();
    for (auto& source : lists.spareCanceled) source.TrySetCanceled();
    lists.spareCanceled.clear();

    std::swap(lists.next, lists.spareNext);
    for (auto& wait : lists.spareNext) wait.Complete();
    lists.spareNext.clear();

    // Read once, so every wait of this pass is judged against the same moment; frame numbers are
    // exact and need no epsilon.
    const double now[QueueCount] = {static_cast<double>(Time::frameCount()), Time::timeAsDouble() + kTimeEpsilon,
                                    Time::unscaledTimeAsDouble() + kTimeEpsilon};
    for (int q = 0; q < QueueCount; ++q) {
        auto& queue = lists.queues[static_cast<size_t>(q)];
        while (queue.HasDue(now[q])) {
            Wait wait = queue.PopEarliest();
            // Canceled earlier, so its flow has already been resumed; the entry is just discarded
            // and uncounted.
            if (wait.source.IsCompleted()) {
                if (lists.canceledQueued > 0) --lists.canceledQueued;
                continue;
            }
            wait.Complete();
        }
    }
    lists.running = false;
    for (auto& wait : lists.staged) lists.queues[wait.queue].Push(std::move(wait));
    lists.staged.clear();
    Prune(lists);
}

void PlayerLoopScheduler::Prune(Lists& lists) {
    // Cancelled long waits stay queued until due; drop them once they are most of the queue.
    size_t total = 0;
    for (auto& queue : lists.queues) total += queue.Size();
    // With 32 canceled among 64 queued the sweep runs; with 40 among 100 it does not, as 80 is
    // below 100.
    if (lists.canceledQueued < 32 || lists.canceledQueued * 2 < total) return;
    for (auto& queue : lists.queues) queue.DropCompleted();
    lists.canceledQueued = 0;
}

}  // namespace Platform::Async
