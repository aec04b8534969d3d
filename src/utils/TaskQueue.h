#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Orvik {

// A job for a TaskQueue: receives the queue's token.
using QueuedTask = std::function<Platform::Async::Task<>(Platform::Async::CancellationToken)>;
// Told when a job will never run: dropped from a full queue, removed by Cancel or Dispose, or
// enqueued after Dispose.
using DroppedTaskHandler = std::function<void()>;

// A serial queue of asynchronous jobs, ticked once per frame by its owner. Jobs run one after
// another in order, at most `throughput` per batch, with at least a frame between batches; when
// `maxQueueSize` jobs wait, the oldest is dropped. The running batch holds the queue's state, so an
// owner may drop the queue while a job runs.
class TaskQueue {
public:
    explicit TaskQueue(int maxQueueSize, int throughput = 1);
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    int Count() const;
    void Enqueue(QueuedTask task);
    // The same; `onDropped` runs (once) if the job never runs.
    void Enqueue(QueuedTask task, DroppedTaskHandler onDropped);
    void Update();
    // Completes once no job waits and no batch runs (checked once per frame); on a disposed queue,
    // once the batch in progress ended or was freed.
    Platform::Async::Task<> Wait();
    // Cancels the running job's token, drops waiting jobs and waits for the batch to end.
    Platform::Async::Task<> Cancel();
    void Dispose();
    bool IsBusy() const;

private:
    struct Entry {
        QueuedTask task;
        DroppedTaskHandler onDropped;
    };
    struct State {
        int maxQueueSize;
        int throughput;
        std::deque<Entry> queue;
        bool hasCurrent = false;
        std::optional<Platform::Async::CancellationTokenSource> cancellationTokenSource;
        bool disposed = false;
    };
    static Platform::Async::Task<> RunBatch(std::shared_ptr<State> state);
    static Platform::Async::Task<> CancelState(std::shared_ptr<State> state);
    static void Drop(Entry& entry);
    std::shared_ptr<State> state_;
};

}  // namespace Orvik
