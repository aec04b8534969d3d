#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/async/TaskCompletionSource.h"
#include "platform/core/PlayerLoopTiming.h"

namespace Platform::Core {
class Engine;
}

namespace Platform::Async {

// The player loop's pending waits of one engine, by timing: waits for the next occurrence, and queues
// by due frame and by due time, so a frame touches only the waits that are due. Each wait is a
// producer of its task. A cancelled token ends its wait at the timing's next occurrence. Dropped with
// its engine's shutdown, which frees the flows still waiting.
class PlayerLoopScheduler {
public:
    using Timing = Platform::Core::PlayerLoopTiming;

    // The scheduler of `engine`, made on first use.
    static PlayerLoopScheduler& For(Platform::Core::Engine& engine);

    Task<> NextOccurrence(Timing timing, CancellationToken token);
    // At the first occurrence of `timing` in frame `frame` or later.
    Task<> AtFrame(Timing timing, int frame, CancellationToken token);
    // At the first occurrence of `timing` once game time (or unscaled time) reached `due`.
    Task<> AtTime(Timing timing, double due, bool unscaled, CancellationToken token);

    explicit PlayerLoopScheduler(Platform::Core::Engine& engine);
    PlayerLoopScheduler(const PlayerLoopScheduler&) = delete;
    PlayerLoopScheduler& operator=(const PlayerLoopScheduler&) = delete;

private:
    enum Queue { Frames, GameTime, UnscaledTime, QueueCount };

    struct Wait {
        double due = 0;
        uint64_t sequence = 0;
        Queue queue = Frames;
        TaskCompletionSource<> source;
        CancellationToken token;
        CancellationTokenRegistration registration;  // only for waits longer than a frame

        Wait(double due, uint64_t sequence, Queue queue, CancellationToken token)
            : due(due), sequence(sequence), queue(queue), token(std::move(token)) {}
        Wait(Wait&&) = default;
        Wait& operator=(Wait&&) = default;
        ~Wait() { registration.Dispose(); }
        void Complete();
    };

    // Waits by (due, arrival). Most arrive with dues that never decrease (every NextFrame of a frame,
    // equal delays) and queue in order at no cost; the others go to a heap.
    class WaitQueue {
    public:
        void Push(Wait wait);
        bool HasDue(double now) const;
        Wait PopEarliest();
        size_t Size() const { return inOrder_.size() - head_ + heap_.size(); }
        void DropCompleted();

    private:
        std::vector<Wait> inOrder_;
        size_t head_ = 0;
        std::vector<Wait> heap_;
    };

    struct Lists {
        std::vector<Wait> next;
        std::array<WaitQueue, QueueCount> queues;
        std::vector<Wait> staged;  // added while this timing runs: due at its next occurrence at the soonest
        std::vector<TaskCompletionSource<>> canceled;
        // Swapped with `next` and `canceled` while they are worked off, so no frame allocates lists.
        std::vector<Wait> spareNext;
        std::vector<TaskCompletionSource<>> spareCanceled;
        size_t canceledQueued = 0;
        bool running = false;
        bool hooked = false;  // the engine runs this timing's waits
    };

    Task<> Add(Timing timing, Queue queue, double due, CancellationToken token, bool longWait);
    Lists& ListsFor(Timing timing);
    void Run(Timing timing);
    static void Prune(Lists& lists);

    Platform::Core::Engine& engine_;
    std::array<Lists, Platform::Core::PlayerLoopTimingCount> timings_;
    uint64_t nextSequence_ = 0;
};

}  // namespace Platform::Async
